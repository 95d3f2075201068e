#pragma once

#include "engine/net/client/network_view.h"

namespace driftline {

class VKTA_CarController;

/// Swaps between driving and walking by showing and hiding what belongs to each. A scene starts in the car.
class GoOutCar : public Component {
public:
    static constexpr std::string_view walkerName = "Player_idle";

    Ref<SceneObject> MobileControll;  ///< The driving controls.
    Ref<SceneObject> vkta_Cinematic;
    Ref<SceneObject> vkta_Camera;
    Ref<NetworkView> pw;
    Ref<SceneObject> ply;
    Ref<SceneObject> Player;
    Ref<SceneObject> PlayerControll;  ///< The walking controls.

    /// Gets out.
    void OneClick() const { SetWalking(true); }
    /// Gets in.
    void SecondClick() const { SetWalking(false); }

private:
    void OnFirstFrame() override;
    void SetWalking(bool walking) const;
};

/// Gives each player a walking character of their own, under the name that GoOutCar looks for.
class WalkerSpawner : public Component {
public:
    std::string templatePath;

private:
    void OnCreate() override;
};

/// On the walking character. Whenever it appears it stands beside the player's car, which rolls on empty with
/// its handbrake on, heeds none of the driving keys, and alone is tagged "car" meanwhile.
class CarHandOver : public NetworkComponent {
private:
    void OnEnable() override;
    void OnDisable() override;

    static void ObeyDrivingKeys(bool obey);
    void StandBesideCar() const;
    void ShowCarVacant(bool vacant) const;

    Ref<VKTA_CarController> car;
    bool couldControl = false;
};

}  // namespace driftline
