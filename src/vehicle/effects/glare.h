#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace driftline {

/// How the main camera stands to something that shines along its forward axis.
struct Glare {
    float angle = 0.0f;     ///< Degrees off that axis.
    float nearness = 0.0f;  ///< 1 at four metres, and half of that at eight.

    /// Nothing without a main camera.
    static std::optional<Glare> From(const SceneObject& source);
};

}  // namespace driftline
