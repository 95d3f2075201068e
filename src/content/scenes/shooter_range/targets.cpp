/*
 * Builds the things to shoot at in a range as scene objects: a figure that falls and gets up
 * again, a hovering drone, a crate, an explosive barrel and a loose cube. The public functions put
 * meshes together from simple shapes, create the object through AddProp, then add colliders and
 * the gameplay component and hand back a reference. The figure and the drone also pass through
 * Dress, which gives them bars and a damage pop-up. Dress reads maxShield, so a shield has to be
 * set before that call.
 */
#include "content/scenes/shooter_range/targets.h"

#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "content/kit/widgets.h"
#include "content/sounds/shooter_sounds.h"
#include "content/weapons/effects.h"
#include "content/weapons/pick_ups.h"
#include "content/weapons/weapon_animations.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "shooter/conventions.h"
#include "shooter/enemies/destructible.h"
#include "shooter/enemies/enemy.h"
#include "shooter/extra/level_helpers.h"

namespace driftline {
namespace {

using namespace fennic;

// Both the height of the post and the offset of the torso on it, so the torso's origin lies on the
// hinge and its clips swing it about that point.
constexpr float hingeHeight = 0.7f;
constexpr float barsVisibleDistance = 45.0f;

// Tips shapes that lie flat so that they face -z, the side away from which the figure falls.
const Quat facingShooter = Quat::Euler(-90.0f, 0.0f, 0.0f);

void Play(SceneObject& object, const AnimationClip& clip) {
    auto& player = object.Add<ClipPlayer>();
    player.clips = {clip.Share()};
    player.playOnEnable = true;
}

// The sign rises for 0.8 seconds and the object lives for the same 0.8. Change both together, or
// the rise is cut short or the sign hangs still at the top.
void BuildDamagePopUp(SceneObject& root) {
    SceneObject& sign = WorldCanvas(root, "Sign", Vec3::up * 1.2f, {200.0f, 80.0f});
    sign.Get<Canvas>()->visibleDistance = 150.0f;
    Readout(sign, "DamageFigure", "", 52.0f, palette::yellow);
    Play(root, AnimationClip("Rise").Move("Sign", {{0.0f, {}}, {0.8f, Vec3::up * 1.1f}}, Easing::Linear));
    LiveFor(root, 0.8f);
}

// The flash swells the bar to 1.2 times its width and 1.7 times its height, then shrinks it back
// within 0.2 seconds. The state's name comes from the caller, so health and shield can flash
// separately.
Slider& AddBar(SceneObject& sign, std::string_view name, float y, Color color, std::string flashState) {
    Slider& bar = At(ProgressBar(sign, name, {100.0f, 10.0f}, color), {Anchor::Centre, {0.0f, y}});
    AnimatorController flash{{{"Idle"}}};
    AddOneShot(flash, AnimationClip(std::move(flashState))
                          .Scale("", {{0.0f, {1.2f, 1.7f, 1.0f}}, {0.2f, Vec3::one}})
                          .Share());
    bar.Object().Add<Animator>().controller = std::make_shared<AnimatorController>(std::move(flash));
    return bar;
}

void Dress(Enemy& enemy, float barHeight) {
    enemy.Object().SetTag(tags::enemy);
    SceneObject& sign = WorldCanvas(enemy.Object(), "Bars", Vec3::up * barHeight, {100.0f, 30.0f});
    sign.Get<Canvas>()->visibleDistance = barsVisibleDistance;
    enemy.healthSlider = AddBar(sign, "EnemyHealth", 0.0f, palette::red, "UIDamageEnemy");
    // An enemy without a shield gets no second bar, and shieldSlider is left as it was. The bars
    // are 10 high and their centres 14 apart, which leaves a gap of 4.
    if (enemy.maxShield > 0.0f) {
        enemy.shieldSlider = AddBar(sign, "EnemyShield", 14.0f, palette::cyan, "UIDamageShieldEnemy");
    }
    enemy.showUI = true;
    enemy.damagePopUp = {"DamagePopUp", BuildDamagePopUp};
    enemy.xVariation = 0.6f;
}

// The fall goes to 88 degrees, bounces back to about 77 and settles at 88 again. Target_Revive
// starts from that same angle, so the figure doesn't jump when it gets up; it swings 6 degrees
// past upright before it comes to rest.
AnimatorControllerPtr TargetAnimations() {
    constexpr Vec3 down{88.0f, 0.0f, 0.0f};
    const auto fall =
        AnimationClip("Target_Die").Turn("", {{0.0f, {}}, {0.3f, down}, {0.4f, down * 0.88f}, {0.5f, down}});
    AnimatorController controller{{{"Idle"}, {fall.Name(), fall.Share()}}};
    AddOneShot(controller,
               AnimationClip("Target_Hit").Turn("", {{0.0f, {}}, {0.05f, {7, 0, 0}}, {0.2f, {}}}).Share());
    AddOneShot(
        controller,
        AnimationClip("Target_Revive").Turn("", {{0.0f, down}, {0.35f, {-6, 0, 0}}, {0.5f, {}}}).Share());
    return std::make_shared<AnimatorController>(std::move(controller));
}

// The outline starts at y = 0, so the bottom edge sits on the hinge. The rings and the bull's eye
// share a centre at 0.7 and lie at z = -0.042, just beyond half of the plate's 0.08 thickness, so
// that they don't flicker against its face.
MeshPtr TorsoMesh() {
    MeshBuilder torso;
    torso.Add(
        shapes::Extrude(
            {{-0.36f, 0.0f}, {-0.46f, 0.95f}, {-0.28f, 1.2f}, {0.28f, 1.2f}, {0.46f, 0.95f}, {0.36f, 0.0f}},
            0.08f),
        palette::white);
    for (const float radius : {0.34f, 0.2f}) {
        torso.Add(shapes::Disc(radius, 20, radius - 0.07f), palette::accent, {0.0f, 0.7f, -0.042f},
                  facingShooter);
    }
    return torso.Add(shapes::Disc(0.06f, 12), palette::red, {0.0f, 0.7f, -0.042f}, facingShooter).Share();
}

MeshPtr DroneMesh() {
    MeshBuilder drone;
    drone.Add(shapes::Sphere(0.55f, 14), palette::white).Add(shapes::Torus(0.55f, 0.07f), palette::purple);
    drone.AddPair(shapes::Rod({0.4f, 0.1f, 0.0f}, {0.85f, 0.25f, 0.0f}, 0.05f), palette::rubber);
    return drone.AddPair(shapes::Torus(0.3f, 0.05f), palette::purple, {1.0f, 0.3f, 0.0f}).Share();
}

// Three turns times four corners give the cube's twelve edges. A bar runs along y before its turn,
// which carries it and its corner offset to another axis. Bars reach 0.45 + 0.06 = 0.51 of the
// size from the centre and the faces 0.47, so the frame stands proud.
MeshPtr FramedCube(float size, Color face, Color frame) {
    const float reach = size * 0.45f;
    const float bar = size * 0.12f;
    MeshBuilder cube;
    cube.Add(shapes::Box(Vec3::one * size * 0.94f), face);
    for (const Quat turn : {Quat::identity, Quat::Euler(90.0f, 0.0f, 0.0f), Quat::Euler(0.0f, 0.0f, 90.0f)}) {
        for (const Vec2 corner : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}}) {
            cube.Add(shapes::Box({bar, size, bar}), frame, turn * Vec3{corner.x, 0.0f, corner.y} * reach,
                     turn);
        }
    }
    return cube.Share();
}

