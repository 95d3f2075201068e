/*
 * Stops the player's car and moves it to the race's first spawn point.
 */
#include "career/zones.h"

#include "career/gameplay_manager.h"
#include "engine/physics/rigid_body.h"

namespace driftline {

void ZK_CheckOutOfBounds::OnTriggerEnter(Collider& other) {
    // The collider that enters may sit on a child, so the tag and the body are looked up on the
    // root.
    SceneObject& root = other.Object().Root();
    const ZK_GameplayManager* race = ZK_GameplayManager::Instance();
    if (!reposition || !root.HasTag("Player") || race == nullptr || race->spawnPoints.empty()) {
        return;
    }
    if (auto* body = root.Get<RigidBody>()) {
        body->velocity = body->angularVelocity = Vec3::zero;
    }
    root.SetWorldPose(race->spawnPoints.front()->WorldPose());
}

}  // namespace driftline
