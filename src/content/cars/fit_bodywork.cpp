/*
 * Builds the visible shell of a car and the hull it collides with. Meshes go below the body, and
 * the objects that later steps need are recorded in the assembly: panels, lenses, painted
 * surfaces, the steering wheel and the needles. It runs early in the chassis, before steps that
 * look those up.
 */
#include "content/cars/fittings.h"
#include "content/kit/materials.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"

namespace driftline {
namespace {

constexpr float cabinVisibleTo = 60.0f;

// Slippery, so that a car glances off a wall and does not climb it.
PhysicsMaterialPtr BodySurface() {
    // The lower friction of the two surfaces wins, so a wall of 0.6 still gives 0.25. One material
    // serves the hulls of all cars.
    return Assets::Shared<PhysicsMaterial>("Car body", [] {
        return PhysicsMaterial{.name = "Car body", .friction = 0.25f, .frictionCombine = Combine::Minimum};
    });
}

// A piece without a mesh is skipped. Only paint is recorded, so a later change of colour leaves
// trim and glass alone.
void AddPieces(CarAssembly& assembly, SceneObject& parent, const Bodywork& pieces) {
    if (pieces.paint) {
        const MaterialPtr paint = PaintMaterial(assembly.design.paint);
        assembly.paintwork.push_back(&AddMesh(parent.AddChild("Paint"), pieces.paint, paint));
    }
    if (pieces.trim) {
        AddMesh(parent.AddChild("Trim"), pieces.trim, SatinMaterial());
    }
    if (pieces.glass) {
        AddMesh(parent.AddChild("Glass"), pieces.glass, GlassMaterial());
    }
}

void AddPanels(CarAssembly& assembly) {
    for (const PanelModel& panel : assembly.model.panels) {
        SceneObject& hinge = assembly.body.AddChild(panel.name, panel.hinge);
        AddPieces(assembly, hinge, panel.pieces);
        // A panel is recorded even if it has no pieces. Index i here must stay the model's panel
        // i, because code such as the decal fitting walks both lists together.
        assembly.panels.push_back(&hinge);
    }
}

void AddLenses(CarAssembly& assembly) {
    for (const LampModel& lamp : assembly.model.lamps) {
        MeshRenderer& lens =
            AddMesh(assembly.body.AddChild("Lens", lamp.position), lamp.lens, SatinMaterial());
        lens.castsShadows = false;
        // One lens for each lamp, in the model's order, so that a lamp and its lens share an
        // index.
        assembly.lenses.push_back(&lens);
    }
}

// The object is made even without a mesh, so the pointers to the steering wheel and needles are
// set for each model. The mesh casts no shadow and has a limited viewing distance, as cabin
// details hardly show from afar.
SceneObject& AddCabinPart(SceneObject& cabin, std::string_view name, const TurningPart& part) {
    SceneObject& object = cabin.AddChild(name, part.pose.position, part.pose.rotation);
    if (part.mesh) {
        MeshRenderer& renderer = AddMesh(object, part.mesh, MatteMaterial());
        renderer.castsShadows = false;
        renderer.visibleTo = cabinVisibleTo;
    }
    return object;
}

void AddCabin(CarAssembly& assembly) {
    const CabinModel& model = assembly.model.cabin;
    SceneObject& cabin = AddCabinPart(assembly.body, "Cabin", {.mesh = model.furniture});
    // These hang below the cabin, which keeps the default pose, so their poses are still those of
    // the model's frame.
    assembly.steeringWheel = &AddCabinPart(cabin, "Steering Wheel", model.steeringWheel);
    assembly.rpmNeedle = &AddCabinPart(cabin, "RPM Needle", model.rpmNeedle);
    assembly.speedNeedle = &AddCabinPart(cabin, "Speed Needle", model.speedNeedle);
}

}  // namespace

void FitBodywork(CarAssembly& assembly) {
    // The body goes first, so its paint, if it has one, precedes the panels' in the paintwork
    // list.
    AddPieces(assembly, assembly.body, assembly.model.body);
    AddPanels(assembly);
    AddLenses(assembly);
    AddCabin(assembly);
    // Beside the body and not below it, so that a physics step need not touch the many objects that are only
    // seen.
    SceneObject& hull = assembly.root.AddChild("Hull", assembly.body.LocalPosition());
    // The hull's points are in the model's frame, and the object has the body's offset, so the
    // collider lines up with the car that is seen.
    AddConvexCollider(hull, assembly.model.hull).material = BodySurface();
}

}  // namespace driftline
