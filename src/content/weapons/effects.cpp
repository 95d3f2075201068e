/*
 * Builds the templates for the shooter's effects, from bullet impacts to wreckage. A Template
 * pairs a name with a function that fills an empty root object; meshes are made beforehand and
 * captured, so all copies of a template share one. AddBurst turns a Burst into a particle emitter
 * and LiveFor gives an object a limited life, which has to outlast the particles on it. Rocket is
 * the exception and sets no such limit.
 */
#include "content/weapons/effects.h"

#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/kit/textures.h"
#include "content/sounds/shooter_sounds.h"
#include "content/weapons/conventions.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "shooter/extra/level_helpers.h"
#include "shooter/weapons/bullet.h"

namespace driftline {
namespace {

constexpr float holeSeconds = 15.0f;
constexpr Color flame = Color::Hex(0xFFB04A);

// Shapes stand along y; a quarter turn about x lays them along z, the direction of flight.
const Quat alongFlight = Quat::Euler(90.0f, 0.0f, 0.0f);

// Four puffs of dust that grow and slow down, and nine small chips that fall. The function
// captures its colours by value because it runs after this call has returned.
Template Impact(std::string_view name, Color dust, Color chips, bool sparks) {
    return {name, [=](SceneObject& root) {
                AddBurst(root, {.material = SmokeMaterial(),
                                .color = dust,
                                .count = 4,
                                .size = 0.22f,
                                .speed = 1.4f,
                                .growth = 3.0f,
                                .drag = 3.0f});
                // The flag chooses both the material and, further down, the stretch, so sparks
                // become streaks while other chips stay round.
                AddBurst(root, {.material = sparks ? SparkMaterial() : SmokeMaterial(),
                                .color = chips,
                                .count = 9,
                                .size = 0.06f,
                                .speed = 4.5f,
                                .lifetime = 0.4f,
                                .spread = 55.0f,
                                .fall = 9.0f,
                                .stretch = sparks ? 0.03f : 0.0f});
                // Twice the chips' lifetime of 0.4 s, so they fade by themselves before the object
                // goes.
                LiveFor(root, 0.8f);
            }};
}

Template Hole(std::string_view name, Color rim) {
    const Quat facingOut = Quat::Euler(90.0f, 0.0f, 0.0f);
    // A ring in the rim's colour around a dark disc whose radius, 0.022, is the ring's inner one,
    // so they meet without overlapping. Both stand 0.004 off the surface, because faces in the
    // same plane as the wall would flicker against it.
    const MeshPtr mesh = MeshBuilder()
                             .Add(shapes::Disc(0.04f, 7, 0.022f), rim, {0.0f, 0.0f, 0.004f}, facingOut)
                             .Add(shapes::Disc(0.022f, 7), palette::ink, {0.0f, 0.0f, 0.004f}, facingOut)
                             .Share();
    return {name, [mesh](SceneObject& root) {
                AddMesh(root, mesh, MatteMaterial()).castsShadows = false;
                LiveFor(root, holeSeconds);
            }};
}

void AddFlash(SceneObject& object, float intensity, float range, float seconds) {
    // The light gets a child of its own so that it can end before the rest: in an explosion it is
    // gone after 0.12 s, while the root with its smoke stays for 2.5 s.
    SceneObject& flash = object.AddChild("Flash");
    auto& light = flash.Add<Light>();
    light.color = flame;
    light.intensity = intensity;
    light.range = range;
    LiveFor(flash, seconds);
}

// Shared by Explosion and LoudExplosion. Smoke and flames have a negative fall, which AddBurst
// turns into an upward pull; the sparks have a positive one and drop.
void BuildExplosion(SceneObject& root) {
    AddBurst(root, {.material = SmokeMaterial(),
                    .color = Color::Hex(0x55504E),
                    .count = 12,
                    .size = 1.5f,
                    .speed = 5.0f,
                    .lifetime = 1.6f,
                    .spread = 180.0f,
                    .growth = 2.4f,
                    .fall = -3.5f,
                    .drag = 2.5f});
    AddBurst(root, {.material = FlameMaterial(),
                    .color = palette::orange,
                    .count = 16,
                    .size = 1.7f,
                    .speed = 8.0f,
                    .lifetime = 0.55f,
                    .spread = 180.0f,
                    .growth = 2.0f,
                    .fall = -4.0f,
                    .drag = 4.0f});
    AddBurst(root, {.material = SparkMaterial(),
                    .color = palette::yellow,
                    .count = 30,
                    .size = 0.12f,
                    .speed = 15.0f,
                    .lifetime = 0.8f,
                    .spread = 180.0f,
                    .fall = 9.0f,
                    .stretch = 0.04f});
    AddFlash(root, 3.0f, 10.0f, 0.12f);
    // Longer than the smoke's lifetime of 1.6 s, the longest of the three bursts.
    LiveFor(root, 2.5f);
}

void AddRocketTrail(SceneObject& rocket) {
    // Turned half round, so the particles leave backwards, against the flight.
    SceneObject& nozzle = rocket.AddChild("Nozzle", {}, Quat::Yaw(180.0f));
    const Burst trails[] = {
        {.material = SmokeMaterial(),
         .count = 0,
         .size = 0.12f,
         .speed = 1.0f,
         .lifetime = 0.5f,
         .growth = 6.0f},
        {.material = FlameMaterial(),
         .color = flame,
         .count = 0,
         .size = 0.25f,
         .speed = 2.0f,
         .lifetime = 0.06f},
    };
    for (const Burst& trail : trails) {
        ParticleEmitter& emitter = AddBurst(nozzle, trail);
        // Has to follow AddBurst, which switches looping off and sets the rate to zero. With a
        // count of 0 nothing comes out at once; instead 120 particles a second flow, so about 60
        // puffs of smoke (0.5 s each) and 7 flames (0.06 s each) are alive at a time.
        emitter.looping = true;
        emitter.emissionRate = 120.0f;
    }
}

}  // namespace

// Sets up an emitter that gives off its particles once: no looping, no steady rate, just the
// burst's count. It returns the emitter so that callers can change what a Burst does not cover, as
// the rocket's trail and the muzzle flash do.
ParticleEmitter& AddBurst(SceneObject& object, const Burst& burst) {
    return object.Add<ParticleEmitter>([&burst](ParticleEmitter& emitter) {
        emitter.material = burst.material;
        emitter.looping = false;
        emitter.emissionRate = 0.0f;
        emitter.burst = burst.count;
        emitter.startColor = burst.color;
        emitter.startSize = burst.size;
        emitter.startSpeed = burst.speed;
        emitter.startLifetime = burst.lifetime;
        emitter.spreadAngle = burst.spread;
        emitter.growth = burst.growth;
        // A positive fall pulls down and a negative one lifts: -3.5 becomes 3.5 upwards.
        emitter.acceleration = Vec3::down * burst.fall;
        emitter.drag = burst.drag;
        emitter.stretch = burst.stretch;
    });
}

void LiveFor(SceneObject& object, float seconds) {
    object.Add<fennic::DestroyMe>().timeToDestroy = seconds;
}

// Metal and enemies throw sparks; grass, mud and wood throw dull chips.
fennic::Effects ImpactEffects() {
    return {.grassImpact = Impact("GrassImpact", palette::sand, palette::leaves, false),
            .metalImpact = Impact("MetalImpact", palette::concrete, palette::yellow, true),
            .mudImpact = Impact("MudImpact", palette::wood, palette::wood * 0.6f, false),
            .woodImpact = Impact("WoodImpact", palette::sand, palette::wood, false),
            .enemyImpact = Impact("EnemyImpact", palette::white, palette::orange, true)};
}

fennic::BulletHoleImpact BulletHoles() {
    return {.grassImpact = Hole("GrassHole", palette::wood),
            .enemyImpact = Hole("EnemyHole", palette::steel),
            .metalImpact = Hole("MetalHole", palette::chrome),
            .mudImpact = Hole("MudHole", palette::wood * 0.5f),
            .woodImpact = Hole("WoodHole", palette::sand)};
}

Template MuzzleFlash() {
    return {"MuzzleFlash", [](SceneObject& root) {
                // The flash belongs to the held weapon, so it uses that layer, and its sizes and
                // speeds are multiplied by heldScale to match: 0.2 becomes 0.07.
                root.SetLayer(shooter_layers::Held());
                const Burst bursts[] = {
                    {.material = FlameMaterial(),
                     .color = flame,
                     .count = 4,
                     .size = 0.2f * heldScale,
                     .speed = 2.0f * heldScale,
                     .lifetime = 0.06f,
                     .spread = 25.0f},
                    {.material = SparkMaterial(),
                     .color = palette::lampLight,
                     .count = 7,
                     .size = 0.025f * heldScale,
                     .speed = 4.0f * heldScale,
                     .lifetime = 0.07f,
                     .spread = 60.0f,
                     .stretch = 0.03f},
                };
                for (const Burst& burst : bursts) {
                    // Keeps the particles with the muzzle while the weapon moves; otherwise they
                    // would be left behind in the air.
                    AddBurst(root, burst).followsObject = true;
                }
                AddFlash(root, 1.0f, 3.0f, 0.04f);
                // The light ends after 0.04 s and the longer burst after 0.07 s, so nothing
                // visible is cut off.
                LiveFor(root, 0.12f);
            }};
}

Template SpentShell() {
    const MeshPtr mesh =
        MeshBuilder().Add(shapes::Cylinder(0.003f, 0.014f, 6), palette::coin, {}, alongFlight).Share();
    return {"SpentShell", [mesh](SceneObject& root) {
                root.SetLayer(shooter_layers::Debris());
                AddMesh(root, mesh, MetalMaterial()).castsShadows = false;
                AddSphereCollider(root, 0.02f);
                auto& body = root.Add<RigidBody>();
                body.mass = 4.5f;  // The ejector's impulse is fixed; this is what makes it a gentle arc.
                // Smooths the drawn movement between physics steps, which would otherwise show as
                // jerks on a small, fast object.
                body.interpolate = true;
                LiveFor(root, 0.8f);
            }};
}

Template Rocket() {
    // The origin is at the tail. The body reaches from 0 to 0.3, and the nose, 0.13 long around
    // 0.36, from 0.295 to 0.425, so the two overlap slightly and leave no gap. The nozzle of the
    // trail sits at that origin.
    const MeshPtr mesh =
        MeshBuilder()
            .Add(shapes::Cylinder(0.04f, 0.3f), palette::white, {0.0f, 0.0f, 0.15f}, alongFlight)
            .Add(shapes::Cone(0.046f, 0.0f, 0.13f), palette::red, {0.0f, 0.0f, 0.36f}, alongFlight)
            .Share();
    return {"Rocket", [mesh](SceneObject& root) {
                root.SetLayer(shooter_layers::Debris());
                AddMesh(root, mesh, SatinMaterial());
                // A trigger reports contact without being pushed back, so the rocket does not
                // bounce off what it meets.
                AddSphereCollider(root, 0.06f).SetTrigger(true);
                root.Add<RigidBody>();
                root.Add<fennic::Bullet>();
                AddRocketTrail(root);
            }};
}

Template Explosion() {
    return {"Explosion", BuildExplosion};
}

// The same explosion with its sound attached. The source goes through the shooter's mixer, so it
// follows that volume setting, and it starts as soon as the object is enabled. Both templates
// carry the name "Explosion", so the name does not tell them apart.
Template LoudExplosion() {
    return {"Explosion", [](SceneObject& root) {
                BuildExplosion(root);
                AudioSource& bang = AddShooterAudio(root);
                bang.clip = sounds::Explosion();
                bang.playOnEnable = true;
                bang.spatialBlend = 0.7f;
                bang.minDistance = 15.0f;
            }};
}

// Seven equal boxes that fly apart. Mesh and collider take the same size, so the pieces collide as
// they look.
Template Wreckage(std::string_view name, Vec3 pieceSize, Color color) {
    constexpr int pieceCount = 7;
    const MeshPtr mesh = MeshBuilder().Add(shapes::Box(pieceSize), color).Share();
    return {name, [=](SceneObject& root) {
                root.SetLayer(Layers::ignoreRaycast);
                for (int index = 0; index < pieceCount; ++index) {
                    // Spreads the pieces evenly in a ring, 360 / 7 or about 51 degrees apart. The
                    // cast keeps the fraction, which integer division would drop. The same
                    // direction serves for position, facing and velocity.
                    const Vec3 outward =
                        Quat::Yaw(360.0f * static_cast<float>(index) / pieceCount) * Vec3::forward;
                    SceneObject& piece = root.AddChild("Piece", outward * 0.35f, Quat::Look(outward));
                    AddMesh(piece, mesh, MatteMaterial());
                    AddBoxCollider(piece, pieceSize);
                    piece.Add<fennic::IgnoreCollision>();
                    auto& body = piece.Add<RigidBody>();
                    // Drawn separately for each piece: 1 to 3 outwards and 2 to 5 upwards, so
                    // every piece rises first and no two wrecks scatter in quite the same way.
                    body.velocity =
                        outward * Random().Range(1.0f, 3.0f) + Vec3::up * Random().Range(2.0f, 5.0f);
                    // A random axis and speed in one: the vector is at most 1 long, so the spin is
                    // at most 7.
                    body.angularVelocity = Random().InUnitSphere() * 7.0f;
                    body.interpolate = true;
                }
                LiveFor(root, 4.0f);
            }};
}

}  // namespace driftline
