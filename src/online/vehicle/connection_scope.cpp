/*
 * Keeps one connection alive across the scenes that carry this component. A scope outlives its own
 * scene until the next change, when it counts the scopes to learn whether the new scene brought
 * one.
 */
#include "online/vehicle/connection_scope.h"

#include "engine/net/client/network.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "online/vehicle/netplay_manager.h"

namespace driftline {
namespace {

bool IsAlone() {
    // The count includes the caller, so 1 means that there is no other.
    return FindComponents<ConnectionScope>().size() == 1;
}

void RemoveAtOnce(SceneObject& object) {
    object.SetActive(false);
    object.Destroy();
}

}  // namespace

void ConnectionScope::OnCreate() {
    if (IsAlone()) {
        Network::Disconnect();
        Network::SetSceneSync(false);
    }
    Object().KeepAcrossScenes();
    Scenes::OnActiveSceneChanged.Subscribe(*this, &ConnectionScope::OnSceneChanged);
}

void ConnectionScope::OnSceneChanged() {
    // The first change is the arrival in its own scene and is only used up; the next one is the
    // departure.
    if (std::exchange(inOwnScene, false)) {
        return;
    }
    if (IsAlone()) {
        Network::Disconnect();
        if (VKTA_NetplayManager::Instance) {
            RemoveAtOnce(VKTA_NetplayManager::Instance->Object().Root());
        }
    }
    RemoveAtOnce(Object());
}

}  // namespace driftline
