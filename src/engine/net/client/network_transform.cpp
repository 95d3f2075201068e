/*
 * The owner writes its world pose into the stream, and a copy moves from where it stood to the
 * last pose received. The time since that update drives the glide, the velocity and whether the
 * copy counts as streaming.
 */
#include "engine/net/client/network_transform.h"

namespace driftline {
namespace {

// Seconds.
constexpr float shortestGlide = 0.02f;
constexpr float longestGlide = 0.3f;
constexpr float silenceThatHides = 1.0f;
/// A glide outlasts the gap between updates a little, so that a late one does not leave the copy standing.
constexpr float glideStretch = 1.25f;

}  // namespace

Vec3 NetworkTransform::Velocity() const {
    return sinceUpdate < glideTime ? (to.position - from.position) / glideTime : Vec3::zero;
}

void NetworkTransform::WriteState(StateStream& stream) const {
    stream.Write(Object().Position(), Object().Rotation());
}

void NetworkTransform::ReadState(StateStream& stream, const MessageInfo& info) {
    stream.Read(to.position, to.rotation);
    const bool glides = IsStreaming() && Distance(Object().Position(), to.position) <= snapDistance;
    // With both ends equal the next frame puts the copy straight at the new pose, and Velocity
    // gives zero instead of a burst.
    from = glides ? Object().WorldPose() : to;
    // Updates sent 0.1 s apart give a glide of 0.125 s. A long gap is cut to 0.3 s, and a zero or
    // negative one becomes 0.02 s, so OnFrame does not divide by zero.
    const auto gap = static_cast<float>(info.sentAt - lastSentAt);
    glideTime = Clamp(gap * glideStretch, shortestGlide, longestGlide);
    lastSentAt = info.sentAt;
    sinceUpdate = 0.0f;
}

void NetworkTransform::OnEnable() {
    // Counts as silence, so the first pose after enabling is taken without a glide.
    sinceUpdate = infinity;
}

void NetworkTransform::OnFrame() {
    const bool isCopy = IsRemoteCopy();
    sinceUpdate += Time::UnscaledDelta();
    if (isCopy && IsStreaming()) {
        const float progress = sinceUpdate / glideTime;
        Object().SetWorldPose(
            {Lerp(from.position, to.position, progress), Slerp(from.rotation, to.rotation, progress)});
    }
    if (shownWhileStreaming) {
        shownWhileStreaming->SetActive(!isCopy || IsStreaming());
    }
}

bool NetworkTransform::IsStreaming() const {
    return sinceUpdate < silenceThatHides;
}

}  // namespace driftline
