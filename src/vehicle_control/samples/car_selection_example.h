#pragma once

#include "engine/scene/component.h"

namespace driftline {

class VKTA_Camera;
class VKTA_CarController;

/// A car picker. Every listed car is parked on one spot; one is shown at a time, and can be driven away.
class VKTA_CarSelectionExample : public Component {
public:
    std::vector<Ref<VKTA_CarController>> spawnedVehicles;
    Ref<SceneObject> spawnPosition;
    int selectedIndex = 0;
    Ref<VKTA_Camera> VKTCamera;
    std::string nextScene;  ///< Opened after a choice; empty for none.

    void NextVehicle() { Step(1); }
    void PreviousVehicle() { Step(-1); }
    /// Shows the selected car, and hides the others.
    void SpawnVehicle() const;
    void SelectVehicle() const;
    /// Takes the car from the player and puts it back on its spot.
    void DeSelectVehicle() const;
    void OpenScene() const;

private:
    void OnFirstFrame() override;

    void ParkVehicles();
    void Step(int places);
    void CircleCamera(bool on) const;
    /// Null for an index outside the list.
    VKTA_CarController* Selected() const;
};

}  // namespace driftline
