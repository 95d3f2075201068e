/*
 * Runs a motorbike in two rhythms. The physics step measures speed, reads input, works out gears
 * and engine, and steps and drives the wheels; the frame handles gear keys and poses the visible
 * body, which leans and lifts without the rigid body doing so. A crash switches the balancing, the
 * wheel physics and the posing off together, and leaves the bike to tumble as an ordinary body.
 */
#include "world/bike/bike_controll.h"

#include "engine/input/input.h"
#include "engine/input/named_axes.h"
#include "engine/physics/physics_wheel.h"
#include "engine/physics/rigid_body.h"

namespace driftline {
namespace {

constexpr float keySteerPerStep = 0.1f;
constexpr float touchSteerPerStep = 0.07f;
constexpr float steerEasing = 10.0f;
constexpr float leanEasing = 5.0f;
// From this speed on the lean is complete; at 50 it is half.
constexpr float fullLeanSpeed = 100.0f;
constexpr float wheelieReferenceSpeed = 10.0f;
constexpr float wheelieDropFactor = 2.6f;
// One turn a minute is 360 degrees in 60 seconds.
constexpr float degreesPerSecondPerRpm = 6.0f;
constexpr float negligibleRoll = 0.05f;

constexpr float groundedAngularDrag = 10.0f;
constexpr float airborneAngularDrag = 1.0f;
constexpr Vec3 airborneCentreOfMass{0.0f, 0.2f, 0.0f};
constexpr float airborneDownforce = 10000.0f;  ///< Newtons, for each wheel.

}  // namespace

BikeControll::WheelComponent BikeControll::SetWheelComponent(SceneObject& wheel, SceneObject& axle,
                                                             bool drive, float maxSteer, float /*pos_y*/) {
    const Vec3 hub = Object().PointToLocal(wheel.Position());
    // The physics wheel sits on a child of the bike and not on the visible wheel, which spins. Its
    // x is zeroed to keep it on the centre line, where it cannot pull the bike to one side.
    SceneObject& holder = Object().AddChild(wheel.Name() + "WheelCollider", hub.WithX(0.0f));
    return {.wheel = wheel,
            .axle = axle,
            .collider = holder.Add<PhysicsWheel>([this](PhysicsWheel& added) { TuneWheel(added); }),
            .startPos = axle.LocalPosition(),
            .maxSteer = maxSteer,
            .drive = drive,
            .pos_y = hub.y};
}

void BikeControll::OnCreate() {
    if (bikeSetting.automaticGear) {
        NeutralGear = false;
    }
    myRigidbody = Get<RigidBody>();
    if (bikeSetting.bikeSteer) {
        // Kept as the resting pose: OnFrame applies the steering angle to it afresh each time, so
        // turns do not pile up.
        SteerRotation = bikeSetting.bikeSteer->LocalRotation();
    }
    const ConnectWheel& parts = bikeWheels.wheels;
    // The front wheel must come first, since front() and back() are used to tell the two apart.
    wheels = {SetWheelComponent(*parts.wheelFront, *parts.AxleFront, false, bikeSetting.maxSteerAngle, 0.0f),
              SetWheelComponent(*parts.wheelBack, *parts.AxleBack, true, 0.0f, 0.0f)};
}

void BikeControll::OnFrame() {
    const float dt = Time::Delta();
    ReadGearKeys();
    steer2 = LerpAngle(steer2, -steer * bikeSetting.maxSteerAngle, dt * steerEasing);
    // A steer2 of -30 with a maxTurn of 1.5 at speed 50 gives -30 * 1.5 * 0.5 = -22.5 degrees.
    const float lean = steer2 * bikeSetting.maxTurn * Clamp01(speed / fullLeanSpeed);
    MotorRotation = LerpAngle(MotorRotation, lean, dt * leanEasing);
    if (bikeSetting.bikeSteer) {
        bikeSetting.bikeSteer->SetLocalRotation(SteerRotation *
                                                Quat::Yaw(wheels.front().collider->steerAngle));
    }
    if (crash) {
        bikeSetting.MainBody->SetLocalRotation(Quat::identity);
        Wheelie = 0.0f;
    } else {
        PoseBody(dt);
    }
}

void BikeControll::OnPhysicsStep() {
    // Measured first, because the steering limit further down depends on it.
    speed = myRigidbody->velocity.Length() * speedPerMetrePerSecond;
    // Sets the centre of mass anew in each step, which also ends the airborne one that
    // HangInTheAir may have set in the step before.
    BalanceBody();
    ReadInput();
    LightBrakes();
    ShiftAutomatically();
    LatchReverse();
    // Closes a tenth of the gap in each step: 10% of the target after one, 19% after two.
    wantedRPM = Lerp(wantedRPM, accel * highestRpm, 0.1f);
    for (WheelComponent& wheel : wheels) {
        StepWheel(wheel);
    }
    TurnEngine();
    // Narrows the steering as speed grows. With a maxSteerAngle of 30, the full angle is there up
    // to speed 30, and at 90 the divisor is 3, leaving 10 degrees. A maxSteerAngle of 0 spoils
    // this division, so the loop below then uses 0 and not the quotient.
    const float steerDivisor = Clamp(speed / bikeSetting.maxSteerAngle, 1.0f, bikeSetting.maxSteerAngle);
    for (const WheelComponent& wheel : wheels) {
        Drive(wheel);
        wheel.collider->steerAngle =
            bikeSetting.maxSteerAngle > 0.0f ? steer * wheel.maxSteer / steerDivisor : 0.0f;
    }
    SoundEngine();
}

void BikeControll::OnContactBegin(const Collision& /*collision*/) {
    Play(bikeSounds.lowCrash);
}

void BikeControll::TuneWheel(PhysicsWheel& wheel) const {
    wheel.suspensionDistance = bikeWheels.setting.Distance;
    wheel.suspensionSpring.spring = bikeSetting.springs;
    wheel.suspensionSpring.damper = bikeSetting.dampers;
    wheel.radius = bikeWheels.setting.Radius;
    wheel.mass = bikeWheels.setting.Weight;
    // Forward grip peaks at a slip of 0.4, twice the sideways figure, and falls off further once
    // the tyre slides.
    wheel.forwardFriction = {.extremumSlip = 0.4f,
                             .asymptoteSlip = 0.8f,
                             .asymptoteValue = 0.5f,
                             .stiffness = bikeSetting.stiffness};
    wheel.sidewaysFriction = {.extremumSlip = 0.2f,
                              .asymptoteSlip = 0.5f,
                              .asymptoteValue = 0.75f,
                              .stiffness = bikeSetting.stiffness};
}

// Called from the frame and not the physics step: a key press is reported for one frame, which may
// hold no physics step or several.
void BikeControll::ReadGearKeys() {
    if (!activeControl || bikeSetting.automaticGear) {
        return;
    }
    if (Input().Keyboard().WasPressed(Key::PageUp)) {
        ShiftUp();
    }
    if (Input().Keyboard().WasPressed(Key::PageDown)) {
        ShiftDown();
    }
}

void BikeControll::ReadInput() {
    if (activeControl && controlMode == ControlModee::touch) {
        // Forward wins when both are pressed. Brake and shift are not written in this mode.
        accel = accelFwd != 0.0f ? accelFwd : accelBack;
        steer = MoveToward(steer, steerAmount, touchSteerPerStep);
        return;
    }
    const bool ridden = activeControl && !crash;
    const KeyboardState& keyboard = Input().Keyboard();
    // Keys take 10 steps from straight to full steering, touch about 15. Without a rider, or after
    // a crash, the steering drops to zero at once.
    steer = ridden ? MoveToward(steer, Axes().Value("Horizontal"), keySteerPerStep) : 0.0f;
    // The sign is turned round, so pushing the axis forward makes accel negative.
    accel = ridden ? -Axes().Value("Vertical") : 0.0f;
    brake = ridden && Axes().IsHeld("Jump");
    shift = ridden && (keyboard.IsHeld(Key::LeftShift) || keyboard.IsHeld(Key::RightShift));
}

void BikeControll::PoseBody(float dt) {
    const float worldRoll = Object().EulerAngles().z;
    // A bike lying more than 90 degrees over is levelled towards 180, not rolled all the way back.
    // At a roll of 200 the correction is -20 degrees.
    flipRotate = worldRoll > 90.0f && worldRoll < 270.0f ? 180.0f : 0.0f;
    Wheelie = Clamp(Wheelie, 0.0f, bikeSetting.maxWheelie);
    if (shifting) {
        // Rises more slowly at speed: at 20 it climbs at half of speedWheelie, at 10 at the full
        // rate. The lower bound of 1 avoids dividing by zero at a standstill.
        Wheelie += bikeSetting.speedWheelie * dt * wheelieReferenceSpeed / std::max(speed, 1.0f);
    } else {
        Wheelie = MoveToward(Wheelie, 0.0f, bikeSetting.speedWheelie * wheelieDropFactor * dt);
    }

    const float strayRoll = DeltaAngle(Object().LocalEulerAngles().z, flipRotate);
    deltaRotation1 = Quat::Euler(0.0f, 0.0f, strayRoll);
    // The stray roll is in here too, so the visible body looks level at once, while the rigid body
    // is turned back separately below.
    deltaRotation2 = Quat::Euler(-Wheelie, 0.0f, MotorRotation + strayRoll);
    if (std::abs(strayRoll) > negligibleRoll) {
        myRigidbody->MoveRotation(myRigidbody->Rotation() * deltaRotation1);
    }
    bikeSetting.MainBody->SetLocalRotation(deltaRotation2);
}

void BikeControll::BalanceBody() const {
    // Roll is frozen while riding, since two wheels in line would not stay up by themselves; a
    // crash frees it.
    myRigidbody->frozenRotation = {.z = !crash};
    myRigidbody->SetCenterOfMass(crash ? Vec3::zero : bikeSetting.shiftCentre);
}

void BikeControll::StepWheel(WheelComponent& wheel) {
    const float dt = Time::Delta();
    // Exactly one of the two is on: the physics wheel while riding, the visible wheel's own
    // collider, if it has one, after a crash.
    wheel.collider->SetEnabled(!crash);
    if (auto* tyre = wheel.wheel->Get<Collider>()) {
        tyre->SetEnabled(crash);
    }
    Brake(wheel);
    Boost(dt);
    // At 100 rpm and a step of 0.02 s the wheel turns 100 * 6 * 0.02 = 12 degrees. Wrapping at 360
    // keeps the number small.
    wheel.rotation = Repeat(wheel.rotation + dt * wheel.collider->Rpm() * degreesPerSecondPerRpm, 360.0f);
    wheel.wheel->SetLocalRotation(Quat::Euler(wheel.rotation, 0.0f, 0.0f));

    // In a wheelie the front wheel counts as off the ground even if its collider still touches,
    // because the lift is only in the visible body. The rear wheel is stepped second, so its
    // answer overwrites the front one's.
    grounded = wheel.collider->IsGrounded() && (IsRear(wheel) || Wheelie == 0.0f);
    if (grounded) {
        FollowGround(wheel);
    } else {
        HangInTheAir(wheel);
    }
}

void BikeControll::FollowGround(const WheelComponent& wheel) {
    // Can be dereferenced only because StepWheel calls this for a wheel with ground contact.
    const WheelHit& hit = *wheel.collider->GroundHit();
    StirUpGround(wheel, hit);
    // The gap below the tyre, negative when it has sunk in. A hub 0.40 above the ground with a
    // radius of 0.35 gives 0.05, and the axle goes down by that much, within the suspension travel
    // either side of its start.
    const float clearance = Dot(wheel.wheel->Position() - hit.point, Object().Up()) - wheel.collider->radius;
    const float travel = bikeWheels.setting.Distance;
    const Vec3 axle = wheel.axle->LocalPosition();
    const float height = Clamp(axle.y - clearance, wheel.startPos.y - travel, wheel.startPos.y + travel);
    wheel.axle->SetLocalPosition(axle.WithY(height));
    myRigidbody->angularDrag = crash ? 0.0f : groundedAngularDrag;
}

void BikeControll::HangInTheAir(const WheelComponent& wheel) {
    SettleDust(wheel);
    wheel.axle->SetLocalPosition(
        wheel.axle->LocalPosition().WithY(wheel.startPos.y - bikeWheels.setting.Distance));
    // Asks the colliders and not grounded, so a wheelie with the rear wheel down does not count as
    // a jump. With both wheels up this runs once for each, which makes 20000 newtons in a step.
    if (!wheels.front().collider->IsGrounded() && !wheels.back().collider->IsGrounded()) {
        myRigidbody->SetCenterOfMass(airborneCentreOfMass);
        myRigidbody->angularDrag = airborneAngularDrag;
        myRigidbody->AddForce(Vec3::down * airborneDownforce);
    }
}

}  // namespace driftline
