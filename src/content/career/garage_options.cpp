/*
 * Hangs the garage's modifications on a built car. Each Fit function puts one manager on its own
 * child of the body and gives it components or child objects, one for each painted surface, decal
 * patch or article on sale. The goods come from the garage lists, and sizes, mounts and limits
 * come from the car's model and design. FitGarageOptions picks the functions by body style, and
 * needs an assembly whose panels and paintwork are already filled in.
 */
#include "content/career/garage_options.h"

#include <fmt/core.h>

#include "career/upgrades/decal_manager.h"
#include "career/upgrades/mod_applier.h"
#include "career/upgrades/option_managers.h"
#include "career/upgrades/paint_manager.h"
#include "career/upgrades/police_siren.h"
#include "career/upgrades/upgrade_manager.h"
#include "career/upgrades/wheel_manager.h"
#include "content/career/garage_goods.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"

namespace driftline {
namespace {

// The highest values that upgrades can reach, as multiples of the car's own. A design torque of
// 400 gives a limit of 560, and a brake torque of 2000 gives 2700.
constexpr float topTorqueFactor = 1.4f;
constexpr float topBrakeFactor = 1.35f;

template <class Manager>
Manager& AddManager(CarAssembly& assembly, std::string_view name, Vec3 position = {}) {
    return assembly.body.AddChild(name, position).Add<Manager>();
}

// A half track of 0.8 gives 1.6. The floor of 0.5 keeps accessories from shrinking to nothing on a
// very narrow axle.
float WidthOf(const CarModel& model) {
    return std::max(2.0f * model.rearAxle.halfTrack, 0.5f);
}

// The width is part of the key, so cars of equal width share a mesh and others get their own. The
// key does not hold the kind of accessory, so a spoiler and a siren must not have the same name.
MeshPtr SharedShape(const garage::Accessory& accessory, float width) {
    return Assets::Shared<Mesh>(fmt::format("Accessory {} {}", accessory.name, width),
                                [&accessory, width] { return accessory.shape(width); });
}

void FitUpgrades(CarAssembly& assembly) {
    auto& manager = AddManager<ZK_VehicleUpgrade_UpgradeManager>(assembly, "Upgrades");
    // The defaults come first, so that the two limits below replace them and not the other way
    // round.
    manager.SetAuthoringDefaults();
    manager.Engine()->maxEngine = assembly.design.engine.torque * topTorqueFactor;
    manager.Brake()->maxBrake = assembly.design.brakeTorque * topBrakeFactor;
}

void FitPaint(CarAssembly& assembly) {
    auto& manager = AddManager<ZK_VehicleUpgrade_PaintManager>(assembly, "Paints");
    manager.factoryColor = garage::PaintFor(assembly.design.paint);
    // The list holds the painted panels as well as the body, so a new colour reaches doors and
    // lids too. These components sit together on the manager's own object, not on children of it.
    for (MeshRenderer* surface : assembly.paintwork) {
        manager.Object().Add<ZK_VehicleUpgrade_Paint>().bodyRenderer = surface;
    }
}

// A decal's mesh hangs on its panel, so that the two come off together.
SceneObject& CarrierOf(const CarAssembly& assembly, const DecalPatch& patch) {
    for (int i = 0; i < Count(assembly.panels); ++i) {
        if (assembly.model.panels[i].kind == patch.panel) {
            // The panel's object stands at its hinge, while a decal's mesh is in the model's
            // frame. Moving the child back by the hinge cancels that: with a hinge at (0.8, 0.5,
            // 1.0) the child stands at (-0.8, -0.5, -1.0), which is the model's origin again.
            return assembly.panels[i]->AddChild("Decal", -assembly.model.panels[i].hinge);
        }
    }
    // A patch whose panel this model lacks stays on the body.
    return assembly.body.AddChild("Decal");
}

void FitDecals(CarAssembly& assembly) {
    auto& manager = AddManager<ZK_VehicleUpgrade_DecalManager>(assembly, "Decals");
    // Materials go in by list order, because a saved decal is known by its place there.
    for (const garage::Decal& decal : garage::Decals()) {
        manager.materials.push_back(DecalMaterial(garage::PictureOf(decal)));
    }
    for (const DecalPatch& patch : assembly.model.decals) {
        auto& slot = manager.Object().AddChild("Decal" + patch.name).Add<ZK_VehicleUpgrade_Decal>();
        // The slot stays below the manager while its renderer hangs on the panel, so losing the
        // panel does not take the slot along. It starts with the null material, which stands for
        // no decal.
        slot._decalRenderer = AddMesh(CarrierOf(assembly, patch), patch.mesh, manager.nullMaterial);
    }
}

void FitSpoilers(CarAssembly& assembly) {
    auto& manager =
        AddManager<ZK_VehicleUpgrade_SpoilerManager>(assembly, "Spoilers", assembly.model.spoilerMount);
    // Options become children in list order, which must match the places that saved games refer
    // to.
    for (const garage::Accessory& spoiler : garage::Spoilers()) {
        SceneObject& option = manager.Object().AddChild("Spoiler" + std::string(spoiler.name));
        option.Add<ZK_VehicleUpgrade_Spoiler>().bodyRenderer =
            AddMesh(option, SharedShape(spoiler, WidthOf(assembly.model)), PaintMaterial());
    }
}

Light& AddGlow(SceneObject& option, Vec3 position, Color color, float range) {
    auto& light = option.AddChild("Glow", position).Add<Light>();
    light.color = color;
    light.range = range;
    light.intensityScale = 2.5f;
    return light;
}

Light& AddFlasher(SceneObject& siren, float x, Color color) {
    Light& light = AddGlow(siren, {x, 0.22f, 0.0f}, color, 7.0f);
    // A flasher starts dark. The siren component gets the light below and has to raise its
    // intensity.
    light.intensity = 0.0f;
    light.hasFlare = true;
    return light;
}

void FitSirens(CarAssembly& assembly) {
    const float width = WidthOf(assembly.model);
    auto& manager = AddManager<ZK_VehicleUpgrade_SirenManager>(assembly, "Sirens", assembly.model.sirenMount);
    for (const garage::Accessory& siren : garage::Sirens()) {
        SceneObject& option = manager.Object().AddChild("Siren" + std::string(siren.name));
        option.Add<ZK_VehicleUpgrade_Siren>();
        AddMesh(option, SharedShape(siren, width), UnlitMaterial());
        auto& flasher = option.Add<ZK_PoliceSiren>();
        flasher.SetSiren(true);
        // Red sits on the negative x side and blue on the positive. On a width of 1.6 they stand
        // 0.304 from the middle.
        flasher.redLights = {AddFlasher(option, -width * 0.19f, Color::Hex(0xFF1820))};
        flasher.blueLights = {AddFlasher(option, width * 0.19f, Color::Hex(0x2060FF))};
    }
}

void FitNeon(CarAssembly& assembly) {
    // No longer than the car, whose size sets the chase camera's distance.
    const Vec2 reach{WidthOf(assembly.model) + 2.2f, assembly.model.bounds.Size().z + 0.4f};
    // The neons of this car share one mesh and differ in material and light colour.
    const auto pool = std::make_shared<Mesh>(shapes::Plane(reach));
    // The body's origin lies on the road, so this lifts the pool just clear of the surface.
    auto& manager = AddManager<ZK_VehicleUpgrade_NeonManager>(assembly, "Neons", Vec3::up * 0.07f);
    for (const garage::Tint& neon : garage::Neons()) {
        SceneObject& option = manager.Object().AddChild("Neon" + std::string(neon.name));
        option.Add<ZK_VehicleUpgrade_Neon>();
        AddMesh(option, pool, LightPoolMaterial(neon.color * 2.0f)).castsShadows = false;
        AddGlow(option, Vec3::up * 0.12f, neon.color, 3.5f);
    }
}

}  // namespace

void FitGarageOptions(CarAssembly& assembly) {
    const BodyStyle body = assembly.design.body;
    assembly.root.Add<ZK_ModApplier>();
    FitUpgrades(assembly);
    FitPaint(assembly);
    FitDecals(assembly);
    FitNeon(assembly);
    // A motorbike gets upgrades, paint, decals and neon. A tractor gets a siren as well, and the
    // remaining styles also get spoilers and wheels.
    if (body != BodyStyle::Motorbike) {
        FitSirens(assembly);
    }
    if (body != BodyStyle::Motorbike && body != BodyStyle::Tractor) {
        FitSpoilers(assembly);
        AddManager<ZK_VehicleUpgrade_WheelManager>(assembly, "Wheels");
    }
}

}  // namespace driftline
