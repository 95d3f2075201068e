#include <sqlite3.h>

#include "career/api.h"
#include "career/main_menu_manager.h"
#include "career/player_manager.h"
#include "career/upgrades/car_keys.h"
#include "career/upgrades/mod_applier.h"
#include "career/upgrades/purchase_buttons.h"
#include "career/upgrades/upgrade_button.h"
#include "career/upgrades/upgrade_manager.h"
#include "content/content.h"
#include "engine/scene/scenes.h"
#include "engine/store/settings_store.h"
#include "engine/store/temporary_folder.h"
#include "engine/ui/label.h"
#include "support/ui_test.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/engine.h"

namespace driftline {
namespace {

/// Another copy of the game on the same file, which buys as it should: it reads the balance and the mark and
/// writes both in one transaction.
class OtherCopy {
public:
    explicit OtherCopy(const std::string& folder) {
        sqlite3_open((folder + "/settings.db").c_str(), &database);
        sqlite3_busy_timeout(database, 1000);
    }

    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;
    ~OtherCopy() { sqlite3_close(database); }

    /// Gives the key that value for the price, unless it holds that already or the coins are too few.
    void Buy(const std::string& key, int value, int price) {
        Execute("BEGIN IMMEDIATE");
        if (Read(key) != value && Read("Currency") >= price) {
            Write("Currency", Read("Currency") - price);
            Write(key, value);
        }
        Execute("COMMIT");
    }

    int Coins() { return Read("Currency"); }

    /// Holds the write lock as a third program would, until `LetGo`.
    void Lock() { Execute("BEGIN IMMEDIATE"); }
    void LetGo() { Execute("ROLLBACK"); }

private:
    void Execute(const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

    int Read(const std::string& key) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, "SELECT value FROM settings WHERE key = ?", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        const int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
        return value;
    }

    void Write(const std::string& key, int value) {
        Execute("INSERT OR REPLACE INTO settings VALUES ('" + key + "', " + std::to_string(value) + ")");
    }

    sqlite3* database = nullptr;
};

/// This copy plays the main menu; the other acts between its steps.
class SharedSave : public UiTest {
protected:
    static constexpr int startCoins = 20000;

    SharedSave() {
        RegisterContent();
        Store().Open(folder.Path());
        Store().SetInt("Currency", startCoins);
        Store().SetInt("TargetOwned", 1);
        Scenes::LoadNow("MainMenu");
        RunSeconds(0.2f);
    }

    /// Lets the other copy act in the frame in which this one changes its balance, before that frame ends.
    void OnBalanceChange(std::function<void()> action) {
        ZK_API::OnPlayerCoinsChanged.Subscribe(*this, [this, action] {
            ZK_API::OnPlayerCoinsChanged.Unsubscribe(*this);
            action();
        });
    }

    static ZK_MainMenuManager& Menu() { return *Ref(ZK_MainMenuManager::Instance()); }
    static ZK_VehicleUpgrade_UpgradeManager& Upgrades() {
        return *Menu().currentCar->ModApplier()->UpgradeManager();
    }

    void ShowCar(std::string_view name) {
        while (Menu().currentCar->Object().Name() != std::string(name) + "(Clone)") {
            Click("NextCar");
        }
    }

