#pragma once

#include "engine/net/client/network_view.h"

namespace driftline {

/// Streams the world pose of its object. A copy glides to each pose that it receives.
class NetworkTransform : public NetworkComponent, public StateStreamer {
public:
    float snapDistance = 8.0f;  ///< Metres; from farther away the copy jumps.
    /// Optional, and a descendant: a copy shows it only while updates come. An inactive object sends none, so
    /// this hides a walker whose owner sits in a car.
    Ref<SceneObject> shownWhileStreaming;

    /// Of a copy, in metres a second: for a walking animation.
    Vec3 Velocity() const;

    void WriteState(StateStream& stream) const override;
    void ReadState(StateStream& stream, const MessageInfo& info) override;

private:
    void OnEnable() override;
    void OnFrame() override;

    bool IsStreaming() const;

    Pose from;
    Pose to;
    float glideTime = 0.0f;
    float sinceUpdate = infinity;
    double lastSentAt = 0.0;
};

}  // namespace driftline
