#pragma once

#include "engine/net/client/network_view.h"

namespace driftline {

/// Streams a vehicle's pose. A copy follows one packet behind, spreading each move over the time between the
/// last two packets.
class Car_Inside : public NetworkComponent, public StateStreamer {
public:
    Vec3 latestPos;
    Quat latestRot{0.0f, 0.0f, 0.0f, 0.0f};
    float currentTime = 0.0f;  ///< Since the last packet came.
    double currentPacketTime = 0.0;
    double lastPacketTime = 0.0;
    Vec3 positionAtLastPacket;
    Quat rotationAtLastPacket;
    bool teleportIfFar = false;  ///< Has no effect: the distance alone decides.
    float teleportIfFarDistance = 0.0f;

    void WriteState(StateStream& stream) const override;
    void ReadState(StateStream& stream, const MessageInfo& info) override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
};

}  // namespace driftline
