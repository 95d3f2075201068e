#pragma once

#include "career/career_assets.h"
#include "engine/scene/find_cached.h"
#include "engine/scene/scenes.h"

namespace driftline {

class AdnetAdsScript;
class Animator;
class Label;
class Slider;
class Toggle;
class ZK_PlayerManager;

/// The showroom and the menu's panels. Its object must be named `objectName`, by which a reward finds it.
class ZK_MainMenuManager : public Component {
public:
    static constexpr std::string_view objectName = "ZK_MainMenuManager";

    static ZK_MainMenuManager* Instance() { return FindCached(instance); }

    std::vector<Ref<SceneObject>> instantiatedPlayerCars;
    Ref<ZK_PlayerManager> currentCar;
    int playerCoins = 0;
    int selectedPlayerCarIndex = 0;
    Ref<SceneObject> spawnPoint;
    /// `NetplayBaglayici` is the connection panel that comes before the lobby.
    Ref<SceneObject> carSelectMenu, sceneSelectMenu, onlineMenu, MultiplayerorSingleMenu, NetplayBaglayici;
    Ref<SceneObject> optionsMenu, loadingMenu;
    Ref<Label> currencyText;
    Ref<SceneObject> buyCarButton, selectCarButton, modCarPanel;
    Ref<Slider> speed, handling, brake;
    std::shared_ptr<SceneLoad> async;
    Ref<Slider> loadingBar;
    Ref<SceneObject> MotorAnim;
    Ref<Animator> MotorAnimator;
    Ref<SceneObject> RoomManagerIcin;  ///< The advert manager's object.
    Ref<AdnetAdsScript> adnets;
    Ref<SceneObject> NetplayBenimki;  ///< The lobby, activated when an online level is chosen.

    /// Another car is on show, or the one on show has changed hands.
    Event<const ZK_PlayerCars::SelectablePlayerCars&> onCarShown;

    void CreateCars();
    /// Shows the car at `selectedPlayerCarIndex`.
    void SpawnPlayer();
    /// Null only hides the panels.
    void OpenMenu(SceneObject* activeMenu);
    void SelectPrevious() { StepBy(-1); }
    void SelectNext() { StepBy(1); }
    void SelectCar() const;
    bool OwnsShownCar() const;

    /// Charges the price, or shows that the coins do not suffice.
    void BuyCar();
    void CarReward();
    /// Unlocks the car and asks for the next rewarded advert.
    void BuycarADS();
    /// Shows the rewarded advert, and unlocks the car without waiting for it.
    void ReklamShow();

    void SelectScene(int sceneIndex);
    void OpenScene();
    void OpenScene(int sceneIndex);
    void SelectMode(const Toggle& toggle) const;
    void Quit() const;
    void DeleteSavedData() const;
    void OnPlayerCurrencyChanged();

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    const ZK_PlayerCars::SelectablePlayerCars& ShownEntry() const;
    void StepBy(int step);
    void Unlock() const;
    void ShowOwnership() const;
    void ShowStats() const;
    void FindNeighbours();
    Routine LoadCustomization();

    static inline Ref<ZK_MainMenuManager> instance;
};

}  // namespace driftline
