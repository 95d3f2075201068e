#pragma once

#include "engine/ui/ui_rect.h"

namespace driftline::fennic {

/// Drifts away from the mouse pointer.
class UISway : public Component {
public:
    float amount = 0.0f;  ///< Units for each hundred pixels that the pointer is off the centre.
    float speed = 0.0f;

private:
    void OnFirstFrame() override { rect = Get<UiRect>(); }
    void OnFrame() override;

    Ref<UiRect> rect;
};

/// Swells at each shot, and shrinks back.
class BulletUIEffect : public Component {
public:
    float size = 0.0f;
    float lerpSpeed = 0.0f;

    void Shoot() { Object().SetLocalScale(Vec3::one * size); }

private:
    void OnFrame() override;
};

}  // namespace driftline::fennic
