/*
 * Builds the hammer, the press and the shredder, each in its own lane. AddMovingPart makes a rigid
 * body with a fully locked joint and a drive, and each machine then adds its colliders, overrides
 * the drive's settings and frees just the one motion it needs. Places are given relative to the
 * lane, which runs along z.
 */
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/scenes/proving_ground/yard.h"
#include "engine/physics/collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/props/crash_props.h"

namespace driftline::proving_ground {
namespace {

/// The moving part of a machine, whose origin is its hinge. Every motion of its joint starts out locked.
template <class Drive>
Drive& AddMovingPart(std::string_view name, const Lane& lane, Vec3 hinge, const MeshBuilder& look,
                     float mass) {
    SceneObject& part = SceneObject::Create(name, {lane.Site().ToWorld(hinge), lane.Site().rotation});
    AddMesh(part, look.Share(), SatinMaterial());
    auto& body = part.Add<RigidBody>();
    body.mass = mass;
    body.interpolate = true;
    // A machine that frees nothing afterwards cannot move.
    part.Add<ConfigurableJoint>().motions = JointMotions::All(JointMotion::Locked);
    auto& drive = part.Add<Drive>();
    // The defaults are set before the drive is returned, so that the values each machine sets
    // afterwards are the ones that last.
    drive.SetAuthoringDefaults();
    return drive;
}

/// Two posts beside the lane and a beam over it.
void AddPortal(const Lane& lane, float z, Vec2 opening, Color color) {
    constexpr float girder = 0.7f;
    const Vec3 post{girder, opening.y, girder};
    // Half a girder is added so that the inner faces leave the full opening: for a width of 8 the
    // posts are centred at 4.35 and their inner faces are at 4.
    const Vec3 postPlace{(opening.x + girder) / 2.0f, opening.y / 2.0f, 0.0f};
    SceneObject& portal =
        SceneObject::Create("Portal", {lane.Site().ToWorld(Vec3::forward * z), lane.Site().rotation});
    MeshBuilder frame;
    frame.AddPair(shapes::BevelledBox(post, 0.06f), color, postPlace);
    frame.AddPair(shapes::BevelledBox({1.1f, 0.5f, 1.1f}, 0.06f), palette::concrete, postPlace.WithY(0.25f));
    frame.Add(shapes::BevelledBox({opening.x + 3.0f * girder, 0.9f, 0.9f}, 0.08f), color,
              Vec3::up * (opening.y + 0.4f));
    AddStaticMesh(portal, frame.Share(), SatinMaterial());
    // The colliders are for the posts alone. The beam and the footings are only in the mesh.
    AddBoxCollider(portal, post, postPlace);
    AddBoxCollider(portal, post, postPlace.WithX(-postPlace.x));
}

void AddHammer() {
    constexpr float height = 7.2f;
    constexpr Vec3 head{0.0f, -5.9f, 0.0f};
    constexpr float portalGap = 1.7f;
    const Quat across = Quat::Euler(0, 0, 90);
    for (const float z : {-portalGap, portalGap}) {
        // AddPortal puts its beam 0.4 above the opening, so taking 0.4 off here centres the beams
        // on the hinge at 7.2. The shaft reaches from one portal to the other, and the hammer
        // swings between them.
        AddPortal(lanes::hammer, z, {8.0f, height - 0.4f}, palette::orange);
    }
    MeshBuilder look;
    look.Add(shapes::Cylinder(0.3f, 2.0f * portalGap), palette::steel, {}, Quat::Euler(90, 0, 0));
    look.Add(shapes::Beam({}, head, {0.35f, 0.35f}), palette::steel);
    look.Add(shapes::Cylinder(0.85f, 2.2f, 16), palette::red, head, across);
    look.AddPair(shapes::Cylinder(0.95f, 0.35f, 16), palette::rubber, head.WithX(1.15f), across);

    auto& hammer = AddMovingPart<VKTA_CrashHammer>("Hammer", lanes::hammer, Vec3::up * height, look, 3000.0f);
    // The head hangs 5.9 below the hinge, so its middle passes 1.3 above the ground and the
    // collider's underside 0.45.
    AddBoxCollider(hammer.Object(), {2.6f, 1.7f, 1.7f}, head);
    // Pushed in time with its own swing, and damped so that it stays below the beam.
    hammer.torque = Vec3::right;
    hammer.length = 2.6f;
    hammer.speed = 1.22f;
    hammer.Get<RigidBody>()->drag = 0.4f;
    ConfigurableJoint& joint = *hammer.Get<ConfigurableJoint>();
    // angularX turns about this axis. Pointing it along the lane makes the hammer swing from side
    // to side across it.
    joint.axis = Vec3::forward;
    joint.motions.angularX = JointMotion::Free;
}

void AddPress() {
    constexpr Vec3 plate{5.6f, 0.9f, 5.0f};
    constexpr float stroke = 3.0f;
    constexpr float lowestGap = 0.95f;
    AddPortal(lanes::press, 0.0f, {7.4f, 5.6f}, palette::blue);
    MeshBuilder look;
    look.Add(shapes::BevelledBox(plate, 0.1f), palette::steel);
    // Slightly larger than the plate, so that the yellow band stands 0.03 out of its sides and is
    // not hidden inside.
    look.Add(shapes::Box({plate.x + 0.06f, 0.35f, plate.z + 0.06f}), palette::yellow);
    // The rods reach 5 above the plate's middle. With the plate at its lowest they end at 6.4,
    // still inside the beam, whose underside is at 5.55.
    look.AddPair(shapes::Cylinder(0.28f, 5.0f), palette::chrome, {1.6f, 2.5f, 0.0f});

    // The joint's limit reaches equally far to both sides of where the part starts, so the press
    // has to be built at mid-stroke: 0.95 + 0.45 + 1.5 = 2.9. Its underside then travels between
    // 0.95 and 3.95.
    const Vec3 midStroke = Vec3::up * (lowestGap + plate.y / 2.0f + stroke / 2.0f);
    auto& press = AddMovingPart<VKTA_CrashPress>("Press", lanes::press, midStroke, look, 3000.0f);
    AddBoxCollider(press.Object(), plate);
    press.length = 22.0f;
    press.speed = 1.6f;
    // Without gravity the drive alone moves the plate, and its weight does not pull it to the
    // lower limit.
    press.Get<RigidBody>()->useGravity = false;
    ConfigurableJoint& joint = *press.Get<ConfigurableJoint>();
    joint.motions.y = JointMotion::Limited;
    joint.limits.linear.limit = stroke / 2.0f;
}

MeshBuilder ToothedDrum(float reach, float height) {
    constexpr int tiers = 4;
    constexpr int teeth = 6;
    const float tier = height / tiers;
    // The tooth is built upright, laid down to point along +z and moved out to span from 0.6 to
    // `reach`. Its root lies inside the drum's radius of 0.75, so no gap shows.
    const Mesh tooth =
        Transformed(shapes::TaperedBox({0.8f, tier * 0.7f}, {0.06f, tier * 0.4f}, reach - 0.6f, {0.3f, 0}),
                    Vec3::forward * (reach + 0.6f) / 2.0f, Quat::Euler(90, 0, 0));
    MeshBuilder drum;
    drum.Add(shapes::Cylinder(0.75f, height + 0.2f), palette::purple);
    for (int level = 0; level < tiers; ++level) {
        for (int i = 0; i < teeth; ++i) {
            // Six teeth stand 60 degrees apart, and each tier is turned 15 degrees further than
            // the one below.
            const float yaw = 360.0f / teeth * static_cast<float>(i) + 15.0f * static_cast<float>(level);
            const float y = (static_cast<float>(level) + 0.5f) * tier - height / 2.0f;
            drum.Add(tooth, level % 2 == 0 ? palette::chrome : palette::yellow, Vec3::up * y, Quat::Yaw(yaw));
        }
    }
    return drum;
}

// The two drums turn against each other, and draw in what comes between them.
void AddShredder() {
    constexpr float reach = 1.9f;
    constexpr float height = 2.0f;
    const MeshBuilder look = ToothedDrum(reach, height);
    for (const float side : {-1.0f, 1.0f}) {
        // With hubs 2.3 to either side and a reach of 1.9, 0.8 stays free between the tips. The
        // extra 0.12 keeps the drums off the ground.
        const Vec3 hub{side * 2.3f, height / 2.0f + 0.12f, 0.0f};
        auto& drum = AddMovingPart<VKTA_CrashShredder>("Shredder", lanes::shredder, hub, look, 5000.0f);
        // Each bar spans the whole drum and stands for two opposite teeth, so three bars cover all
        // six directions. They run the full height and leave out the turn between tiers.
        for (const float yaw : {0.0f, 60.0f, 120.0f}) {
            AddBoxCollider(drum.Object().AddChild("Teeth", {}, Quat::Yaw(yaw)), {0.3f, height, 2.0f * reach});
        }
        drum.direction = Vec3::up * side;
        drum.force = 10.0f;
        // The drag works against the steady force, so the drum settles at a speed and does not
        // keep gaining.
        drum.Get<RigidBody>()->angularDrag = 2.0f;
        drum.Get<ConfigurableJoint>()->motions.angularY = JointMotion::Free;
    }
}

}  // namespace

void AddCrashMachines() {
    AddHammer();
    AddPress();
    AddShredder();
}

}  // namespace driftline::proving_ground
