/*
 * Buys paint, parts and upgrades in the main menu's garage and checks what is charged, what is
 * stored and what the car then shows. The fixture marks three cars as owned, so that their garage
 * is open without buying them first. Most tests load the menu, click a category and an article,
 * and compare the balance before and after the click. Prices are read from the buttons themselves,
 * so they can change without breaking a test. A last test watches the siren's lights on their own,
 * without the menu.
 */
#include "career/api.h"
#include "career/info_displayer.h"
#include "career/main_menu_manager.h"
#include "career/player_manager.h"
#include "career/ui_informer.h"
#include "career/upgrades/car_keys.h"
#include "career/upgrades/mod_applier.h"
#include "career/upgrades/paint_manager.h"
#include "career/upgrades/police_siren.h"
#include "career/upgrades/purchase_buttons.h"
#include "career/upgrades/upgrade_manager.h"
#include "content/content.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/store/settings_store.h"
#include "engine/store/temporary_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "support/file_faults.h"
#include "support/ui_test.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/axle.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle_control/customization/store_codec.h"

namespace driftline {
namespace {

class Garage : public UiTest {
protected:
    Garage() {
        RegisterContent();
        for (const char* car : {"Target", "Target1", "Tractor"}) {
            // The showroom takes a car as owned when the value is 1; a key that merely exists is
            // not enough.
            Store().SetInt(std::string(car) + "Owned", 1);
        }
    }

    void OpenMenu() {
        Scenes::LoadNow("MainMenu");
        RunSeconds(0.2f);
    }

    /// What the click cost.
    int Pay(std::string_view control) {
        // An article already owned and a refused purchase both give 0, so tests that expect a
        // refusal look at the store or the car as well.
        const int before = ZK_API::GetCurrency();
        Click(control);
        return before - ZK_API::GetCurrency();
    }

