#pragma once

#include "engine/core/mesh.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace driftline {

/// The triangles from `firstTriangle` up to the next section.
struct MeshSection {
    int firstTriangle = 0;
    MaterialPtr material{};
};

/// Shows a mesh at its object. The mesh's bounds must be right: what they leave out may be culled.
class MeshRenderer : public Drawable, public Visual {
public:
    MeshPtr mesh;
    MaterialPtr material;               ///< Slot 0. Without one nothing is drawn.
    std::vector<MeshSection> sections;  ///< Slots 1 and up, for a mesh in several materials.
    bool castsShadows = true;
    /// Scenery, merged with its neighbours of the same material. While it is live it must not move and its
    /// fields must stay as they are; the material's own fields may change.
    bool isStatic = false;

    /// Null when there is no such slot.
    const Material* MaterialAt(int slot = 0) const;
    /// The slot's material for changing, copied first if anything else holds it. Null for no such slot.
    Material* OwnMaterial(int slot = 0);
    /// The mesh for changing: the first call makes a private copy, or an empty mesh when there is none.
    Mesh& OwnMesh();

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) override;
    void CopyVisualTo(SceneObject& copy) const override;

private:
    friend class StaticBatches;

    void OnEnable() override;
    void OnDisable() override;

    std::weak_ptr<Mesh> privateMesh;
    std::uint64_t staticStamp = 0;  ///< New each time it joins the scenery; 0 while it is no part of it.
};

MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material);
MeshRenderer& AddStaticMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material);

}  // namespace driftline
