/*
 * Turns a mesh and its materials into draw items, one for each slot that has a material. Meshes
 * and materials are shared by pointer, and OwnMesh and OwnMaterial copy them before handing them
 * out for changes. A static renderer in a single material also joins the scene's scenery when
 * enabled; a stamp other than 0 records that until it is disabled.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/render/render_scene.h"

namespace driftline {

const Material* MeshRenderer::MaterialAt(int slot) const {
    if (slot == 0) {
        return material.get();
    }
    return HasIndex(sections, slot - 1) ? sections[slot - 1].material.get() : nullptr;
}

Material* MeshRenderer::OwnMaterial(int slot) {
    if (MaterialAt(slot) == nullptr) {
        return nullptr;
    }
    MaterialPtr& held = slot == 0 ? material : sections[slot - 1].material;
    // Above 1, something else shares the material. The copy is a new pointer, so live scenery has
    // to be stamped afresh.
    if (held.use_count() > 1) {
        held = std::make_shared<Material>(*held);
        if (staticStamp != 0) {
            staticStamp = RenderScene::Current().MarkSceneryChanged();
        }
    }
    return held.get();
}

Mesh& MeshRenderer::OwnMesh() {
    // The weak pointer matches only while `mesh` is still the copy made here; after another mesh
    // is assigned, the next call copies again.
    if (!mesh || privateMesh.lock() != mesh) {
        mesh = mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>();
        privateMesh = mesh;
    }
    return *mesh;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) {
        return {Object().Position()};
    }
    return mesh->bounds.Transformed(Object().WorldPose(), Object().WorldScale());
}

void MeshRenderer::Submit(DrawQueue& queue) {
    if (!mesh || (queue.IsForShadows() && !castsShadows)) {
        return;
    }
    DrawItem item{
        .mesh = &mesh, .pose = Object().WorldPose(), .scale = Object().WorldScale(), .bounds = WorldBounds()};
    const int total = mesh->TriangleCount();
    for (int slot = 0; slot <= Count(sections); ++slot) {
        // A slot ends where the next section begins. With 100 triangles and sections at 40 and 70,
        // the runs are 0–40, 40–70 and 70–100. Sections must be in ascending order, or a count
        // turns negative.
        const int end = slot < Count(sections) ? ClampInt(sections[slot].firstTriangle, 0, total) : total;
        item.triangleCount = end - item.firstTriangle;
        item.material = MaterialAt(slot);
        if (item.material != nullptr) {
            queue.Add(item);
        }
        // Moves on even past a slot without material, so that its triangles are left out and not
        // drawn by the next.
        item.firstTriangle = end;
    }
}

void MeshRenderer::CopyVisualTo(SceneObject& copy) const {
    copy.Add<MeshRenderer>([this](MeshRenderer& twin) {
        // A mesh from OwnMesh may still be edited, so the twin gets its own copy. isStatic is not
        // passed on: the twin is no scenery.
        const bool mayChange = mesh && privateMesh.lock() == mesh;
        twin.mesh = mayChange ? std::make_shared<Mesh>(*mesh) : mesh;
        twin.material = material;
        twin.sections = sections;
        twin.castsShadows = castsShadows;
        twin.visibleFrom = visibleFrom;
        twin.visibleTo = visibleTo;
        twin.SetEnabled(IsEnabled());
    });
}

void MeshRenderer::OnEnable() {
    Drawable::OnEnable();
    if (isStatic && mesh && material && sections.empty()) {
        RenderScene& scene = RenderScene::Current();
        scene.scenery.Append(stageLink);
        staticStamp = scene.MarkSceneryChanged();
    }
}

void MeshRenderer::OnDisable() {
    Drawable::OnDisable();
    // Asks the stamp, not isStatic, since a static renderer with sections never joined.
    if (staticStamp != 0) {
        RenderScene::Current().MarkSceneryChanged();
        staticStamp = 0;
    }
}

MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material) {
    return object.Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.mesh = std::move(mesh);
        renderer.material = std::move(material);
    });
}

MeshRenderer& AddStaticMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material) {
    return object.Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.mesh = std::move(mesh);
        renderer.material = std::move(material);
        renderer.isStatic = true;
    });
}

}  // namespace driftline