    // Both look up the car on show at the time of the call, so a reference taken before changing
    // cars must not be used afterwards.
    static VKTA_CarController& Car() { return *ZK_MainMenuManager::Instance()->currentCar->CarController(); }
    static ZK_ModApplier& Mods() { return *ZK_MainMenuManager::Instance()->currentCar->ModApplier(); }
    static int PriceOn(std::string_view control) { return FindObject(control)->Get<PurchaseButton>()->price; }
};

TEST_F(Garage, SellsEachCosmeticOnceForEachCar) {
    const struct {
        const char *category, *article, *other, *ownershipKey;
    } cases[] = {
        {"Paint", "Paint_Silver", "Paint_Red", "SelectedColorRGBA(1.000, 1.000, 1.000, 1.000)"},
        {"Wheels", "Wheel_Twin", "Wheel_Steel", "SelectedWheel2"},
        {"Spoilers", "Spoiler_Hoop", "Spoiler_None", "SelectedSpoiler1"},
        {"Neon", "Neon_Yellow", "Neon_None", "Neon_Yellow"},
        {"Decals", "Decal_Star", "Decal_None", "Decal_2"},
    };
    OpenMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        Click(c.category);
        EXPECT_EQ(Pay(c.article), PriceOn(c.article));
        EXPECT_TRUE(Store().Has(std::string("Target(Clone)") + c.ownershipKey));
        // Putting on something else first makes the second click fit the article anew, and it must
        // come free because it was bought before.
        Click(c.other);
        EXPECT_EQ(Pay(c.article), 0);
    }
    // Ownership keys begin with the car's object name, so the same neon has to be paid for again
    // on the next car.
    Click("NextCar");
    Click("Neon");
    EXPECT_EQ(Pay("Neon_Yellow"), PriceOn("Neon_Yellow"));
}

TEST_F(Garage, ASirenStaysPaidForOnItsOwnCarAfterItComesOff) {
    // The beacons are fitted, in a saved game without ownership marks.
    Store().SetInt("Target(Clone)SelectedSiren", 0);
    Store().SetInt("Target1(Clone)SelectedSiren", car_key::none);
    OpenMenu();
    Click("Sirens");
    EXPECT_EQ(Pay("Siren_Bar"), PriceOn("Siren_Bar"));
    Click("Siren_None");

    // Loading the menu again builds the cars from the store, so what is free now was recorded
    // there. The beacons count as owned because they were fitted at the start, although the bar
    // has replaced them since.
    OpenMenu();
    Click("Sirens");
    EXPECT_EQ(Pay("Siren_Bar"), 0);
    EXPECT_EQ(Pay("Siren_Beacons"), 0);
    Click("NextCar");
    Click("Sirens");
    EXPECT_EQ(Pay("Siren_Bar"), PriceOn("Siren_Bar"));
}

TEST_F(Garage, SellsForTheExactPriceButNotForACoinLess) {
    OpenMenu();
    Click("Wheels");
    // One coin short of the price, which is the nearest case that must be refused.
    Store().SetInt("Currency", PriceOn("Wheel_Gold") - 1);
    EXPECT_EQ(Pay("Wheel_Gold"), 0);
    EXPECT_FALSE(Store().Has("Target(Clone)SelectedWheel"));
    EXPECT_EQ(ZK_InfoDisplayer::Instance()->notEnoughMoneyDescText->text,
              "You have to earn 1 more coins to purchase this wheel");

    ZK_InfoDisplayer::Instance()->CloseInfo();
    ZK_API::AddCurrency(1);
    Click("Wheel_Gold");
    EXPECT_EQ(ZK_API::GetCurrency(), 0);
    Click("Upgrades");
    // The wheel took the balance to exactly 0, so an upgrade can neither be charged nor raise its
    // level.
    EXPECT_EQ(Pay("Upgrade_Brakes"), 0);
    EXPECT_EQ(Mods().UpgradeManager()->brakeLevel, 0);
}

TEST_F(Garage, UpgradesRiseInFifthsFromTheStockValueAndStopAtTheTop) {
    OpenMenu();
    const float stock = Car().Engine()->maximumTorqueAsNM;
    const float top = Mods().UpgradeManager()->Engine()->maxEngine;
    Click("Upgrades");
    for (int level = 1; level <= 5; ++level) {
        EXPECT_GT(Pay("Upgrade_Engine"), 0);
        // Level 2, for example, lies two fifths of the way from the stock torque to the top.
        // Computing from the stock value shows that levels do not pile up on one another.
        EXPECT_FLOAT_EQ(Car().Engine()->maximumTorqueAsNM, stock + (top - stock) * level / 5);
    }
    // A sixth purchase finds the top level reached and must cost nothing.
    EXPECT_EQ(Pay("Upgrade_Engine"), 0);
    EXPECT_EQ(FindObject("EnginePrice")->Get<Label>()->text, "UPGRADED");

    Click("Upgrade_Brakes");
    const float brakes = Car().FrontAxle()->maxBrakeTorque;
    EXPECT_EQ(Car().RearAxle()->maxBrakeTorque, brakes);
    Click("NextCar");
    Click("PreviousCar");
    EXPECT_EQ(Car().FrontAxle()->maxBrakeTorque, brakes) << "showing the car again applied its level twice";
}

TEST_F(Garage, APurchaseThatAFullDiskRefusesLeavesTheCarAsItWasAndTellsThePlayerEachTime) {
    const TemporaryFolder folder;
    const SmallDisk disk(folder.Path() + "/disk");
    // Mounting needs rights that not every machine grants, so the test is skipped there rather
    // than failed.
    if (!disk.IsMounted()) {
        GTEST_SKIP() << "this process may not mount a disk of its own to fill";
    }
    const struct {
        const char *panel, *goods, *key;
        std::function<std::string()> shown;
    } cases[] = {
        {"Upgrades", "Upgrade_Engine", "Target(Clone)EngineLevel",
         [] {
             return fmt::format("level {}, {:.0f} N·m", Mods().UpgradeManager()->engineLevel,
                                Car().Engine()->maximumTorqueAsNM);
         }},
        // The hue alone: a body that was just painted is shaded a little less than one that was just shown.
        {"Paint", "Paint_Red", "Target(Clone)SelectedColor",
         [] {
             const Color body = Mods().PaintManager()->paints[0]->BodyMaterial()->color;
             // Dividing by red cancels a common shading factor: 0.8, 0.2, 0.2 and the same colour
             // at nine tenths both give 0.250 0.250.
             return fmt::format("{:.3f} {:.3f}", body.g / body.r, body.b / body.r);
         }},
    };
    constexpr int startCoins = 20000;
    const auto toast = [] { return ZK_UIInformer::Instance->infoText->text; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goods);
        Restart();
        RegisterContent();
        // The previous case left its purchase in this file. It has to go before the store opens,
        // or the second case would start with those coins and goods.
        std::filesystem::remove(disk.Path() + "/settings.db");
        Store().Open(disk.Path());
        Store().SetInt("Currency", startCoins);
        Store().SetInt("TargetOwned", 1);
        OpenMenu();
        Click(c.panel);
        const std::string asBought = c.shown();

        // The disk is filled after the menu has opened and the starting state is stored, so the
        // purchase is the write that fails.
        disk.Fill();
        for (int refusal = 0; refusal < 2; ++refusal) {
            EXPECT_EQ(Pay(c.goods), 0);
            RunFrames();
            EXPECT_EQ(toast(), "The game cannot be saved at the moment.") << refusal;
            EXPECT_EQ(c.shown(), asBought) << refusal;
            // Waits until the toast has cleared, so that the second refusal has to show its own.
            RunSeconds(2.5f);
            EXPECT_EQ(toast(), "") << "the toast stays";
        }
        // The player is told twice, but the log holds a single entry for both refusals.
        EXPECT_EQ(log.Take("cannot be saved"), 1);

        disk.MakeRoom();
        const int price = Pay(c.goods);
        EXPECT_GT(price, 0);
        EXPECT_NE(c.shown(), asBought);
        // Opening the store afresh reads what reached the disk, not what the running game
        // remembers.
        Restart();
        Store().Open(disk.Path());
        // The engine key holds a level that can be multiplied by the price. The paint key holds a
        // colour, so its purchase is counted as 1 and its existence checked instead.
        const int bought = c.key == std::string_view("Target(Clone)EngineLevel") ? Store().GetInt(c.key) : 1;
        EXPECT_TRUE(Store().Has(c.key));
        EXPECT_EQ(Store().GetInt("Currency") + price * bought, startCoins);
        EXPECT_EQ(bought, 1);
    }
}

