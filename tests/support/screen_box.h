#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene_object.h"

namespace driftline {

/// The part of the screen that the box covers, in pixels.
inline Rect ScreenBoxOf(const Camera& camera, const Bounds& box) {
    std::vector<Vec3> pixels;
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {-1.0f, 1.0f}) {
            for (const float z : {-1.0f, 1.0f}) {
                pixels.push_back(camera.WorldToScreen(box.center + Scaled(Vec3{x, y, z}, box.extents)));
            }
        }
    }
    const Bounds covered = Bounds::Around(pixels);
    return {{covered.Low().x, covered.Low().y}, {covered.Size().x, covered.Size().y}};
}

/// Around all that is drawn of the object and its descendants, but the one left out.
inline std::optional<Bounds> DrawnBoundsOf(const SceneObject& object, const Drawable* leftOut = nullptr) {
    std::optional<Bounds> drawn;
    for (const Drawable* part : object.GetAllInChildren<Drawable>()) {
        if (part == leftOut || !part->IsEnabled()) {
            continue;
        }
        if (drawn) {
            drawn->Include(part->WorldBounds());
        } else {
            drawn = part->WorldBounds();
        }
    }
    return drawn;
}

}  // namespace driftline
