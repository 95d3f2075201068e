/*
 * Holds the crosshair's settings and its current look, and says which bars are drawn. The spreads
 * for rest and movement are targets, and spread is the value that moves between them from frame to
 * frame.
 */
#pragma once

#include "engine/render/overlay.h"
#include "engine/scene/component.h"

namespace driftline::fennic {

class PlayerMovement;

class CrosshairShape : public Component {
public:
    struct Parts {
        bool topPart = false;
        bool downPart = false;
        bool leftPart = false;
        bool rightPart = false;
    };

    Parts parts;
    std::string presetName;
};

/// Four bars whose gap follows movement and shooting. Lengths are pixels. Its object carries the shape.
class Crosshair : public Component, public OverlayPainter {
public:
    Ref<PlayerMovement> player;
    float size = 10.0f;
    float width = 2.0f;
    float enemySpottedWidth = 0.0f;
    float defaultSpread = 10.0f;
    float walkSpread = 0.0f;
    float runSpread = 0.0f;
    float crouchSpread = 0.0f;
    float jumpSpread = 0.0f;
    // Replaced by defaultColor at creation, so a value set before then is lost.
    Color color = Color::gray;
    Color defaultColor = Color::clear;
    Color enemySpottedColor = Color::clear;
    float resizeSpeed = 3.0f;
    // From the middle of one bar to the middle of the opposite one.
    float spread = 0.0f;
    bool hitmarker = false;
    Ref<SceneObject> hitmarkerObj;

    void ResetCrosshair();
    /// One frame's step toward that gap.
    void Resize(float newSize);
    void SpotEnemy(bool spotted);

private:
    void OnCreate() override { ResetCrosshair(); }
    void OnFrame() override;
    void OnOverlay(Overlay& overlay) override;

    void FollowMovement();

    // The width at the last reset, which SpotEnemy goes back to when no enemy is spotted.
    float originalWidth = 0.0f;
};

}  // namespace driftline::fennic