TEST_F(Garage, AStoredChoiceThatNamesNothingLeavesTheCarStock) {
    for (const char* key : {"EngineLevel", "SelectedWheel", "SelectedSpoiler", "SelectedNeon", "DecalHood"}) {
        Store().SetInt(std::string("Target(Clone)") + key, 99);
    }
    Store().SetInt("Target(Clone)BrakeLevel", -4);
    // Three components where a colour has four, so the stored paint cannot be read as one.
    VKTA_StoreCodec::SetFloatArray("Target(Clone)SelectedColor", {0.2f, 0.4f, 0.6f});
    OpenMenu();
    const auto paintShown = [] { return Mods().PaintManager()->paints[0]->BodyMaterial()->color; };
    const Color shownWithDamagedPaint = paintShown();
    const ZK_VehicleUpgrade_PaintManager& paint = *Mods().PaintManager();
    // Neither the factory colour nor a transparent one may be marked as owned because of the
    // damaged entry.
    for (const Color color : {paint.factoryColor, Color::clear}) {
        EXPECT_FALSE(Store().Has(car_key::OwnedColor(paint, color))) << car_key::OwnedColor(paint, color);
    }
    const ZK_VehicleUpgrade_UpgradeManager& upgrades = *Mods().UpgradeManager();
    EXPECT_EQ(Car().Engine()->maximumTorqueAsNM, upgrades.Engine()->defEngine);
    EXPECT_EQ(Car().FrontAxle()->maxBrakeTorque, upgrades.Brake()->defBrake);
    EXPECT_EQ(Mods().SpoilerManager()->selectedIndex, -1);
    EXPECT_EQ(Car().GetInChildren<ZK_VehicleUpgrade_Neon>(), nullptr);
    EXPECT_EQ(Mods().DecalManager()->decal[0]->_decalRenderer->material, nullptr);

    // With the damaged entry removed, the car shows its paint as if none had been chosen. Both
    // views must be alike.
    Store().Delete("Target(Clone)SelectedColor");
    OpenMenu();
    EXPECT_EQ(shownWithDamagedPaint, paintShown());
}

TEST_F(Garage, OffersOnlyWhatTheCarTakesAndClosesWhenTheCarChanges) {
    OpenMenu();
    Click("Spoilers");
    // Two steps back from the first car wrap round to the last but one, which takes sirens but no
    // spoilers.
    Click("PreviousCar");
    Click("PreviousCar");
    ASSERT_EQ(Car().Object().Name(), "Tractor(Clone)");
    EXPECT_EQ(FindObject("SpoilersPanel"), nullptr);
    const SceneObject& categories = *FindObject("GarageCategories");
    EXPECT_FALSE(categories.FindChild("Spoilers")->Get<Button>()->interactable);
    EXPECT_TRUE(categories.FindChild("Sirens")->Get<Button>()->interactable);
}

using PoliceSiren = WorldTest;

TEST_F(PoliceSiren, FlashesRedInEvenSecondsAndBlueInOddOnes) {
    SceneObject& object = SceneObject::Create("Siren");
    auto& siren = object.Add<ZK_PoliceSiren>();
    const Light& red = *siren.redLights.emplace_back(object.Add<Light>());
    const Light& blue = *siren.blueLights.emplace_back(object.Add<Light>());
    const auto lightsUp = [this](const Light& light) {
        // The lights flash within their second, so one look could fall into a dark moment. Polling
        // for a quarter of a second catches the flash.
        return RunUntil([&light] { return light.intensity > 0.9f; }, 0.25f);
    };
    RunSeconds(0.2f);
    // Both polls run their full 0.25 seconds here, which brings the clock to about 0.7.
    EXPECT_FALSE(lightsUp(red) || lightsUp(blue));

    siren.SetSiren(true);
    // The clock now stands at about 2.2, in an even second, and the two polls end before 3.
    RunSeconds(1.5f);
    EXPECT_TRUE(lightsUp(red));
    EXPECT_FALSE(lightsUp(blue));
    // Leads to between 3.1 and 3.4, in an odd second, with room for both polls before 4.
    RunSeconds(0.7f);
    EXPECT_TRUE(lightsUp(blue));
    EXPECT_FALSE(lightsUp(red));
}

}  // namespace
}  // namespace driftline