    TemporaryFolder folder;
    OtherCopy other{folder.Path()};
};

TEST_F(SharedSave, TheGarageChargesNothingForWhatTheOtherCopyBoughtSinceItWasShown) {
    const ZK_VehicleUpgrade_Engine& engine = *Upgrades().Engine();
    const float levelOne = engine.defEngine + (engine.maxEngine - engine.defEngine) / 5;
    Click("Upgrades");
    RunFrames();
    // After the garage's last frame, in the one in which the player clicks.
    other.Buy("Target(Clone)EngineLevel", 1, 2500);
    FindObject("Upgrade_Engine")->Get<ZK_UIModificationUpgrade>()->OnClick();
    RunFrames();
    EXPECT_EQ(ZK_API::GetCurrency(), startCoins - 2500);
    EXPECT_EQ(Menu().playerCoins, startCoins - 2500);
    EXPECT_EQ(Upgrades().engineLevel, 1);
    EXPECT_FLOAT_EQ(Menu().currentCar->CarController()->Engine()->maximumTorqueAsNM, levelOne);

    // It shows the saved level now, so the next click buys the next one.
    Click("Upgrade_Engine");
    EXPECT_EQ(ZK_API::GetCurrency(), startCoins - 5000);
    EXPECT_EQ(Store().GetInt("Target(Clone)EngineLevel"), 2);

    Click("Paint");
    const Color red = FindObject("Paint_Red")->Get<ZK_UIModificationColor>()->color;
    other.Buy(car_key::OwnedColor(*Menu().currentCar, red), 1, 800);
    Click("Paint_Red");
    EXPECT_EQ(ZK_API::GetCurrency(), startCoins - 5800);
    EXPECT_TRUE(Store().Has("Target(Clone)SelectedColor"));
}

TEST_F(SharedSave, APurchaseOrABankingReadsTheBalanceThatTheOtherCopySavedInTheSameFrame) {
    ShowCar("Van");
    OnBalanceChange([this] { other.Buy("Target1Owned", 1, 18000); });
    Click("BuyCar");
    RunFrames();
    EXPECT_EQ(Store().GetInt("VanOwned"), 1);
    EXPECT_FALSE(Store().Has("Target1Owned"));
    EXPECT_EQ(ZK_API::GetCurrency(), startCoins - 12000);

    OnBalanceChange([this] { other.Buy("Van(Clone)EngineLevel", 1, 2500); });
    ZK_API::AddCurrency(1384);
    RunFrames();
    EXPECT_EQ(Store().GetInt("Van(Clone)EngineLevel"), 1);
    EXPECT_EQ(ZK_API::GetCurrency(), startCoins - 12000 + 1384 - 2500);
}

TEST_F(SharedSave, TheGarageShowsTheLevelThatTheOtherCopySavedAndSellsTheNextOne) {
    const ZK_VehicleUpgrade_Engine& engine = *Upgrades().Engine();
    const float levelOne = engine.defEngine + (engine.maxEngine - engine.defEngine) / 5;
    Click("Upgrades");
    other.Buy("Target(Clone)EngineLevel", 1, 2500);
    RunFrames();
    EXPECT_EQ(Upgrades().engineLevel, 1);
    EXPECT_FLOAT_EQ(Menu().currentCar->CarController()->Engine()->maximumTorqueAsNM, levelOne);

    Click("Upgrade_Engine");
    EXPECT_EQ(other.Coins(), startCoins - 5000);
    EXPECT_EQ(Store().GetInt("Target(Clone)EngineLevel"), 2);

    other.Buy("Target(Clone)EngineLevel", 5, 2500);
    RunFrames();
    EXPECT_EQ(FindObject("EnginePrice")->Get<Label>()->text, "UPGRADED");
    Click("Upgrade_Engine");
    EXPECT_EQ(other.Coins(), startCoins - 7500);
}

TEST_F(SharedSave, ABankThatWaitedForTheLockIsAddedToTheBalanceThatTheFileHoldsWhenItIsSaved) {
    other.Lock();
    ZK_API::AddCurrency(1384);
    ZK_API::ConsumeCurrency(384);
    EXPECT_EQ(log.Take("cannot be saved"), 1);
    // Meanwhile the player sees the balance with them.
    EXPECT_EQ(Menu().playerCoins, startCoins + 1000);
    other.LetGo();
    other.Buy("Target1Owned", 1, 18000);
    RunSeconds(1.5f);
    EXPECT_EQ(other.Coins(), startCoins + 1000 - 18000);
    EXPECT_EQ(ZK_API::GetCurrency(), other.Coins());
    EXPECT_TRUE(Store().Has("Target1Owned"));
}

}  // namespace
}  // namespace driftline
