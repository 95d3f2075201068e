#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace driftline {

class Label;
class VKTA_CarController;
class VKTA_WheelCollider;

/// Shows the live figures of the player's car. A label that is not set is left out; without a car they all
/// keep their last texts.
class VKTA_Telemetry : public Component {
public:
    struct WheelInfo {
        Ref<Label> wheelName;
        Ref<Label> RPM_Wheel;
        Ref<Label> Torque_Wheel;
        Ref<Label> Brake_Wheel;
        Ref<Label> Force_Wheel;
        Ref<Label> Angle_Wheel;
        Ref<Label> Sideways_Wheel;
        Ref<Label> Forward_Wheel;
        Ref<Label> GroundHit_Wheel;

        void Show(const VKTA_WheelCollider& wheel) const;
    };

    Ref<VKTA_CarController> carController;
    std::vector<WheelInfo> wheelInfos;

    Ref<Label> ABS;
    Ref<Label> ESP;
    Ref<Label> TCS;
    Ref<Label> wheelSpeed;
    Ref<Label> physicalSpeed;
    Ref<Label> engineRPM;
    Ref<Label> gear;
    Ref<Label> finalTorque;
    Ref<Label> controllable;

    Ref<Label> throttle_P;
    Ref<Label> steer_P;
    Ref<Label> brake_P;
    Ref<Label> handbrake_P;
    Ref<Label> clutch_P;

    Ref<Label> throttle_V;
    Ref<Label> steer_V;
    Ref<Label> brake_V;
    Ref<Label> handbrake_V;
    Ref<Label> clutch_V;

private:
    void OnFrame() override;

    void ShowWheels(const VKTA_CarController& car) const;
    void ShowAids(const VKTA_CarController& car) const;
    void ShowDrivetrain(const VKTA_CarController& car) const;
    void ShowInputs(const VKTA_CarController& car) const;
};

}  // namespace driftline