SceneObject& AddProp(std::string_view name, const Pose& pose, int layer, MeshPtr mesh) {
    SceneObject& prop = SceneObject::Create(name, pose);
    prop.SetLayer(layer);
    AddMesh(prop, std::move(mesh), MatteMaterial());
    return prop;
}

}  // namespace

// Returns the torso, which carries the TrainingTarget, and not the stand that is its parent.
// Moving the result would lift the figure off its post.
SceneObject& AddTrainingTarget(std::string_view name, Vec3 position) {
    MeshBuilder post;
    post.Add(shapes::Box({0.14f, hingeHeight, 0.14f}), palette::rubber, Vec3::up * hingeHeight * 0.5f);
    post.Add(shapes::TaperedBox({0.9f, 0.6f}, {0.7f, 0.4f}, 0.12f), palette::steel, Vec3::up * 0.06f);
    SceneObject& stand = AddProp("TargetStand", {position}, surface::enemy, post.Share());

    SceneObject& torso = stand.AddChild(name, Vec3::up * hingeHeight);
    AddMesh(torso, TorsoMesh(), MatteMaterial());
    AddConvexCollider(torso, torso.Get<MeshRenderer>()->mesh);
    torso.Add<Animator>().controller = TargetAnimations();
    auto& target = torso.Add<TrainingTarget>();
    target.maxHealth = 100.0f;
    target.timeToRevive = 4.0f;
    Dress(target, 1.9f);

    // The head's centre is at 1.42 and its radius is 0.22, so it rests exactly on the shoulders at
    // 1.2. Being a child of the torso, it falls with it.
    SceneObject& head = torso.AddChild(std::string(name) + " head", Vec3::up * 1.42f);
    head.SetTag(tags::critical);
    AddMesh(head,
            MeshBuilder().Add(shapes::Cylinder(0.22f, 0.08f, 16), palette::red, {}, facingShooter).Share(),
            MatteMaterial());
    AddConvexCollider(head, head.Get<MeshRenderer>()->mesh);
    return torso;
}

