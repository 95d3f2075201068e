/*
 * Checks the connection every frame against a flag taken at creation, so a race begun outside a
 * room never shows a notice.
 */
#include "career/ui/connection_lost_notice.h"

#include "engine/net/client/network.h"

namespace driftline {

void ConnectionLostNotice::OnCreate() {
    beganInRoom = Network::InRoom();
}

void ConnectionLostNotice::AfterFrame() {
    const bool lost = beganInRoom && !Network::IsConnected();
    for (SceneObject* notice : notices) {
        notice->SetActive(lost);
    }
}

}  // namespace driftline
