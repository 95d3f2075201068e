#pragma once

#include "engine/scene/component.h"

namespace driftline {

/// A spawn menu: it swaps the player's car for one from the list, where the old one stands.
class VKTA_Demo : public Component {
public:
    int selectedVehicleIndex = 1;
    int selectedBehaviorIndex = 0;

    void SelectVehicle(int index) { selectedVehicleIndex = index; }
    /// An index outside the list changes nothing.
    void Spawn() const;
    /// The same with the networked list, for everybody in the room.
    void SpawnNetplay() const;
    void RestartScene() const;
    void Quit() const;

    /// For the other players too, when it is networked.
    static void RemovePlayerVehicle();

private:
    /// Brings the camera back behind the car, and gives the level pose for the next one.
    static Pose PrepareSpawn();
};

}  // namespace driftline
