/*
 * Walks the mesh renderers of an object and its children, passing over those without a mesh. The
 * centre and extent come from one box around all of them, recomputed on every call, while the
 * biggest mesh is picked by comparing them singly.
 */
#include "vehicle/get_bounds.h"

#include <optional>

#include "engine/render/mesh_renderer.h"

namespace driftline {
namespace {

Bounds CombinedBounds(const SceneObject& root) {
    // Starts unset rather than as a box at the origin, which would be included in the result: a
    // lone mesh from x = 4 to 6 would then give 0 to 6.
    std::optional<Bounds> combined;
    root.ForEachInChildren<MeshRenderer>([&combined](const MeshRenderer& renderer) {
        if (!renderer.mesh) {
            return;
        }
        if (combined) {
            combined->Include(renderer.WorldBounds());
        } else {
            combined = renderer.WorldBounds();
        }
    });
    return combined.value_or(Bounds{});
}

}  // namespace

Vec3 VKTA_GetBounds::GetBoundsCenter(const SceneObject& obj) {
    return CombinedBounds(obj).center;
}

float VKTA_GetBounds::MaxBoundsExtent(const SceneObject& obj) {
    const Vec3 extents = CombinedBounds(obj).extents;
    return std::max({extents.x, extents.y, extents.z});
}

MeshRenderer* VKTA_GetBounds::GetBiggestMesh(const SceneObject& obj) {
    MeshRenderer* biggest = nullptr;
    float longestDiagonal = -infinity;
    obj.ForEachInChildren<MeshRenderer>([&](MeshRenderer& renderer) {
        // Compares the mesh's own bounds, not the renderer's world bounds used above.
        if (renderer.mesh && renderer.mesh->bounds.Size().Length() > longestDiagonal) {
            longestDiagonal = renderer.mesh->bounds.Size().Length();
            biggest = &renderer;
        }
    });
    return biggest;
}

}  // namespace driftline
