#pragma once

#include "engine/physics/contacts.h"
#include "world/bike/bike_parts.h"

namespace driftline {

class PhysicsWheel;
class RigidBody;
struct WheelHit;

/// A whole motorbike on one rigid body, apart from the car simulation. It makes its own two physics wheels.
/// bike_controll.cpp rides it, bike_drivetrain.cpp drives it, and bike_effects.cpp shows and sounds it.
class BikeControll : public Component, public ContactListener {
public:
    /// `simple` takes a negative "Vertical" axis for throttle; see InvertedAxis.
    enum class ControlModee { simple = 1, touch = 2 };

    struct WheelComponent {
        Ref<SceneObject> wheel;
        Ref<SceneObject> axle;
        Ref<PhysicsWheel> collider;
        Vec3 startPos{};
        float rotation = 0.0f;
        float maxSteer = 0.0f;
        bool drive = false;
        float pos_y = 0.0f;
    };

    static constexpr float speedPerMetrePerSecond = 2.7f;

    ControlModee controlMode = ControlModee::simple;
    bool activeControl = false;
    BikeWheels bikeWheels;
    BikeLights bikeLights;
    BikeSounds bikeSounds;
    BikeParticles bikeParticles;
    std::array<Ref<SceneObject>, 4>
        Particle;  ///< Each wheel's dust and tyre sound, made when it first touches.
    BikeSetting bikeSetting;

    Quat SteerRotation;
    bool grounded = true;
    float MotorRotation = 0.0f;  ///< Degrees of lean; positive is to the left.
    bool crash = false;
    float steer = 0.0f;
    bool brake = false;
    float slip = 0.0f;      ///< Divides the rear grip.
    bool Backward = false;  ///< Throttle and brake have changed places.
    float steer2 = 0.0f;
    float accel = 0.0f;  ///< Positive is throttle, negative brakes.
    bool shifmotor = false;
    float curTorque = 100.0f;
    float powerShift = 100.0f;  ///< The boost's reserve, 0 to 100.
    bool shift = false;
    float flipRotate = 0.0f;
    float speed = 0.0f;
    std::array<float, 22> efficiencyTable = {0.6f,  0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f,
                                             1.0f,  0.95f, 0.8f, 0.7f,  0.6f, 0.5f,  0.45f, 0.4f,
                                             0.36f, 0.33f, 0.3f, 0.2f,  0.1f, 0.05f};
    float efficiencyTableStep = 250.0f;  ///< The revs that one entry covers.
    float shiftDelay = 0.0f;
    float Pitch = 0.0f;
    float PitchDelay = 0.0f;
    float shiftTime = 0.0f;
    int currentGear = 0;  ///< 0 is reverse, or neutral with `NeutralGear`.
    bool NeutralGear = true;
    float motorRPM = 0.0f;
    float wantedRPM = 0.0f;
    float w_rotate = 0.0f;
    Ref<RigidBody> myRigidbody;
    bool shifting = false;  ///< The boost phase, which also lifts the front.
    float Wheelie = 0.0f;
    Quat deltaRotation1;
    Quat deltaRotation2;

    // Written by on-screen controls; `accelBack` is negative.
    float accelFwd = 0.0f;
    float accelBack = 0.0f;
    float steerAmount = 0.0f;

    std::array<WheelComponent, 2> wheels;  ///< Front, then rear.

    void ShiftUp();
    void ShiftDown();
    WheelComponent SetWheelComponent(SceneObject& wheel, SceneObject& axle, bool drive, float maxSteer,
                                     float pos_y);

private:
    static constexpr float highestRpm = 5500.0f;

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Collision& collision) override;

    void TuneWheel(PhysicsWheel& wheel) const;
    void ReadGearKeys();
    void ReadInput();
    void PoseBody(float dt);
    void BalanceBody() const;
    void StepWheel(WheelComponent& wheel);
    void FollowGround(const WheelComponent& wheel);
    void HangInTheAir(const WheelComponent& wheel);
    bool IsRear(const WheelComponent& wheel) const { return &wheel == &wheels.back(); }
    bool IsBraking(const WheelComponent& wheel) const { return accel < 0.0f || (brake && IsRear(wheel)); }

    void ShiftAutomatically();
    void LatchReverse();
    void Brake(WheelComponent& wheel);
    void Boost(float dt);
    void TurnEngine();
    float DrivenRpm(const WheelComponent& wheel) const;
    float Efficiency() const;
    void Drive(const WheelComponent& wheel) const;

    void LightBrakes() const;
    void ShowBoost(float dt) const;
    void SoundEngine();
    void StirUpGround(const WheelComponent& wheel, const WheelHit& hit);
    void SettleDust(const WheelComponent& wheel);
    SceneObject* DustOf(const WheelComponent& wheel);
    static void Play(AudioSource* source);
};

}  // namespace driftline
