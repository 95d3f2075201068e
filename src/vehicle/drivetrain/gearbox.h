#pragma once

#include <vector>

#include "vehicle/drivetrain/torque_stage.h"

namespace driftline {

/// Multiplies the torque by the ratio of its gear, and shares it equally among the differentials.
class VKTA_Gearbox : public TorqueStage {
public:
    /// What ShiftTo takes besides the index of a forward gear.
    static constexpr int reverseGear = -1;
    static constexpr int neutralGear = -2;

    bool overrideGear = false;  ///< The gear is written from outside, so the box does not shift by itself.
    std::vector<float> gearRatios{4.35f, 2.5f, 1.66f, 1.23f, 1.0f, 0.85f};
    std::vector<float> gearRPMs;
    int currentGear = 0;     ///< 0 is first gear, and serves reverse and neutral too.
    float gearInput = 0.0f;  ///< 1 with a gear in, 0 in neutral.
    bool reverseGearEngaged = false;
    bool neutralGearEngaged = false;

    float shiftingTime = 0.2f;  ///< Seconds.
    bool shiftingNow = false;
    bool dontShiftTimer = true;    ///< Keep a pause between automatic shifts.
    float lastTimeShifted = 0.0f;  ///< Seconds left of that pause.

    bool automaticTransmission = true;
    std::vector<float> targetSpeeds;  ///< The km/h at which each gear shifts up.
    float shiftThreshold = 0.8f;      ///< Scales those speeds.
    float shiftUpRPM = 5500.0f;
    float shiftDownRPM = 2750.0f;

    float receivedTorqueAsNM = 0.0f;

    void ReceiveOutput(const VKTA_Output& received) { receivedTorqueAsNM = received.NM; }

    void ShiftUp();
    void ShiftDown();
    void ShiftToGear(int gear);
    void ShiftReverse();
    /// At once, unlike the others.
    void ShiftToN();
    /// Passes through neutral for `shiftingTime`. Of shifts that overlap, the last to finish wins.
    Routine ShiftTo(int gear);
    /// A gear outside the table is clamped into it.
    void OverrideGear(int targetGear, bool targetReverseGear);

    /// Installs the stock ratios for 1 to 8 gears, and zeros for more.
    void InitGears(int totalGears);
    /// 0 for a box without ratios.
    float CurrentRatio() const;
    /// The speed of the output shaft in each gear, at the engine's maximum.
    const std::vector<float>& GearRPMs();
    const std::vector<float>& FindTargetSpeed();
    /// The lowest gear that would not yet shift up at this speed; 0 when there is none.
    int FindEligibleGear();

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void ShiftAutomatically();
    bool WantsHigherGear();
    bool WantsLowerGear();
    void DriveListeners();
    void LeaveReverseAndNeutral();
    int ClampedGear(int gear) const;
};

}  // namespace driftline
