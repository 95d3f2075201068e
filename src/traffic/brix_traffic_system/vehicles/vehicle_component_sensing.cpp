/*
 * Keeps the list of what stands in a car's front trigger and turns changes around it into events.
 * OnTriggerEnter filters by layer through InteractionWith, records the collider and reports it;
 * OnTriggerExit forgets it and reports when the list is empty. AVehicleChengedState and
 * VehicleStoppedReversing report again on colliders that are already listed. The events carry
 * listIndex, so a listener can tell which car is speaking.
 */
#include "traffic/brix_traffic_system/vehicles/vehicle_component.h"

namespace driftline::BrixTrafficSystem {

void VehicleComponent::NewColliderHit(Collider& other) {
    isInTrigger = true;
    // A collider is listed at most once, however often it is passed in.
    if (!Sees(&other)) {
        obstacleList.emplace_back(other);
    }
}

void VehicleComponent::ColliderRemoved(Collider& collider) {
    if (Sees(&collider)) {
        // Handled like a real exit, so the all-clear follows if it was the last one.
        OnTriggerExit(collider);
    }
}

bool VehicleComponent::AlreadyCollidingWith(const std::vector<Ref<Collider>>& colliders) const {
    return std::ranges::any_of(colliders, [this](const Collider* collider) { return Sees(collider); });
}

void VehicleComponent::VehicleStoppedReversing() {
    // Destroyed colliders leave empty entries behind, and front() below must not return one.
    EraseEmpty(obstacleList);
    isInTrigger = isInTrigger && !obstacleList.empty();
    if (!isInTrigger) {
        return;
    }
    // New obstacles are added at the end, so this reports the one that has been listed longest,
    // and no other.
    const VehicleComponent* car = TrafficCarOf(obstacleList.front()->Body());
    VehicleEvents::TriggeerNewObjectInTriggerEvent(
        {.vehicleIndex = listIndex,
         .vehicleHit = car != nullptr,
         .collidingVehicleIndex = car != nullptr ? car->listIndex : noVehicle,
         .environmentInteraction = InteractionWith(Object().Layer())});
}

void VehicleComponent::AVehicleChengedState(int vehicleIndex, Collider* collider,
                                            SpecialDriveActionTypes newAction) {
    using enum SpecialDriveActionTypes;
    // State changes of cars that are not in the trigger do not concern this one.
    if (!Sees(collider)) {
        return;
    }
    const bool backsUp = newAction == Reverse || newAction == AvoidReverse;
    // Actions other than these and Destroyed pass without a report, Forward for one.
    if (backsUp || newAction == Follow || newAction == StopInPoint || newAction == StopInDistance) {
        VehicleEvents::TriggeerNewObjectInTriggerEvent({.vehicleIndex = listIndex,
                                                        .vehicleHit = true,
                                                        .collidingVehicleIndex = vehicleIndex,
                                                        .reverse = backsUp});
    } else if (newAction == Destroyed) {
        Forget(collider);
        VehicleEvents::TriggeerNewObjectInTriggerEvent(
            {.isInTrigger = false, .vehicleIndex = listIndex, .collidingVehicleIndex = vehicleIndex});
    }
}

void VehicleComponent::OnTriggerEnter(Collider& other) {
    const int layer = other.Object().Layer();
    const EnvironmentInteraction interaction = InteractionWith(layer);
    // Another car's front trigger is no obstacle, so triggers are skipped. An empty interaction
    // marks a layer to ignore.
    if (other.IsTrigger() || !interaction) {
        return;
    }
    // Comes before the event, so that a listener finds the list up to date.
    NewColliderHit(other);
    // When two cars meet nose to nose, the first to notice is not yet on the other's list and
    // reports theySeeEachOther as false; the second finds itself listed and reports true.
    if (const VehicleComponent* car = layer == Object().Layer() ? TrafficCarOf(other.Body()) : nullptr) {
        VehicleEvents::TriggeerNewObjectInTriggerEvent(
            {.vehicleIndex = listIndex,
             .vehicleHit = true,
             .collidingVehicleIndex = car->listIndex,
             .theySeeEachOther = car->AlreadyCollidingWith(allColliders)});
    } else {
        VehicleEvents::TriggeerNewObjectInTriggerEvent(
            {.vehicleIndex = listIndex, .environmentInteraction = interaction});
    }
}

void VehicleComponent::OnTriggerExit(Collider& other) {
    if (other.IsTrigger()) {
        return;
    }
    Forget(&other);
    // With two obstacles inside, the first to leave raises no event and the second raises the
    // all-clear.
    if (obstacleList.empty()) {
        isInTrigger = false;
        VehicleEvents::TriggeerNewObjectInTriggerEvent({.isInTrigger = false, .vehicleIndex = listIndex});
    }
}

void VehicleComponent::OnContactBegin(const Collision& collision) {
    // Contact with anything but another traffic car goes unreported.
    if (const VehicleComponent* car = TrafficCarOf(collision.body)) {
        VehicleEvents::TriggerVehicleCrashEvent(listIndex, car->listIndex, true);
    }
}

bool VehicleComponent::Sees(const Collider* collider) const {
    // Null is turned away first, as it would match an entry whose collider has been destroyed.
    return collider != nullptr && std::ranges::count(obstacleList, collider, &Ref<Collider>::Get) > 0;
}

// What has been destroyed meanwhile sent no exit, and goes too.
void VehicleComponent::Forget(const Collider* collider) {
    std::erase_if(obstacleList, [=](const Collider* seen) { return seen == collider || seen == nullptr; });
}

VehicleComponent* VehicleComponent::TrafficCarOf(const RigidBody* body) const {
    // Sharing the layer is not enough: an object there without a VehicleComponent gives null too.
    return body != nullptr && body->Object().Layer() == Object().Layer() ? body->Get<VehicleComponent>()
                                                                         : nullptr;
}

EnvironmentInteraction VehicleComponent::InteractionWith(int layer) const {
    const auto orDefault = [](const EnvironmentInteraction& chosen, EnvironmentInteraction usual) {
        return chosen ? chosen : usual;
    };
    // The car's own layer takes precedence, so other cars count as dynamic objects even if the
    // building mask holds that layer. Any other layer in both the building and obstacle masks
    // counts as a building.
    const bool isOwnLayer = layer == Object().Layer();
    if (!isOwnLayer && buildingLayers.Contains(layer)) {
        return orDefault(buildingInteraction, AvailableInteractions::BuildingInteraction);
    }
    if (isOwnLayer || obstacleLayers.Contains(layer)) {
        return orDefault(dynamicObjectInteraction, AvailableInteractions::DynamicObjectInteraction);
    }
    return playerLayers.Contains(layer)
               ? orDefault(playerInteraction, AvailableInteractions::PlayerInteraction)
               : nullptr;
}

}  // namespace driftline::BrixTrafficSystem
