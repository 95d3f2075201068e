#pragma once

#include "engine/core/mesh.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

namespace driftline {

class DeviceMesh;

/// One draw: a run of triangles in one material.
struct DrawItem {
    const MeshPtr* mesh = nullptr;
    const DeviceMesh* deviceMesh = nullptr;  ///< In place of `mesh`, for merged scenery.
    int firstTriangle = 0;
    int triangleCount = 0;
    const Material* material = nullptr;
    Pose pose{};
    Vec3 scale = Vec3::one;
    Bounds bounds{};  ///< In the world.

    bool IsScenery() const { return deviceMesh != nullptr; }
};

/// True of the ground and its markings, which shade nothing.
inline bool IsFlat(const Bounds& bounds) {
    return bounds.Size().y <= 0.02f;
}

/// What one view is to draw. Its items point into the scene, so it holds only until that changes.
class DrawQueue {
public:
    enum class Purpose { Picture, Shadows };

    void Begin(const View& newView, Purpose newPurpose);
    const View& CurrentView() const { return *view; }
    bool IsForShadows() const { return purpose == Purpose::Shadows; }

    /// For shadows it keeps only what can throw one.
    void Add(const DrawItem& item);
    /// A quad in the world, from its middle along two half axes. EndSprites makes one draw of those added.
    void AddSprite(Vec3 middle, Vec3 halfAcross, Vec3 halfAlong, Color color);
    void EndSprites(const Material& material, const Bounds& bounds);
    /// A star of glare; `strength` runs up to 1.
    void AddFlare(Vec3 position, float size, Color color, float strength);
    /// Call it once everything is in: all flares make one draw.
    void Finish();

    std::vector<DrawItem> items;

private:
    struct Flare {
        Vec3 position;
        float size;
        Color color;
    };

    const View* view = nullptr;
    Purpose purpose = Purpose::Picture;
    MeshPtr sprites = std::make_shared<Mesh>();
    int firstOpenTriangle = 0;
    std::vector<Flare> flares;
    Material flareMaterial{.shading = Shading::Unlit, .blending = Blending::Additive};
};

}  // namespace driftline
