/*
 * Runs the showroom: it spawns the listed cars once, keeps them hidden except the chosen one, and
 * switches between the menu panels. The selected index is the shared state, since it picks both
 * the spawned object and its entry in ZK_PlayerCars. Browsing, buying and rewards lead back to
 * SpawnPlayer, which brings the ownership buttons, the active vehicle and the customization into
 * line with that index. Choosing a level stores it and then either opens the connection panel or
 * starts a background load, whose progress is shown frame by frame.
 */
#include "career/main_menu_manager.h"

#include "ads/adnet_ads_script.h"
#include "career/api.h"
#include "career/info_displayer.h"
#include "career/player_manager.h"
#include "career/saved_progress.h"
#include "career/upgrades/mod_handler.h"
#include "engine/animation/animator.h"
#include "engine/audio/listener.h"
#include "engine/core/log.h"
#include "engine/platform/process.h"
#include "engine/store/settings_store.h"
#include "engine/ui/showing.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/axle.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/facade.h"
#include "vehicle/scene_manager.h"
#include "vehicle/stability.h"
#include "vehicle_control/customization/customizer_example.h"

namespace driftline {
namespace {

// The figures at which the stat bars are full.
constexpr float fullEngineTorque = 800.0f;
constexpr float fullTractionHelp = 0.5f;
constexpr float fullBrakeTorque = 5000.0f;
constexpr float emptiestStat = 0.1f;

constexpr float customizationDelay = 0.1f;

}  // namespace

void ZK_MainMenuManager::OnEnable() {
    ZK_API::OnPlayerCoinsChanged.Subscribe(*this, &ZK_MainMenuManager::OnPlayerCurrencyChanged);
}

// No coin changes arrive while the menu is disabled, so OnFirstFrame reads the balance itself
// rather than rely on the event.
void ZK_MainMenuManager::OnDisable() {
    ZK_API::OnPlayerCoinsChanged.Unsubscribe(*this);
}

void ZK_MainMenuManager::OnFirstFrame() {
    // An offline race can be left with time and sound stopped, so both are set going again before
    // the showroom starts.
    Time::SetScale(ZK_Settings::Instance().timeScale);
    Listener().paused = false;
    Listener().volume = saved::MasterVolume();
    playerCoins = ZK_API::GetCurrency();
    // The index must be read and the cars created before SpawnPlayer, which looks both up with
    // at() and so throws if the list is empty or the index lies outside it.
    selectedPlayerCarIndex = saved::CarIndex();
    CreateCars();
    SpawnPlayer();
    OpenMenu(carSelectMenu);
}

void ZK_MainMenuManager::OnFrame() {
    FindNeighbours();
    if (MotorAnimator) {
        MotorAnimator->SetBool("Indir", true);
    }
    // The label is rewritten from the cached balance every frame, so code that changes playerCoins
    // need not touch the label.
    ShowText(currencyText, std::to_string(playerCoins));
    ShowStats();
    // The handle is null until a level has been opened, and the bar is left alone once the load is
    // done.
    if (async && !async->isDone) {
        ShowValue(loadingBar, async->progress);
    }
}

// Looks the objects up by name again each frame, so the links follow objects that appear or go
// after the menu has started. The advert methods test adnets for that reason.
void ZK_MainMenuManager::FindNeighbours() {
    RoomManagerIcin = FindObject(AdnetAdsScript::objectName);
    adnets = RoomManagerIcin ? RoomManagerIcin->Get<AdnetAdsScript>() : nullptr;
    MotorAnim = FindObject("MotorBike (1)(Clone)");
    MotorAnimator = MotorAnim ? MotorAnim->Get<Animator>() : nullptr;
}

void ZK_MainMenuManager::CreateCars() {
    const Pose stand = spawnPoint->WorldPose();
    for (const auto& entry : ZK_PlayerCars::Instance().playerCars) {
        const Ref car = VKTA::SpawnVKT(entry.car, stand.position, stand.rotation, true, false, false);
        // A showroom car is not shared with a room, so its network view and sync are removed.
        car->Get<ZK_PlayerManager>()->TakeOffline();
        car->Object().SetActive(false);
        // Cars are appended in list order, which lets one index serve both lists. Skipping an
        // entry here would pair a car with another car's price and ownership.
        instantiatedPlayerCars.emplace_back(car->Object());
        Log::Info("Yükledi");
    }
}

// Creates nothing: it swaps which of the existing cars is active. It is also called again for the
// same car after a purchase or reward, to refresh what is shown around it.
void ZK_MainMenuManager::SpawnPlayer() {
    ShowOwnership();
    for (SceneObject* car : instantiatedPlayerCars) {
        ShowIfLinked(car, false);
    }
    SceneObject& shown = *instantiatedPlayerCars.at(selectedPlayerCarIndex);
    shown.SetActive(true);
    currentCar = shown.Get<ZK_PlayerManager>();
    VKTA_SceneManager::Instance().activePlayerVehicle = currentCar->CarController();
    if (const ZK_ModHandler* garage = ZK_ModHandler::Instance()) {
        garage->ChooseClass(nullptr);
    }
    StartRoutine(LoadCustomization());
}

Routine ZK_MainMenuManager::LoadCustomization() {
    // The customizer is looked up only after the wait, so one that appears during the delay is
    // still found.
    co_await Seconds{customizationDelay};
    if (VKTA_CustomizerExample* customizer = VKTA_CustomizerExample::Instance()) {
        customizer->LoadStats();
    }
}

void ZK_MainMenuManager::ShowOwnership() const {
    const bool owned = OwnsShownCar();
    if (Label* price = buyCarButton ? buyCarButton->GetInChildren<Label>() : nullptr) {
        price->text = owned ? "" : "BUY FOR\n" + std::to_string(ShownEntry().price);
    }
    ShowIfLinked(buyCarButton, !owned);
    ShowIfLinked(selectCarButton, owned);
    ShowIfLinked(modCarPanel, owned);
    onCarShown.Raise(ShownEntry());
}

void ZK_MainMenuManager::ShowStats() const {
    const VKTA_CarController* car = currentCar ? currentCar->CarController() : nullptr;
    // With no car the bars are empty, whereas a car that merely lacks an engine, stability part or
    // axle still gets the tenth that emptiestStat grants.
    if (car == nullptr) {
        for (Slider* bar : {speed.Get(), handling.Get(), brake.Get()}) {
            ShowValue(bar, 0.0f);
        }
        return;
    }
    const float torque = car->Engine() != nullptr ? car->Engine()->maximumTorqueAsNM : 0.0f;
    const float help = car->Stability() != nullptr ? car->Stability()->tractionHelperStrength : 0.0f;
    // The first axle's brake torque stands for the whole car.
    const float braking = car->Axles().empty() ? 0.0f : car->Axles().front()->maxBrakeTorque;
    // The bar runs from 0.1 to 1. A torque of 400 against the full 800 is a half, which gives 0.1
    // + 0.9 * 0.5 = 0.55.
    ShowValue(speed, Lerp(emptiestStat, 1.0f, torque / fullEngineTorque));
    ShowValue(handling, Lerp(emptiestStat, 1.0f, help / fullTractionHelp));
    ShowValue(brake, Lerp(emptiestStat, 1.0f, braking / fullBrakeTorque));
}

// Hiding the whole set first leaves at most one of these panels up. A new panel must join the
// list, or it stays up beneath the next one; the lobby object NetplayBenimki is not in it and
// keeps its state.
void ZK_MainMenuManager::OpenMenu(SceneObject* activeMenu) {
    for (SceneObject* panel : {carSelectMenu, sceneSelectMenu, onlineMenu, MultiplayerorSingleMenu,
                               NetplayBaglayici, optionsMenu, loadingMenu}) {
        ShowIfLinked(panel, false);
    }
    ShowIfLinked(activeMenu, true);
}

const ZK_PlayerCars::SelectablePlayerCars& ZK_MainMenuManager::ShownEntry() const {
    return ZK_PlayerCars::Instance().playerCars.at(selectedPlayerCarIndex);
}

void ZK_MainMenuManager::StepBy(int step) {
    if (const int count = Count(instantiatedPlayerCars); count > 0) {
        // Adding the count keeps the remainder from going negative. With five cars, a step back
        // from 0 gives (0 - 1 + 5) % 5 = 4, and a step on from 4 gives 10 % 5 = 0.
        selectedPlayerCarIndex = (selectedPlayerCarIndex + step + count) % count;
        SpawnPlayer();
    }
}

// Browsing changes only the index in memory; this is what makes the choice last.
void ZK_MainMenuManager::SelectCar() const {
    Store().SetInt(career_key::selectedCar, selectedPlayerCarIndex);
}

bool ZK_MainMenuManager::OwnsShownCar() const {
    // Ownership is stored under the car's name, not its index, so reordering the list keeps what
    // the player owns, while renaming a car does not.
    return Store().GetInt(career_key::Ownership(ShownEntry().car.Name())) == 1;
}

void ZK_MainMenuManager::Unlock() const {
    Store().SetInt(career_key::Ownership(ShownEntry().car.Name()), 1);
}

void ZK_MainMenuManager::BuyCar() {
    const int price = ShownEntry().price;
    const auto isOwned = [this] { return OwnsShownCar(); };
    // A car that another copy of the game has bought since it was shown costs nothing more.
    switch (ZK_API::Sell(price, isOwned, [this] { Unlock(); })) {
        case ZK_API::Sale::TooFewCoins: ZK_InfoDisplayer::ShowShortfall(price, "car"); break;
        case ZK_API::Sale::NotSaved: break;
        case ZK_API::Sale::Sold:
        // Both outcomes leave the player owning the car, so both refresh the showroom. An unsaved
        // sale changes nothing on show.
        case ZK_API::Sale::Owned: SpawnPlayer(); break;
    }
}

void ZK_MainMenuManager::CarReward() {
    Unlock();
    SpawnPlayer();
}

void ZK_MainMenuManager::BuycarADS() {
    Unlock();
    ShowOwnership();
    if (adnets) {
        adnets->LoadRewardedAd();
    }
}

void ZK_MainMenuManager::ReklamShow() {
    if (adnets) {
        adnets->ShowRewardedAd();
        BuycarADS();
    }
}

void ZK_MainMenuManager::SelectScene(int sceneIndex) {
    // Stored before the branch because OpenScene without an index reads the level back from the
    // store.
    Store().SetInt(career_key::selectedLevel, sceneIndex);
    if (saved::Multiplayer()) {
        OpenMenu(NetplayBaglayici);
        ShowIfLinked(NetplayBenimki, true);
    } else {
        OpenScene();
    }
}

void ZK_MainMenuManager::OpenScene() {
    OpenScene(saved::LevelIndex());
}

void ZK_MainMenuManager::OpenScene(int sceneIndex) {
    async = Scenes::LoadInBackground(sceneIndex);
    if (async && loadingMenu) {
        OpenMenu(loadingMenu);
    }
}

void ZK_MainMenuManager::SelectMode(const Toggle& toggle) const {
    saved::SetMultiplayer(toggle.IsOn());
}

void ZK_MainMenuManager::Quit() const {
    Process().Quit();
}

void ZK_MainMenuManager::DeleteSavedData() const {
    Store().DeleteAll();
    // Reloading the active scene after the wipe makes the menu start afresh, in place of the
    // coins, index and ownership it still holds in memory.
    Scenes::Load(Scenes::ActiveIndex());
}

void ZK_MainMenuManager::OnPlayerCurrencyChanged() {
    playerCoins = ZK_API::GetCurrency();
}

}  // namespace driftline
