#pragma once

#include "engine/net/client/network_view.h"

namespace driftline {

class Camera;
class VKTA_CarController;
class WorldText;

/// Streams a car's driving state from its owner, drives every copy by it, and floats the owner's nickname
/// above the copy. A scene with such copies clears the scene manager's `registerLastVehicleAsPlayer`.
class VKTA_NetplaySync : public NetworkComponent, public StateStreamer {
public:
    bool isMine = false;

    // As last received.
    Vec3 correctPlayerPos;
    Quat correctPlayerRot;
    Vec3 currentVelocity;
    float updateTime = 0.0f;  ///< Game time.
    float gasInput = 0.0f;
    float brakeInput = 0.0f;
    float steerInput = 0.0f;
    float handbrakeInput = 0.0f;
    float boostInput = 0.0f;
    float clutchInput = 0.0f;
    float engineRPM = 0.0f;
    int gear = 0;
    int direction = 1;  ///< Anything but 1 is reverse.
    float differentialOutputLeft = 0.0f;
    float differentialOutputRight = 0.0f;
    bool changingGear = false;
    bool engineStarting = false;
    bool engineRunning = false;
    bool lowBeamHeadLightsOn = false;
    bool highBeamHeadLightsOn = false;
    bool indicatorsLeft = false;
    bool indicatorsRight = false;
    bool indicatorsAll = false;

    Ref<WorldText> nicknameText;

    VKTA_CarController* CarController() const;
    void GetInitialValues();
    void CreateNickText();

    void WriteState(StateStream& stream) const override;
    void ReadState(StateStream& stream, const MessageInfo& info) override;

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    void LimitReceivedValues();
    void SetOverrides(bool on) const;
    void FollowPose() const;
    void ApplyInputs() const;
    void ApplyDrivetrain() const;
    void ApplyLights() const;
    void ShowNickname() const;
    void PlaceNickname(const Camera& camera) const;

    mutable Ref<VKTA_CarController> _carController;
};

}  // namespace driftline
