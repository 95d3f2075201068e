/*
 * Builds a teardrop camper that a vehicle can tow. Shell, Chassis and Legs each merge simple
 * shapes into one coloured mesh, AddWheel makes a drawn wheel with its physics wheel, and
 * SetUpCoupling places the joint and the trigger that catches the towing vehicle. BuildTrailer
 * runs them in order on the template's root. The measurements at the top are shared by meshes,
 * wheels and joint, so that a change to one moves what you see together with what collides.
 */
#include "content/cars/trailer.h"

#include "content/cars/models/wheel_model.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/settings.h"
#include "vehicle/trailer_attacher.h"
#include "vehicle/truck_trailer.h"

namespace driftline {
namespace {

// In the trailer's own space. The drawbar, the attacher and the joint's anchor are placed from
// this one point.
constexpr Vec3 coupling{0.0f, 0.42f, trailerCouplingZ};
constexpr float width = 1.5f;
constexpr float floorHeight = 0.42f;
// A tyre 0.19 wide centred here has its inner face at 0.88 - 0.095 = 0.785, just clear of the
// body's half width of 0.75.
constexpr float halfTrack = 0.88f;
constexpr float wheelRadius = 0.28f;
constexpr float axles[] = {-0.08f, -0.72f};
// Midway between the axles, at (-0.08 - 0.72) / 2 = -0.4. The mudguards are centred on it, and the
// centre of mass is set from it.
constexpr float bogieZ = (axles[0] + axles[1]) / 2.0f;

/// The side view: a round nose, and a long slope down to the tail.
std::vector<Vec2> Teardrop(float inset) {
    constexpr int stepsToAQuarter = 7;
    constexpr Vec2 widest{0.5f, 0.8f};
    std::vector<Vec2> outline{{-1.85f + inset, floorHeight + inset}, {1.42f - inset, floorHeight + inset}};
    // Sweeps half a turn in 15 points, from the nose over the roof to the tail. The reach changes
    // after i = 7, where the cosine is zero, so the short nose (0.5 + 1.05 = 1.55) and the long
    // tail (0.5 - 2.38 = -1.88) meet at the top without a step.
    for (int i = 0; i <= 2 * stepsToAQuarter; ++i) {
        const float angle = pi / 2.0f * static_cast<float>(i) / stepsToAQuarter;
        const float reach = i <= stepsToAQuarter ? 1.05f : 2.38f;
        outline.push_back(widest +
                          Vec2{std::cos(angle) * (reach - inset), std::sin(angle) * (1.02f - inset)});
    }
    return outline;
}

MeshPtr Shell() {
    const Quat onSide = Quat::Euler(0, 0, 90);
    MeshBuilder shell;
    shell.Add(Smoothed(shapes::ExtrudeSideView(Teardrop(0.0f), width)), palette::white);
    // A negative inset swells the outline, so this narrow band stands 0.01 proud of the white body
    // along its middle.
    shell.Add(Smoothed(shapes::ExtrudeSideView(Teardrop(-0.01f), 0.3f)), palette::teal);
    shell.Add(shapes::ExtrudeSideView(Teardrop(0.07f), width + 0.03f), palette::teal);
    // The door, window and handle get wider in turn, by 0.08, 0.1 and 0.13 over the body. Equal
    // widths would put their side faces in one plane, where they would flicker.
    shell.Add(shapes::BevelledBox({width + 0.08f, 1.05f, 0.66f}, 0.02f), palette::white, {0, 1.08f, 0.72f});
    shell.Add(shapes::Box({width + 0.1f, 0.36f, 0.46f}), palette::glass, {0, 1.32f, 0.72f});
    shell.Add(shapes::Box({width + 0.13f, 0.04f, 0.12f}), palette::steel, {0, 1.0f, 0.52f});
    shell.Add(shapes::Cylinder(0.24f, width + 0.07f, 16), palette::chrome, {0, 1.25f, -0.45f}, onSide);
    shell.Add(shapes::Cylinder(0.19f, width + 0.09f, 16), palette::glass, {0, 1.25f, -0.45f}, onSide);
    shell.Add(shapes::BevelledBox({0.5f, 0.1f, 0.5f}, 0.03f), palette::chrome, {0, 1.84f, 0.35f});
    return shell.Share();
}

MeshPtr Chassis() {
    // Runs along the outer edge and back along the inner one, which leaves an arch about 0.06
    // thick. Its underside at 0.66 clears the tyres, whose tops are at 2 * 0.28 = 0.56.
    const std::vector<Vec2> mudguard{{-0.74f, 0.36f}, {-0.6f, 0.72f}, {0.6f, 0.72f},   {0.74f, 0.36f},
                                     {0.69f, 0.36f},  {0.56f, 0.66f}, {-0.56f, 0.66f}, {-0.69f, 0.36f}};
    MeshBuilder chassis;
    chassis.Add(shapes::Box({width, 0.1f, 3.3f}), palette::rubber, {0, floorHeight - 0.04f, -0.22f});
    chassis.AddPair(
        shapes::Beam({0.6f, floorHeight - 0.03f, 1.4f}, coupling + Vec3::back * 0.25f, {0.08f, 0.08f}),
        palette::steel);
    chassis.Add(shapes::BevelledBox({0.14f, 0.12f, 0.45f}, 0.03f), palette::yellow,
                coupling + Vec3::back * 0.1f);
    chassis.Add(shapes::Capsule(0.15f, 0.5f), palette::accent, {0, floorHeight + 0.26f, 1.76f});
    chassis.AddPair(shapes::ExtrudeSideView(mudguard, 0.28f), palette::white, {halfTrack, 0, bogieZ});
    chassis.AddPair(shapes::BevelledBox({0.26f, 0.13f, 0.06f}, 0.02f), palette::red, {0.52f, 0.62f, -1.88f});
    chassis.Add(shapes::BevelledBox({width + 0.1f, 0.09f, 0.1f}, 0.03f), palette::chrome, {0, 0.42f, -1.92f});
    return chassis.Share();
}

// A mesh of its own, because the trailer keeps the legs' object apart from the chassis. The foot
// is 0.04 high and centred at 0.02, so it stands on the road.
MeshPtr Legs() {
    MeshBuilder legs;
    legs.Add(shapes::Cylinder(0.035f, 0.7f, 8), palette::chrome, {0, 0.37f, 2.2f});
    legs.Add(shapes::Cylinder(0.12f, 0.04f, 10), palette::rubber, {0, 0.02f, 2.2f});
    return legs.Share();
}

// Both parents are looked up by name and used without a null check, so they must exist under the
// root. BuildTrailer therefore calls this after it has added the trailer component and its
// authoring defaults.
VKTA_TruckTrailer::TrailerWheel AddWheel(SceneObject& root, Vec3 hub) {
    SceneObject& model = root.FindChild("Wheel Models")->AddChild("Trailer Wheel", hub);
    AddMesh(model, WheelMesh(WheelStyle::Steel, wheelRadius, 0.19f), SatinMaterial());
    auto& wheel = root.FindChild("Wheel Colliders")->AddChild("Trailer Wheel Collider").Add<PhysicsWheel>();
    wheel.radius = wheelRadius;
    wheel.suspensionDistance = 0.16f;
    wheel.suspensionSpring = {.spring = 22000.0f, .damper = 1500.0f};
    wheel.forceAppPointDistance = 0.25f;
    // Raised by the rest length, so that the wheel hangs at the hub when the spring is at rest. It
    // comes after the suspension settings because RestLength is asked of the wheel as set up.
    wheel.Object().SetLocalPosition(hub + Vec3::up * wheel.RestLength());
    return {wheel, model};
}

// The trigger is wide, so that a driver who backs up by eye finds it.
void SetUpCoupling(VKTA_TruckTrailer& trailer) {
    constexpr Vec3 catchSize{1.0f, 1.0f, 0.6f};
    trailer.attacher->Object().SetLocalPosition(coupling);
    trailer.attacher->trigger->SetSize(catchSize);
    // Shifts the box back by half its depth of 0.6, so its front face lies at the coupling and the
    // rest reaches towards the trailer.
    trailer.attacher->trigger->SetCenter(Vec3::back * catchSize.z / 2.0f);

    ConfigurableJoint& joint = *trailer.joint;
    joint.anchor = coupling;
    joint.motions = JointMotions::All(JointMotion::Locked);
    // Frees the three rotations after the line above has locked everything; in the other order
    // they would be locked again. Positions stay rigid, while the trailer can pitch and roll by 30
    // degrees and swing by 75.
    joint.motions.angularX = joint.motions.angularY = joint.motions.angularZ = JointMotion::Limited;
    joint.limits = {
        .lowAngularX = {-30.0f}, .highAngularX = {30.0f}, .angularY = {75.0f}, .angularZ = {30.0f}};
}

void BuildTrailer(SceneObject& root) {
    root.SetLayer(Layers::Named(VKTA_Settings::Instance().VKTALayer));
    auto& trailer = root.Add<VKTA_TruckTrailer>();
    // Comes before the body, centre of mass, attacher and joint are used below, as they are
    // reached through the trailer's own members.
    trailer.SetAuthoringDefaults();
    trailer.rigid->angularDrag = 0.5f;
    // Ahead of the wheels' middle, or it would sway.
    trailer.COM->SetLocalPosition({0.0f, 0.5f, bogieZ + 0.15f});
    SetUpCoupling(trailer);

    // One mesh serves for both drawing and the convex collider, so the two cannot drift apart.
    const MeshPtr shell = Shell();
    AddMesh(root.AddChild("Shell"), shell, PaintMaterial());
    AddConvexCollider(root, shell);
    AddMesh(root.AddChild("Chassis"), Chassis(), SatinMaterial());
    trailer.legs = AddMesh(root.AddChild("Legs"), Legs(), SatinMaterial()).Object();
    for (const float z : axles) {
        for (const float x : {-halfTrack, halfTrack}) {
            trailer.trailerWheels.push_back(AddWheel(root, {x, wheelRadius, z}));
        }
    }
}

}  // namespace

Template TrailerTemplate() {
    return {"Trailer", BuildTrailer};
}

}  // namespace driftline
