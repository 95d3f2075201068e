#pragma once

#include "content/cars/car_builder.h"
#include "content/cars/cars.h"
#include "content/cars/grounds.h"
#include "content/content.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "support/world_test.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/axle.h"

namespace driftline {

/// The shipped cars on a wide, level ground, driven with real keys.
class CarTest : public WorldTest {
protected:
    struct Setup {
        std::string_view car = "Target";
        int preset = presets::stable;
        Ground ground = Ground::Asphalt;
        /// Adjusts the car before it wakes.
        Template::Builder configure{};
    };

    /// Starts a new run with the player's car at rest at the origin, facing +z. It may be called again for
    /// the next case of a table.
    void Start() { Start(Setup{}); }

    void Start(const Setup& setup) {
        StartWithoutCar(setup.preset, setup.ground);
        car = SpawnCar(setup.car, {}, setup.configure);
        RunSeconds(0.5f);
    }

    void StartWithoutCar(int preset = presets::stable, Ground surface = Ground::Asphalt) {
        Restart();
        RegisterContent();
        BuildAndWake([&] {
            AddDrivingSystems(preset);
            ground = AddBoxCollider(SceneObject::Create("Ground"), {4000, 2, 4000}, {0, -1, 0});
            ground->material = SurfaceOf(surface);
        });
    }

    /// With its wheels at the given place. Like every new car it becomes the player's.
    static VKTA_CarController& SpawnCar(std::string_view name, const Pose& onGround = {},
                                        const Template::Builder& configure = {}) {
        const Pose pose{onGround.ToWorld(Vec3::up * RideHeight(CarDesignNamed(name))), onGround.rotation};
        return *CarTemplate(name).Spawn({.worldPose = pose}, configure)->Get<VKTA_CarController>();
    }

    static void Hold(Key key) { Input().Feed(KeyEvent{key, true}); }
    static void Release(Key key) { Input().Feed(KeyEvent{key, false}); }

    void HoldFor(Key key, float seconds) {
        Hold(key);
        RunSeconds(seconds);
        Release(key);
    }

    void Tap(Key key) {
        Hold(key);
        Release(key);
        RunFrames(3);
    }

    /// Leaves the throttle pressed, and gives the seconds that it took.
    float AccelerateTo(float kmh) {
        const float start = Time::Now();
        Hold(Key::W);
        EXPECT_TRUE(RunUntil([&] { return car->physicalSpeed >= kmh; }, 60.0f)) << "never reached " << kmh;
        return Time::Now() - start;
    }

    Vec3 Position() const { return car->Object().Position(); }
    /// Degrees to the right of +z, in -180..180.
    float Heading() const { return DeltaAngle(0.0f, car->Object().EulerAngles().y); }
    /// In km/h, whichever way the car is going.
    float GroundSpeed() const { return car->Rigid().velocity.Length() * kmhPerMetrePerSecond; }

    /// Degrees from where the car points to where it goes; negative while the tail is out in a right turn.
    float SlideAngle() const {
        const Vec3 velocity = car->Rigid().LocalVelocity();
        return std::atan2(velocity.x, velocity.z) * radiansToDegrees;
    }

    VKTA_WheelCollider& FrontLeft() const { return *car->FrontAxle()->leftWheelCollider; }
    VKTA_WheelCollider& FrontRight() const { return *car->FrontAxle()->rightWheelCollider; }
    VKTA_WheelCollider& RearLeft() const { return *car->RearAxle()->leftWheelCollider; }
    VKTA_WheelCollider& RearRight() const { return *car->RearAxle()->rightWheelCollider; }

    Ref<VKTA_CarController> car;
    Ref<BoxCollider> ground;
};

}  // namespace driftline
