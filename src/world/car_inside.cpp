/*
 * The sender writes its pose to the stream. On a copy, ReadState notes the new pose along with the
 * pose the copy has at that moment, and OnPhysicsStep blends from one to the other.
 */
#include "world/car_inside.h"

#include "engine/net/client/network.h"

namespace driftline {
namespace {

// Times a second, for every stream of the game.
constexpr int sendRate = 30;
constexpr int serializationRate = 10;

}  // namespace

void Car_Inside::WriteState(StateStream& stream) const {
    stream.Write(Object().Position(), Object().Rotation());
}

void Car_Inside::ReadState(StateStream& stream, const MessageInfo& info) {
    stream.Read(latestPos, latestRot);
    currentTime = 0.0f;
    // The previous send time moves to lastPacketTime as the new one is stored.
    lastPacketTime = std::exchange(currentPacketTime, info.sentAt);
    positionAtLastPacket = Object().Position();
    rotationAtLastPacket = Object().Rotation();
}

void Car_Inside::OnCreate() {
    Network::SetSendRate(sendRate);
    Network::SetSerializationRate(serializationRate);
}

void Car_Inside::OnPhysicsStep() {
    if (!IsRemoteCopy() || !View()->HasReceivedState()) {
        return;
    }
    currentTime += Time::Delta();
    const auto interval = static_cast<float>(currentPacketTime - lastPacketTime);
    // With packets sent at 2.0 and 2.1 seconds, 0.05 seconds after arrival gives 0.5, or halfway.
    // Equal send times would divide by zero, so they count as a finished move.
    const float progress = interval > 0.0f ? currentTime / interval : 1.0f;
    const Vec3 position = Lerp(positionAtLastPacket, latestPos, progress);
    const bool tooFar = Distance(position, latestPos) > teleportIfFarDistance;
    Object().SetWorldPose({tooFar ? latestPos : position, Lerp(rotationAtLastPacket, latestRot, progress)});
}

}  // namespace driftline
