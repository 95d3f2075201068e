#include "content/cars/fittings.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "vehicle/damage/damage.h"
#include "vehicle/damage/detachable_part.h"
#include "vehicle/settings.h"

namespace driftline {
namespace {

using PartType = VKTA_DetachablePart::DetachablePartType;

constexpr float panelMass = 12.0f;
constexpr float thinnestPanel = 0.06f;

/// How a panel swings once it is loose.
struct Swing {
    PartType type = PartType::Other;
    Vec3 axis{};
    float degrees = 0.0f;
    float windTorque = 0.0f;  ///< N·m that open it, for each m/s.
    bool hangsByOneEnd = false;
};

Swing SwingOf(PanelKind kind) {
    switch (kind) {
        case PanelKind::Hood: return {PartType::Hood, Vec3::left, 35.0f, 6.0f};
        case PanelKind::Trunk: return {PartType::Trunk, Vec3::right, 40.0f, 3.0f};
        case PanelKind::LeftDoor: return {PartType::Door, Vec3::up, 55.0f};
        case PanelKind::RightDoor: return {PartType::Door, Vec3::down, 55.0f};
        case PanelKind::FrontBumper: return {PartType::Bumper_F, Vec3::back, 8.0f, 0.0f, true};
        case PanelKind::RearBumper: return {PartType::Bumper_R, Vec3::back, 8.0f, 0.0f, true};
    }
    return {};
}

void MakeDetachable(SceneObject& panel, const PanelModel& model) {
    const Swing swing = SwingOf(model.kind);
    AddBoxCollider(panel, Max(model.bounds.Size(), Vec3::one * thinnestPanel), model.bounds.center);
    auto& part = panel.Add<VKTA_DetachablePart>();
    part.SetAuthoringDefaults();
    part.partType = swing.type;
    part.addTorqueAfterLoose = swing.axis * swing.windTorque;
    part.COM->SetLocalPosition(model.bounds.center);
    part.rigid->mass = panelMass;
    part.rigid->angularDrag = 1.0f;
    part.rigid->interpolate = true;

    ConfigurableJoint& hinge = *part.joint;
    hinge.axis = swing.axis;
    hinge.anchor = swing.hangsByOneEnd ? model.bounds.center.WithX(model.bounds.Low().x) : Vec3::zero;
    hinge.motions = JointMotions::All(JointMotion::Locked);
    hinge.motions.angularX = JointMotion::Limited;
    hinge.limits.highAngularX = {.limit = swing.degrees, .bounciness = 0.4f};
}

// What shows when the hood is gone. It stays below the hood's lowest edge, and between the wheels.
void AddEngineBay(CarAssembly& assembly, const PanelModel& hood) {
    const MeshPtr mesh = Assets::Shared<Mesh>("Engine bay " + assembly.design.name, [&hood] {
        const Vec3 bay = Scaled(hood.bounds.Size(), {0.8f, 0.0f, 0.8f}).WithY(0.2f);
        MeshBuilder engine;
        engine.Add(shapes::Box(bay), palette::rubber, Vec3::down * 0.24f);
        engine.Add(shapes::Box({0.55f, 0.2f, bay.z * 0.7f}), palette::steel, Vec3::down * 0.14f);
        engine.AddPair(shapes::Box({0.16f, 0.08f, bay.z * 0.6f}), palette::red, {0.16f, -0.04f, 0.0f});
        return engine.Build();
    });
    const Vec3 place = hood.hinge + hood.bounds.center.WithY(hood.bounds.Low().y);
    MeshRenderer& renderer = AddMesh(assembly.body.AddChild("Engine Bay", place), mesh, SatinMaterial());
    renderer.castsShadows = false;
    renderer.visibleTo = 25.0f;
}

// A panel comes off inside its car's hull, and would otherwise be wedged under it or lift a wheel.
int PanelLayer() {
    const VKTA_Settings& settings = VKTA_Settings::Instance();
    const int layer = Layers::Named(settings.VKTADetachablePartLayer);
    for (const int other :
         {layer, Layers::Named(settings.VKTALayer), Layers::Named(settings.VKTAWheelColliderLayer)}) {
        Physics::IgnoreLayerCollision(layer, other);
    }
    return layer;
}

}  // namespace

// A knock dents and breaks lamps, a hard crash loosens a panel, and a second one or a worse one sheds it.
void FitDamage(CarAssembly& assembly) {
    auto& damage = assembly.AddStage<VKTA_Damage>("VKTA_Damage");
    damage.deformationMode = VKTA_Damage::DeformationMode::Accurate;
    damage.maximumDamage = 0.3f;
    damage.deformationRadius = 1.1f;
    damage.deformationMultiplier = 0.5f;
    damage.lightDamageRadius = 0.9f;
    damage.lightDamageMultiplier = 12.0f;
    damage.partDamageRadius = 1.2f;
    damage.partDamageMultiplier = 3.2f;
    damage.wheelDamageRadius = 1.2f;
    damage.wheelDamageMultiplier = 2.0f;
    // It would strand the player wherever there is no repair station.
    damage.wheelDamage = false;

    for (int i = 0; i < Count(assembly.panels); ++i) {
        MakeDetachable(*assembly.panels[i], assembly.model.panels[i]);
        if (assembly.model.panels[i].kind == PanelKind::Hood) {
            AddEngineBay(assembly, assembly.model.panels[i]);
        }
        if (VKTA_Settings::Instance().setLayers) {
            assembly.panels[i]->SetLayer(PanelLayer());
        }
    }
}

}  // namespace driftline
