/*
 * Assembles a complete car for the traffic from a variant number: chassis, wheels, bodywork, lamps
 * at night, and the driver that steers it. The bodywork exists twice, as detailed meshes for close
 * by and as one rough mesh for farther off, and the camera's distance picks between them. Meshes
 * are shared by name among cars that look alike. Sizes come from the CarModel, so the collider,
 * the rough form and the driver's braking distance follow the style.
 */
#include "content/places/city/traffic_car.h"

#include <fmt/core.h>

#include "content/cars/models/car_model.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/lens_flare.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "traffic/roadwise/traffic_system.h"

namespace driftline {

namespace {

using Roadwise::VehicleAI;
using Roadwise::WheelDrive;

constexpr BodyStyle styles[] = {BodyStyle::Hatchback, BodyStyle::Coupe, BodyStyle::Van, BodyStyle::Muscle};
constexpr Color paints[] = {palette::yellow, palette::white, palette::blue,   palette::red,   palette::teal,
                            palette::steel,  palette::green, palette::orange, palette::purple};
constexpr float cruisingSpeeds[] = {38.0f, 42.0f, 34.0f};

/// Metres from the camera at which the rough form takes over.
constexpr float fineRange = 32.0f;
constexpr float roughRange = 220.0f;
constexpr float groundClearance = 0.25f;
/// Metres that a car leaves before its bumper when it stops for something.
constexpr float stoppingGap = 4.0f;

// Lenses and AddNightLights both ask this, so the lamps that look lit are the ones that get a
// glare.
bool IsShown(const LampModel& lamp) {
    return lamp.kind == LampKind::LowBeam || lamp.kind == LampKind::Tail || lamp.kind == LampKind::Brake;
}

/// Two boxes and four stubs of wheels, sized after the real body.
Mesh RoughForm(BodyStyle style, Color paint) {
    const CarModel& model = ModelOf(style);
    const Bounds body = model.bounds;
    const Bounds glass = WholeBodyOf(style).glass->bounds;
    const float waist = glass.Low().y;
    // The bounds take in whatever juts out at the sides, so the width is capped at the track plus
    // 0.25 m.
    const Vec2 plan{std::min(body.Size().x, 2.0f * model.frontAxle.halfTrack + 0.25f), body.Size().z};
    const Vec2 cabin{glass.Size().x, glass.Size().z};
    const Vec2 roof{cabin.x * 0.78f, cabin.y * 0.55f};
    MeshBuilder form;
    // Fills the height between the ground clearance and the lower edge of the glass. With that
    // edge at 0.9 m the box is 0.65 m high and centred at 0.575 m.
    form.Add(shapes::TaperedBox(plan, Scaled(plan, {0.96f, 0.93f}), waist - groundClearance), paint,
             body.center.WithY((waist + groundClearance) * 0.5f));
    form.Add(shapes::TaperedBox(cabin, roof, glass.Size().y), palette::glass, glass.center);
    form.Add(shapes::Box({roof.x, 0.06f, roof.y}), paint, glass.center.WithY(glass.High().y));
    for (const AxleModel& axle : {model.frontAxle, model.rearAxle}) {
        form.AddPair(shapes::Cylinder(axle.wheelRadius, axle.wheelWidth + 0.06f, 6), palette::rubber,
                     axle.WheelCenter(1.0f), Quat::Euler(0, 0, 90));
    }
    return form.Build();
}

Mesh Lenses(BodyStyle style, bool lit) {
    MeshBuilder lenses;
    for (const LampModel& lamp : ModelOf(style).lamps) {
        // A copy, because the recolouring below must not reach the model's own lens.
        Mesh lens = *lamp.lens;
        if (lit && IsShown(lamp)) {
            lens.colors.assign(lens.vertices.size(), lamp.glow);
        }
        lenses.Add(lens, Color::white * (lit && !IsShown(lamp) ? 0.4f : 1.0f), lamp.position);
    }
    return lenses.Build();
}

void AddBody(SceneObject& car, BodyStyle style, int paintIndex, bool night) {
    const Bodywork& body = WholeBodyOf(style);
    const Color paint = paints[paintIndex];
    const int styleIndex = static_cast<int>(style);
    // The name has to hold whatever the mesh depends on. The lenses change with the night but not
    // with the paint; the rough form below does the opposite.
    const MeshPtr lenses = Assets::Shared<Mesh>(fmt::format("TrafficLenses {} {}", styleIndex, night),
                                                [=] { return Lenses(style, night); });
    const MeshPtr rough = Assets::Shared<Mesh>(fmt::format("TrafficRough {} {}", styleIndex, paintIndex),
                                               [=] { return RoughForm(style, paint); });
    // The first pair is spelled out because the type of the list is deduced from it; the bare
    // braces after it could not supply one.
    for (const auto& [mesh, material] : {std::pair{body.paint, PaintMaterial(paint)},
                                         {body.trim, MatteMaterial()},
                                         {body.glass, PaintMaterial(palette::glass)},
                                         {lenses, night ? UnlitMaterial() : MatteMaterial()}}) {
        AddMesh(car, mesh, material).visibleTo = fineRange;
    }
    MeshRenderer& far = AddMesh(car, rough, MatteMaterial());
    // Starts exactly where the detailed meshes end, so the car is neither missing nor drawn twice
    // at the change.
    far.visibleFrom = fineRange;
    far.visibleTo = roughRange;

    const MeshPtr shade = Assets::Shared<Mesh>("TrafficShade", [] { return shapes::Plane({2.7f, 5.3f}); });
    AddMesh(car.AddChild("Shade", Vec3::up * 0.04f), shade, ContactShadowMaterial()).visibleTo =
        2.0f * fineRange;
}

void AddNightLights(SceneObject& car, const CarModel& model) {
    for (const LampModel& lamp : model.lamps) {
        if (IsShown(lamp)) {
            LensFlare& glare =
                car.AddChild("Glare", lamp.position, Quat::Yaw(lamp.facesForward ? 0.0f : 180.0f))
                    .Add<LensFlare>();
            glare.color = lamp.glow;
            glare.size = lamp.facesForward ? 1.8f : 0.9f;
            glare.facesForward = true;
            // Reaches as far as the rough form, which has no lenses of its own, so that distant
            // cars still show their lights.
            glare.visibleTo = roughRange;
        }
    }
    const MeshPtr beam = Assets::Shared<Mesh>("TrafficBeam", [] { return shapes::Plane({6.0f, 13.0f}); });
    // The pool is 13 m long, so centred 5.5 m ahead of the nose it runs from 1 m under the car to
    // 12 m in front. At 0.15 m it also clears the pavements, which are 0.12 m high.
    SceneObject& pool = car.AddChild("Beam", {0.0f, 0.15f, model.bounds.High().z + 5.5f});
    AddMesh(pool, beam, LightPoolMaterial(palette::lampLight.WithAlpha(0.3f))).visibleTo = 3.0f * fineRange;
}

void AddWheels(SceneObject& car, const CarModel& model) {
    for (const AxleModel& axle : {model.frontAxle, model.rearAxle}) {
        for (const float side : {-1.0f, 1.0f}) {
            PhysicsWheel& wheel = car.AddChild("Wheel").Add<PhysicsWheel>();
            wheel.radius = axle.wheelRadius;
            wheel.suspensionDistance = 0.2f;
            wheel.forceAppPointDistance = 0.2f;
            // Only the rear wheels brake, and they lock: it takes this much grip to stop within the gap.
            wheel.forwardFriction.stiffness = 3.0f;
            wheel.sidewaysFriction.stiffness = 1.5f;
            // The wheel hangs below its object by the rest length, so the object is raised by as
            // much to bring the wheel to its place in the model.
            wheel.Object().SetLocalPosition(axle.WheelCenter(side) + Vec3::up * wheel.RestLength());
            const MeshPtr mesh = WheelMesh(WheelStyle::Steel, axle.wheelRadius, axle.wheelWidth);
            AddMesh(wheel.Object().AddChild("Shape"), mesh, MatteMaterial()).visibleTo = fineRange;
        }
    }
}

void AddChassis(SceneObject& car, const Bounds& body) {
    // The box starts at the ground clearance of 0.25 m and so passes over kerbs, which are 0.12 m
    // high.
    const Bounds box = Bounds::Between(body.Low().WithY(groundClearance), body.High());
    // Drivers see nothing beside them: two that touch must slide apart, or one drags the other off its route.
    AddBoxCollider(car, box.Size(), box.center).material = std::make_shared<PhysicsMaterial>(
        PhysicsMaterial{.friction = 0.0f, .frictionCombine = Combine::Minimum});
    RigidBody& chassis = car.Add<RigidBody>();
    chassis.mass = 1300.0f;
    chassis.angularDrag = 0.5f;
    chassis.interpolate = true;
    // A low centre of mass helps to keep the car from tipping over in turns.
    chassis.SetCenterOfMass(Vec3::up * 0.35f);
}

}  // namespace

VehicleAI& AddTrafficCar(Roadwise::TrafficSystem& system, const Pose& pose, int variant, TimeOfDay time) {
    // Style, paint and speed take the same number by 4, 9 and 3, so 36 variants in a row differ in
    // style or paint. As 3 divides 9, a paint always comes with the same speed. Variant 13 is a
    // teal coupe at 42. The variant must not be negative.
    const BodyStyle style = styles[variant % Count(styles)];
    const CarModel& model = ModelOf(style);
    SceneObject& car = SceneObject::Create("TrafficCar", pose);
    car.SetTag(Roadwise::autonomousVehicle);
    car.SetLayer(Layers::Named(Roadwise::autonomousVehicle));
    AddChassis(car, model.bounds);
    AddWheels(car, model);
    AddBody(car, style, variant % Count(paints), time == TimeOfDay::Night);
    if (time == TimeOfDay::Night) {
        AddNightLights(car, model);
    }

    WheelDrive& drive = car.Add<WheelDrive>();
    drive.maxSpeed = cruisingSpeeds[variant % Count(cruisingSpeeds)];
    drive.maxTorque = 650.0f;
    drive.maxAngle = 48.0f;
    drive.steeringLerp = 8.0f;
    drive.steeringSpeedMax = 22.0f;

    // The rays start in the middle of the car, so that their fan is as wide as the car where it must stop.
    VehicleAI& driver = car.Add<VehicleAI>();
    driver.trafficSystem = system;
    driver.waypointThresh = 4.5f;
    driver.raycastAnchor = car.AddChild("RayAnchor", Vec3::up * 0.6f);
    driver.raySpacing = 3;
    // Measured from the middle of the car, where the rays start, so the length up to the bumper is
    // added to the gap. With the bumper at 2.2 m the car brakes hard for anything nearer than 6.2
    // m. It sees 8.2 m ahead and slows down from there, so whatever the rays meet makes it at
    // least slow down.
    driver.emergencyBrakeThresh = model.bounds.High().z + stoppingGap;
    driver.slowDownThresh = driver.raycastLength = driver.emergencyBrakeThresh + 2.0f;
    return driver;
}

}  // namespace driftline
