#pragma once

#include <array>

#include "engine/core/bounds.h"
#include "engine/scene/layers.h"

namespace driftline {

/// Column after column.
using Matrix4 = std::array<float, 16>;

struct Lens {
    Vec2 halfSize{1, 1};  ///< Of an orthographic view; of a perspective one, at a depth of one metre.
    float nearClip = 0.0f;
    float farClip = 1.0f;
    bool orthographic = false;
};

/// What a camera or the sun takes in, fixed for one pass.
class View {
public:
    View(const Pose& pose, const Lens& lens, LayerMask layers);

    bool Sees(const Bounds& bounds) const;
    /// The one place where the game's left-handed space meets the device's.
    Matrix4 WorldToClip() const;

    Pose pose;
    Lens lens;
    LayerMask layers;

private:
    /// Points inside have Dot(normal, point) + offset >= 0.
    struct Plane {
        Vec3 normal{};
        float offset = 0.0f;
    };

    Plane ToWorld(Vec3 localNormal, float offset) const;

    std::array<Plane, 6> planes;
};

class Camera;

View ViewOf(const Camera& camera);

}  // namespace driftline
