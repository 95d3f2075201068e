/*
 * Checks the menu scene and what stands behind it: the coin balance, ownership keys, the showroom
 * and its orbiting camera, the options, the soundtrack and the toast line. Tests that depend on
 * stored values write them before loading the menu, then act through clicks, drags or direct
 * calls. Results are read from labels, components and the settings store. Delays are tested by
 * running the game for a stated time on either side of the expected moment.
 */
#include <gmock/gmock.h>

#include "career/api.h"
#include "career/info_displayer.h"
#include "career/main_menu_manager.h"
#include "career/options_manager.h"
#include "career/player_manager.h"
#include "career/saved_progress.h"
#include "career/showroom_camera.h"
#include "career/soundtrack_manager.h"
#include "career/ui_informer.h"
#include "content/content.h"
#include "engine/store/settings_store.h"
#include "support/ui_test.h"
#include "test_track.h"

namespace driftline {
namespace {

using testing::ElementsAre;

class Career : public UiTest {
protected:
    Career() { RegisterContent(); }

    void OpenMenu() {
        Scenes::LoadNow("MainMenu");
        RunSeconds(0.2f);
    }

    static ZK_MainMenuManager& Menu() { return *Ref(ZK_MainMenuManager::Instance()); }
};

TEST_F(Career, TheBalanceStartsUnstoredAndStopsAtTheEndsOfItsRange) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    std::vector<int> balances;
    // A call notifies even when it leaves the balance as it was, so six calls give six entries.
    ZK_API::OnPlayerCoinsChanged.Subscribe(*this, [&balances] { balances.push_back(ZK_API::GetCurrency()); });
    EXPECT_EQ(ZK_API::GetCurrency(), 50000);
    EXPECT_FALSE(Store().Has("Currency"));
    ZK_API::AddCurrency(0);
    ZK_API::AddCurrency(most);
    // Consuming the least int amounts to adding 2147483648, so it must clamp at the top rather
    // than overflow. The withdrawals that follow lead to 0, to -2147483647 and then to the least
    // int, where a plain subtraction would overflow.
    ZK_API::ConsumeCurrency(least);
    ZK_API::ConsumeCurrency(most);
    ZK_API::ConsumeCurrency(most);
    ZK_API::ConsumeCurrency(most);
    EXPECT_THAT(balances, ElementsAre(50000, most, most, 0, -most, least));
}

TEST_F(Career, AnOwnershipKeyCountsByExistingButTheShowroomWantsAOne) {
    // All values are 0, so whatever is listed counts by the key's existence. OwnedColor10 and
    // OwnedWheel50 lie one past the indices that are looked up.
    for (const char* key : {"TargetOwned", "OwnedColor9", "OwnedColor10", "OwnedWheel49", "OwnedWheel50"}) {
        Store().SetInt(key, 0);
    }
    EXPECT_THAT(ZK_API::GetUnlockedVehicles(), ElementsAre("TargetOwned"));
    EXPECT_THAT(ZK_API::GetUnlockedPaints(), ElementsAre("OwnedColor9"));
    EXPECT_THAT(ZK_API::GetUnlockedWheels(), ElementsAre("OwnedWheel49"));
    OpenMenu();
    EXPECT_EQ(TextOf(*FindObject("BuyCar")), "BUY FOR\n0");
}

TEST_F(Career, StoredIndicesThatNameNothingFallBackToTheDefaults) {
    for (const int bad : {-1, 99}) {
        Store().SetInt(career_key::selectedCar, bad);
        Store().SetInt(career_key::selectedLevel, bad);
        OpenMenu();
        EXPECT_EQ(Menu().selectedPlayerCarIndex, 0);
        EXPECT_EQ(saved::LevelIndex(), 1);
    }
}

TEST_F(Career, ACarIsChargedForOnceAndNotAtAllWhenTheCoinsFallShort) {
    // One coin more than the 50000 of an unstored balance, so the message must name a shortfall of
    // 1.
    ZK_PlayerCars::Instance().playerCars.front().price = 50001;
    OpenMenu();
    Click("BuyCar");
    EXPECT_EQ(TextOf(*FindObject("NotEnoughCoinsText")),
              "You have to earn 1 more coins to purchase this car");
    EXPECT_FALSE(Store().Has("TargetOwned") || Store().Has("Currency"));
    RunSeconds(3);
    EXPECT_EQ(FindObject("NotEnoughCoins"), nullptr);

    ZK_API::AddCurrency(1);
    Click("BuyCar");
    Menu().BuyCar();
    RunFrames();
    EXPECT_EQ(Menu().currencyText->text, "0");
    EXPECT_TRUE(Menu().selectCarButton->IsActive() && !Menu().buyCarButton->IsActive());
}

TEST_F(Career, SteppingWrapsRoundAndShowsOneCarAtATimeStandingOnThePodium) {
    OpenMenu();
    const int count = Count(ZK_PlayerCars::Instance().playerCars);
    // From car 0 the first step back wraps to the last car, and the loop ends on car 0 again.
    for (int expected = count - 1; expected >= 0; --expected) {
        Click("PreviousCar");
        RunSeconds(1);
        ASSERT_THAT(FindComponents<ZK_PlayerManager>(), ElementsAre(Menu().currentCar.Get()));
        const SceneObject& car = Menu().currentCar->Object();
        EXPECT_EQ(&car, Menu().instantiatedPlayerCars[expected].Get());
        EXPECT_LT(car.Position().WithY(0).Length(), 0.2f) << car.Name();
        EXPECT_GT(car.Up().y, 0.99f) << car.Name();
        EXPECT_GT(Menu().speed->Value(), 0.1f);
    }
    EXPECT_FALSE(Store().Has(career_key::selectedCar));
}

TEST_F(Career, DraggingTurnsTheShowroomCameraWithinItsPitchLimits) {
    OpenMenu();
    auto& camera = *FindComponent<ZK_ShowroomCamera>();
    camera.ToggleAutoRotation(false);
    camera.orbitX = 0;
    camera.orbitY = 20;
    DragMouse({640, 350}, {740, 400});
    // The orbit turns 0.2 degrees per pixel: 100 pixels across add 20, and 50 pixels in y take the
    // pitch from 20 to 10.
    EXPECT_FLOAT_EQ(camera.orbitX, 20);
    EXPECT_FLOAT_EQ(camera.orbitY, 10);
    // At that rate 300 pixels would bring the pitch to 70, so the 35 expected below is its limit.
    // The wait lets the camera catch up with its orbit.
    DragMouse({640, 500}, {640, 200});
    RunSeconds(1.5f);
    EXPECT_TRUE(IsNear(camera.Object().Rotation(), Quat::Euler(35, 20, 0), 0.2f));
    EXPECT_NEAR(Distance(camera.Object().Position(), camera.target->Position()), camera.distance, 0.01f);
}

TEST_F(Career, AChoiceThatIsAlreadyOnIsOnlySwitchedOff) {
    OpenMenu();
    Click("Options");
    ZK_OptionsManager& options = *ZK_OptionsManager::Instance();
    int changes = 0;
    ZK_OptionsManager::OnOptionsChanged.Subscribe(*this, [&changes] { ++changes; });
    options.SetQuality(*options.high);
    EXPECT_FALSE(options.high->IsOn() || Store().Has(career_key::qualityLevel));
    options.SetControllerType(*options.low);
    EXPECT_FALSE(Store().Has(career_key::controllerType));
    EXPECT_EQ(changes, 1);
}

TEST_F(Career, OneSoundtrackFollowsTheScenesASecondLateAtHalfTheMusicVolume) {
    Store().SetFloat(career_key::musicVolume, 0.8f);
    saved::SetMultiplayer(false);
    RegisterTestTrack();
    OpenMenu();
    const ZK_Settings& settings = ZK_Settings::Instance();
    const Ref<AudioSource> music = ZK_SoundtrackManager::Instance->audioSource;
    EXPECT_FLOAT_EQ(music->volume, 0.4f);

    Scenes::LoadNow("Track");
    RunSeconds(0.9f);
    EXPECT_EQ(music->clip, settings.mainMenuSoundtrack);
    RunSeconds(1.1f);
    Scenes::LoadNow("Track");
    RunSeconds(1.5f);
    EXPECT_EQ(music->clip, settings.gameplaySoundtrack);
    // The clip changed a second after the first load, so it has played for 1 + 1.5 seconds.
    // Restarting it when the same scene loads again would give a smaller figure.
    EXPECT_NEAR(music->PlayTime(), 2.5f, 0.1f);

    OpenMenu();
    RunSeconds(1);
    EXPECT_EQ(music->clip, settings.mainMenuSoundtrack);
    EXPECT_EQ(Count(FindComponents<ZK_SoundtrackManager>()), 1);
    EXPECT_EQ(Count(FindComponents<ZK_UIInformer>()), 1);
}

TEST_F(Career, TheEarlierOfTwoToastsClearsTheLine) {
    OpenMenu();
    ZK_UIInformer& toast = *ZK_UIInformer::Instance;
    toast.Info("First");
    RunSeconds(1.5f);
    toast.Info("Second");
    // The first toast clears the line about 2 seconds after it appeared. At 1.9 seconds the second
    // still stands, and at 2.1 it is gone after 0.6 of its own.
    RunSeconds(0.4f);
    EXPECT_EQ(toast.infoText->text, "Second");
    RunSeconds(0.2f);
    EXPECT_EQ(toast.infoText->text, "");
}

}  // namespace
}  // namespace driftline
