/*
 * Assembles the motorbike: the root carries the rigid body, the hull collider and BikeControll,
 * and below it MainBody and its child Frame carry what leans. Places and sizes come from the
 * motorbike's CarModel, while the handling numbers are set in Tune. Each builder hands its parts
 * to the controller's fields, and Frame must exist before the bodywork, wheels and flames, as they
 * are all its descendants. Engine loops start silent and flames start without emission, ready for
 * the controller to raise them.
 */
#include "content/bikes/park_bike.h"

#include "content/bikes/rider.h"
#include "content/cars/models/car_model.h"
#include "content/cars/particle_effects.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/sounds/vehicle_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "world/bike/bike_controll.h"
#include "world/bike/crash_on_hard_hit.h"

namespace driftline {
namespace {

/// The controller's coasting brake and its pull toward the ground are fixed forces, which feel right only on
/// a body this heavy.
constexpr float mass = 6000.0f;
// Serves both as the wheels' suspension distance and for raising the axles by half of it, so the
// two stay in step.
constexpr float suspensionTravel = 0.16f;

void Tune(BikeControll& bike, const CarModel& model) {
    // This setting has a single radius, which is taken from the rear wheel.
    bike.bikeWheels.setting = {
        .Radius = model.rearAxle.wheelRadius, .Weight = 400.0f, .Distance = suspensionTravel};
    BikeSetting& setting = bike.bikeSetting;
    setting.springs = 420000.0f;
    setting.dampers = 45000.0f;
    setting.shiftCentre = {0.0f, 0.2f, -0.1f};
    setting.stiffness = 1.8f;
    setting.bikePower = 135.0f;
    setting.shiftPower = 160.0f;
    setting.brakePower = 10000.0f;
    setting.gears = {-8.0f, 13.0f, 9.5f, 7.2f, 5.7f, 4.7f};
    // The two shift points need enough room between them for the widest step in the gears. Going
    // from 13 to 9.5 at 3400 rpm drops the engine to about 2485 at the same road speed, well above
    // 1700, so it doesn't shift straight back down.
    setting.shiftUpRPM = 3400.0f;
    setting.shiftDownRPM = 1700.0f;
    setting.LimitBackwardSpeed = 4.3f;  // Any faster and it would rear.
    setting.LimitForwardSpeed = 100.0f;
    setting.maxSteerAngle = 22.0f;
    setting.maxTurn = 2.6f;
    setting.maxWheelie = 11.0f;
    setting.speedWheelie = 24.0f;
}

SceneObject& AddWheel(SceneObject& axle, std::string_view name, const CarModel& model,
                      const AxleModel& size) {
    SceneObject& wheel = axle.AddChild(name);
    AddMesh(wheel, WheelMesh(model.wheelStyle, size.wheelRadius, size.wheelWidth), SatinMaterial());
    // The quarter turn about z lays the cylinder's axis across the bike, as a wheel's axle lies.
    const Mesh tyre =
        Transformed(shapes::Cylinder(size.wheelRadius, size.wheelWidth / 2.0f), {}, Quat::Euler(0, 0, 90));
    // Starts switched off, so the tyre's solid shape touches nothing until it is enabled.
    AddConvexCollider(wheel, std::make_shared<Mesh>(tyre)).SetEnabled(false);
    return wheel;
}

void AddWheelsAndSteering(BikeControll& bike, SceneObject& frame, const CarModel& model) {
    const TurningPart& handlebar = model.cabin.steeringWheel;
    const Vec3 forks = handlebar.pose.position - model.frontAxle.WheelCenter(0.0f);
    // Tilted so that its own up axis runs along the forks, from the front wheel's centre to the
    // handlebar. Turning it about that axis then swings the wheel and the handlebar together, as
    // on a real bike.
    SceneObject& steering =
        frame.AddChild("Steering", handlebar.pose.position, Quat::FromTo(Vec3::up, forks));
    // The inverse cancels the tilt of the steering, so the handlebar keeps the rotation it has in
    // the model.
    AddMesh(steering.AddChild("Handlebar", {}, steering.LocalRotation().Inverse() * handlebar.pose.rotation),
            handlebar.mesh, MatteMaterial());
    bike.bikeSetting.bikeSteer = steering;

    ConnectWheel& wheels = bike.bikeWheels.wheels;
    // Going down the forks by their own length leads back to the wheel's centre in the model.
    wheels.AxleFront = steering.AddChild("AxleFront", Vec3::down * forks.Length());
    wheels.AxleBack = frame.AddChild("AxleBack", model.rearAxle.WheelCenter(0.0f));
    wheels.wheelFront = AddWheel(*wheels.AxleFront, "FrontWheel", model, model.frontAxle);
    wheels.wheelBack = AddWheel(*wheels.AxleBack, "RearWheel", model, model.rearAxle);
    // The controller hangs the suspension from where the wheels start, and they rest half its travel lower.
    for (SceneObject* axle : {wheels.AxleFront, wheels.AxleBack}) {
        // Raises each axle by 0.08. The shift is in the parent's space, so the front axle moves
        // along the tilted forks and not straight up.
        axle->SetLocalPosition(axle->LocalPosition() + Vec3::up * suspensionTravel / 2.0f);
    }
}

void AddBodywork(BikeControll& bike, SceneObject& frame, const CarModel& model) {
    AddMesh(frame.AddChild("Paint"), model.body.paint, PaintMaterial(palette::accent));
    AddMesh(frame.AddChild("Trim"), model.body.trim, SatinMaterial());
    AddMesh(frame.AddChild("Glass"), model.body.glass, GlassMaterial());
    for (const LampModel& lamp : model.lamps) {
        SceneObject& lens = frame.AddChild("Lens", lamp.position);
        AddMesh(lens, lamp.lens, SatinMaterial());
        // Each lamp gets a lens, but just the brake lamps get a real light, set slightly behind
        // the lens and handed to the controller.
        if (lamp.kind == LampKind::Brake) {
            auto& light = lens.AddChild("Brake Light", Vec3::back * 0.06f).Add<Light>();
            light.color = lamp.glow;
            light.intensityScale = 0.1f;
            light.range = 1.5f;
            light.hasFlare = true;
            bike.bikeLights.brakeLights.emplace_back(light);
        }
    }
    // The rider hangs from the frame, and so leans and rears with the bike.
    bike.bikeSetting.bikerMan = AddRider(frame);
}

/// The controller sets the volumes, so a fader keeps each sound in its place in the mix.
AudioSource& AddSound(SceneObject& bike, AudioClipPtr clip, float decibels) {
    // The child is named after the clip, so this has to come before the clip is moved into the
    // source.
    auto& source = bike.AddChild(clip->Name()).Add<AudioSource>();
    source.clip = std::move(clip);
    source.output = std::make_shared<MixerGroup>();
    source.output->decibels = decibels;
    return source;
}

// The loop runs from the start at zero volume, so the controller can blend the engine sounds by
// volume without starting them.
AudioSource& AddEngineSound(SceneObject& bike, sounds::RevRange range, sounds::EngineLoad load) {
    AudioSource& source = AddSound(bike, sounds::Engine(sounds::EngineType::Motorbike, range, load), -3.0f);
    source.loop = true;
    source.playOnEnable = true;
    source.volume = 0.0f;
    return source;
}

BikeSounds AddSounds(SceneObject& bike) {
    using namespace sounds;
    const BikeSounds added{.IdleEngine = AddEngineSound(bike, RevRange::Idle, EngineLoad::Off),
                           .LowEngine = AddEngineSound(bike, RevRange::Medium, EngineLoad::Off),
                           .HighEngine = AddEngineSound(bike, RevRange::High, EngineLoad::On),
                           .lowCrash = AddSound(bike, Crashes().front(), -9.0f),
                           .nitro = AddSound(bike, Wind(), -14.0f),
                           .switchGear = AddSound(bike, GearShifts().front(), -8.0f)};
    // The struct is const, but the sources it points to can still be changed.
    added.IdleEngine->pitch = 0.5f;
    added.nitro->loop = true;
    return added;
}

ParticleEmitter& AddBoostFlame(SceneObject& frame, Vec3 outlet, Color color, float size) {
    // Faces backward with a tilt of 20 degrees, and emits nothing while its rate is 0.
    ParticleEmitter& flame =
        AddExhaustFlame(frame.AddChild("Boost Flame", outlet, Quat::Euler(-20.0f, 180.0f, 0.0f)));
    flame.startColor = color;
    flame.startSize = size;
    flame.startSpeed = 2.5f;
    flame.emissionRate = 0.0f;
    return flame;
}

std::vector<HitGround> Grounds() {
    // Loose grounds use one clip for both skidding and rolling, and differ from the street in the
    // flag. The tags must match those given to the grounds and ramps of the park.
    const auto loose = [](std::string_view tag, const AudioClipPtr& sound, Color dust) {
        return HitGround{std::string(tag), true, sound, sound, dust.WithAlpha(0.3f)};
    };
    return {{std::string(bike_grounds::street), false, sounds::SkidOnAsphalt(), sounds::TyreRoll(),
             palette::white.WithAlpha(0.3f)},
            loose(bike_grounds::grass, sounds::SkidOnGrass(), Color::Hex(0xB5AE7A)),
            loose(bike_grounds::sand, sounds::SkidOnSand(), palette::sand)};
}

void BuildBike(SceneObject& root) {
    const CarModel& model = ModelOf(BodyStyle::Motorbike);
    auto& body = root.Add<RigidBody>();
    body.mass = mass;
    body.interpolate = true;
    // Minimum takes the lower friction of the two surfaces: against a ground of 0.6 the hull still
    // gets 0.1, so it slides along what it scrapes instead of catching.
    AddConvexCollider(root, model.hull).material = std::make_shared<PhysicsMaterial>(
        PhysicsMaterial{.friction = 0.1f, .frictionCombine = Combine::Minimum});

    auto& bike = root.Add<BikeControll>();
    bike.activeControl = true;
    Tune(bike, model);
    root.Add<CrashOnHardHit>();

    // It leans and rears about the rear tyre's contact.
    const Vec3 rearContact = Vec3::forward * model.rearAxle.z;
    bike.bikeSetting.MainBody = root.AddChild("MainBody", rearContact);
    // The opposite offset cancels that of MainBody, so parts in the frame can use the model's
    // coordinates unchanged while MainBody turns about the tyre's contact.
    SceneObject& frame = bike.bikeSetting.MainBody->AddChild("Frame", -rearContact);
    AddBodywork(bike, frame, model);
    AddWheelsAndSteering(bike, frame, model);

    bike.bikeSounds = AddSounds(root);
    bike.bikeSetting.hitGround = Grounds();
    // Both flames share the first exhaust, a thin cyan one within a wider one, so the model needs
    // at least one exhaust.
    bike.bikeParticles = {
        .brakeParticlePrefab = TyreDustTemplate(Ground::Grass),
        .shiftParticle1 = AddBoostFlame(frame, model.exhausts.front(), palette::accent, 0.2f),
        .shiftParticle2 = AddBoostFlame(frame, model.exhausts.front(), palette::cyan, 0.12f)};
}

}  // namespace

Template ParkBikeTemplate() {
    return {"Bike", BuildBike};
}

}  // namespace driftline
