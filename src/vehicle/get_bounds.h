#pragma once

#include "engine/scene/component.h"

namespace driftline {

class MeshRenderer;

/// Measures a model by the meshes on and below an object, along the world's axes. Particles do not count.
class VKTA_GetBounds {
public:
    /// Both are zero for an object without meshes.
    static Vec3 GetBoundsCenter(const SceneObject& obj);
    static float MaxBoundsExtent(const SceneObject& obj);
    /// By the diagonal of its mesh's bounds; the first of equals, and null when there is none.
    static MeshRenderer* GetBiggestMesh(const SceneObject& obj);
};

}  // namespace driftline
