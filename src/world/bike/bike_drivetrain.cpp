/*
 * Turns throttle, brake and wheel revs into a gear, engine revs and the torques on the wheel
 * colliders. The steps pass their results on through the bike's fields, so their order matters.
 * ShiftAutomatically needs `accel` as the rider gave it, while Brake and Drive need it after
 * LatchReverse has turned it round, or backing away would count as braking. Drive must follow
 * Brake, which would otherwise wipe out the brake torque that Drive sets at the speed limit. The
 * `motorRPM` from TurnEngine decides both the torque and the automatic shifts.
 */
#include "engine/physics/physics_wheel.h"
#include "world/bike/bike_controll.h"

namespace driftline {
namespace {

constexpr float standingSpeed = 1.0f;
constexpr float leaveReverseBelowSpeed = 5.0f;
constexpr float shiftUpFromSpeed = 10.0f;
constexpr float reverseSpeedPerRatio = 10.0f;
constexpr float limiterRpm = 5200.0f;

constexpr float boostFromSpeed = 5.0f;
constexpr float boostDrain = 10.0f;  ///< A second, for each wheel.
constexpr float boostRefill = 5.0f;
constexpr float fullBoost = 100.0f;
constexpr float boostReadyFrom = 2.0f;

constexpr float coastingBrakeTorque = 3000.0f;
constexpr float speedLimiterTorque = 2000.0f;
constexpr float torqueCarriedOver = 0.9f;

// Shares of the gap that `slip` closes in a step, for each wheel.
constexpr float burnOutRate = 0.01f;
constexpr float gripRecoveryRate = 0.02f;
constexpr float gripRecoveryRateWhileBraking = 0.002f;
constexpr float leastSlip = 0.01f;

}  // namespace

void BikeControll::ShiftUp() {
    if (currentGear >= Count(bikeSetting.gears) - 1) {
        return;
    }
    Play(bikeSounds.switchGear);
    // With manual gears the way up is reverse, neutral, first: gear 0 stands for the lower two,
    // and `NeutralGear` tells them apart.
    if (bikeSetting.automaticGear || currentGear != 0) {
        ++currentGear;
    } else {
        currentGear = NeutralGear ? 1 : 0;
        NeutralGear = !NeutralGear;
    }
    shiftDelay = Time::SinceSceneLoad() + 1.0f;
    shiftTime = 1.0f;
}

void BikeControll::ShiftDown() {
    if (currentGear <= 0 && !NeutralGear) {
        return;
    }
    Play(bikeSounds.switchGear);
    if (!bikeSetting.automaticGear && currentGear <= 1) {
        NeutralGear = currentGear == 1;
    }
    currentGear = std::max(currentGear - 1, 0);
    shiftDelay = Time::SinceSceneLoad() + 0.1f;
    shiftTime = 2.0f;
}

void BikeControll::ShiftAutomatically() {
    if (!bikeSetting.automaticGear) {
        return;
    }
    if (currentGear == 0 && accel > 0.0f) {
        // The speed test is nested so that a bike rolling at 5 or more stays in gear 0 instead of
        // falling through to the rev tests.
        if (speed < leaveReverseBelowSpeed) {
            ShiftUp();
        }
    } else if (currentGear == 1 && accel < 0.0f) {
        if (speed < standingSpeed) {
            ShiftDown();
        }
    } else if (motorRPM > bikeSetting.shiftUpRPM && accel > 0.0f && speed > shiftUpFromSpeed && !brake) {
        ShiftUp();
    } else if (motorRPM < bikeSetting.shiftDownRPM && currentGear >= 2) {
        ShiftDown();
    }
}

void BikeControll::LatchReverse() {
    // A standing bike latches when it is asked to go back: it would otherwise only ever brake.
    const bool backsAway = accel < 0.0f && !NeutralGear;
    Backward = currentGear == 0 && (Backward || speed > standingSpeed || backsAway);
    // With a reverse ratio of -10 the swap applies below speed 100; from there on `accel` keeps
    // its sign, so asking to go back brakes.
    if (Backward && speed < -reverseSpeedPerRatio * bikeSetting.gears.front()) {
        accel = -accel;
    }
}

void BikeControll::Brake(WheelComponent& wheel) {
    if (IsBraking(wheel)) {
        const float recovery = speed > standingSpeed ? gripRecoveryRateWhileBraking : gripRecoveryRate;
        slip = accel > 0.0f ? Lerp(slip, bikeSetting.slipBrake, accel * burnOutRate)
                            : Lerp(slip, 1.0f, recovery);
        wantedRPM = 0.0f;
        wheel.collider->brakeTorque = bikeSetting.brakePower;
        // `w_rotate` holds the angle last saved by a wheel that was not braking, and a braked
        // wheel is put back to it.
        wheel.rotation = w_rotate;
    } else if (!brake) {
        wheel.collider->brakeTorque = accel == 0.0f ? coastingBrakeTorque : 0.0f;
        slip = Lerp(slip, 1.0f, gripRecoveryRate);
        w_rotate = wheel.rotation;
    }
    if (IsRear(wheel)) {
        // `slip` starts at 0, so the floor keeps the division finite. At a `slip` of 3 the rear
        // tyre has a third of its stiffness left.
        const float grip = bikeSetting.stiffness / std::max(slip, leastSlip);
        wheel.collider->forwardFriction.stiffness = grip;
        wheel.collider->sidewaysFriction.stiffness = grip;
    }
}

void BikeControll::Boost(float dt) {
    shifting = speed > boostFromSpeed;
    if (shifting) {
        shifmotor = shifmotor && powerShift != 0.0f;
        powerShift = MoveToward(powerShift, 0.0f, dt * boostDrain);
    } else {
        shifmotor = shifmotor || powerShift > boostReadyFrom;
        powerShift = MoveToward(powerShift, fullBoost, dt * boostRefill);
    }
    curTorque = shifting && powerShift > 0.0f ? bikeSetting.shiftPower : bikeSetting.bikePower;
    ShowBoost(dt);
}

void BikeControll::TurnEngine() {
    float sum = 0.0f;
    float driven = 0.0f;
    for (const WheelComponent& wheel : wheels) {
        if (wheel.drive) {
            sum += DrivenRpm(wheel);
            ++driven;
        }
    }
    const float geared = std::abs(sum / std::max(driven, 1.0f) * bikeSetting.gears.at(currentGear));
    motorRPM = Lerp(motorRPM, geared, 0.05f);
    // Dropping to 5200 instead of holding 5500 makes the revs bounce at the limit. Gear 0 in
    // neutral gets there at full throttle, as it aims for 2 * 700 * 10 = 14000.
    if (motorRPM > highestRpm) {
        motorRPM = limiterRpm;
    }
}

float BikeControll::DrivenRpm(const WheelComponent& wheel) const {
    if (NeutralGear) {
        return 2.0f * accel * bikeSetting.idleRPM;
    }
    return IsBraking(wheel) && currentGear <= 1 ? accel * bikeSetting.idleRPM : wheel.collider->Rpm();
}

float BikeControll::Efficiency() const {
    const float entry = motorRPM / std::max(efficiencyTableStep, 1.0f);
    // At 1800 revs the entry is 7.2, so index 7 and an efficiency of 1.0. Exactly 5500 revs would
    // give 22, one past the end, without the clamp.
    return efficiencyTable[ClampInt(FloorToInt(entry), 0, Count(efficiencyTable) - 1)];
}

void BikeControll::Drive(const WheelComponent& wheel) const {
    if (!wheel.drive) {
        return;
    }
    PhysicsWheel& tyre = *wheel.collider;
    const float limit = currentGear > 0 ? bikeSetting.LimitForwardSpeed : bikeSetting.LimitBackwardSpeed;
    if (std::abs(tyre.Rpm()) > std::abs(wantedRPM) || IsBraking(wheel) || accel == 0.0f || NeutralGear) {
        tyre.motorTorque = 0.0f;
    } else if (speed < limit) {
        const float torque = bikeSetting.gears.at(currentGear) * curTorque * Efficiency();
        // Keeping nine tenths of the last torque builds up to ten times one step's share: 9 * 120
        // * 1.0 = 1080 in first gear tends towards 10800. The negative reverse ratio turns the
        // torque backwards.
        tyre.motorTorque = torque + torqueCarriedOver * tyre.motorTorque;
    } else {
        tyre.motorTorque = 0.0f;
        tyre.brakeTorque = speedLimiterTorque;
    }
}

}  // namespace driftline