SceneObject& AddDrone(Vec3 position) {
    SceneObject& drone = AddProp("Drone", {position}, surface::enemy, DroneMesh());
    // Fits the round body of radius 0.55. The arms and side rings reach further out and lie
    // outside this collider.
    AddSphereCollider(drone, 0.56f);
    drone.Add<LookAt>();
    // Starts and ends at the same offset, so the loop has no jump.
    Play(drone, AnimationClip("Hover").Move("", {{0.0f, {}}, {1.6f, Vec3::up * 0.5f}, {3.2f, {}}}).Loop());
    auto& enemy = drone.Add<Enemy>();
    enemy._name = "Drone";
    enemy.maxHealth = 80.0f;
    enemy.maxShield = 50.0f;
    Dress(enemy, 0.95f);
    // The position is read at the moment of death, because hovering has moved the drone since it
    // was built.
    enemy.events.OnDeath.Subscribe(drone, [&drone] { LoudExplosion().Spawn(drone.Position(), {}); });

    // The eye reaches 0.44 + 0.22 = 0.66 forward, past the body's collider at 0.56. A shot from
    // the front therefore meets the critical part before the body.
    SceneObject& eye = drone.AddChild("Eye", Vec3::forward * 0.44f);
    eye.SetTag(tags::critical);
    AddMesh(eye, MeshBuilder().Add(shapes::Sphere(0.22f), palette::red).Share(),
            EmissiveMaterial(palette::red, 0.6f));
    AddSphereCollider(eye, 0.22f);
    return drone;
}

// The mesh is centred on its origin, so the crate is raised by half its size, 0.65, to stand on
// the given point.
SceneObject& AddCrate(Vec3 position, float yaw) {
    constexpr float size = 1.3f;
    const Color planks = Lerp(palette::wood, palette::sand, 0.55f);
    SceneObject& box = AddProp("Crate", {position + Vec3::up * size * 0.5f, Quat::Yaw(yaw)}, surface::wood,
                               FramedCube(size, planks, palette::wood));
    AddBoxCollider(box, Vec3::one * size);
    auto& crate = box.Add<Crate>();
    crate.maxHealth = 50.0f;
    crate.lootInside = AmmoBox();
    crate.destroyedObject = Wreckage("BrokenCrate", {0.25f, 0.9f, 0.06f}, planks);
    crate.destroyedSFX = sounds::CrateBreak();
    return box;
}

SceneObject& AddBarrel(Vec3 position) {
    constexpr float height = 1.3f;
    constexpr float radius = 0.45f;
    MeshBuilder drum;
    drum.Add(shapes::Cylinder(radius, height, 14), palette::red);
    // Slightly wider than the drum, so the yellow band doesn't fight with the red surface beneath
    // it.
    drum.Add(shapes::Cylinder(radius + 0.005f, 0.26f, 14), palette::yellow);
    for (const float y : {-0.62f, -0.2f, 0.2f, 0.62f}) {
        drum.Add(shapes::Torus(radius, 0.025f, 14, 4), palette::red * 0.7f, Vec3::up * y);
    }
    SceneObject& object =
        AddProp("Barrel", {position + Vec3::up * height * 0.5f}, surface::metal, drum.Share());
    // Made from a plain cylinder instead of the drum's mesh, which keeps the hoops out of the
    // collision shape.
    AddConvexCollider(object, MeshBuilder().Add(shapes::Cylinder(radius, height, 14)).Share());
    auto& barrel = object.Add<ExplosiveBarrel>();
    barrel.maxHealth = 40.0f;
    barrel.damage = 140.0f;
    barrel.explosionRadius = 4.0f;
    barrel.explosionForce = 35.0f;
    barrel.explosionVFX = Explosion();
    barrel.destroyedObject = Wreckage("BrokenBarrel", {0.3f, 0.6f, 0.04f}, palette::red * 0.6f);
    barrel.destroyedSFX = sounds::Explosion();
    return object;
}

SceneObject& AddCube(Vec3 position) {
    constexpr float size = 0.9f;
    SceneObject& cube = AddProp("Cube", {position + Vec3::up * size * 0.5f}, surface::object,
                                FramedCube(size, palette::purple, palette::white));
    AddBoxCollider(cube, Vec3::one * size);
    auto& body = cube.Add<RigidBody>();
    body.mass = 3.0f;
    body.drag = 2.0f;  // The graviton moves it without stopping its fall, which must not build up.
    body.interpolate = true;
    return cube;
}

}  // namespace driftline
