#pragma once

#include "engine/scene/component.h"

namespace driftline {

enum class LightKind { Sun, Point, Spot };

/// Only the nearest few lights shine on a surface. Per-pixel ones are preferred, and per-vertex ones, which
/// are meant to be cheap, are the first to give way.
enum class LightRenderMode { Automatic = 0, PerPixel = 1, PerVertex = 2 };

/// A sun or a spot shines along its object's forward axis. One sun counts: the last one enabled.
class Light : public Component {
public:
    LightKind kind = LightKind::Point;
    Color color = Color::white;
    float intensity = 1.0f;
    /// What brings `intensity` to the picture's scale, where 1 is daylight: 0.001 for a lamp of 2000.
    float intensityScale = 1.0f;
    float range = 10.0f;      ///< Metres at which it has faded to nothing.
    float spotAngle = 60.0f;  ///< The whole cone, in degrees.
    LightRenderMode renderMode = LightRenderMode::Automatic;
    bool castsShadows = true;   ///< Only a sun does.
    bool lightsScenery = true;  ///< Off for a lamp whose light on static meshes is painted on them.
    bool hasFlare = false;      ///< A halo of its own that follows its brightness; see LensFlare.

    float Brightness() const { return intensity * intensityScale; }

private:
    void OnEnable() override;
    void OnDisable() override;

    ListLink<Light> stageLink{this};
};

}  // namespace driftline
