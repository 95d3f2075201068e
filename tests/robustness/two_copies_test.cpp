/*
 * These tests fork the game into several processes that share one save folder, and check that
 * coins are neither lost nor spent twice. A Shopper splits a player's part into preparing and
 * acting, and pipes wrapped as Signal put those steps of different processes into a fixed order.
 * PlayTogether() runs two shoppers in either Timing, while the later tests order their own copies
 * and add a LockHolder that keeps the database locked. A copy reports its failures through its
 * exit status, and the parent judges the saved file after the copies have ended.
 */
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "career/api.h"
#include "career/career_assets.h"
#include "career/main_menu_manager.h"
#include "career/player_manager.h"
#include "career/saved_progress.h"
#include "career/test_track.h"
#include "content/content.h"
#include "engine/scene/scenes.h"
#include "engine/store/temporary_folder.h"
#include "robustness/saved_game.h"
#include "support/file_faults.h"
#include "vehicle/car_controller.h"

namespace driftline {
namespace {

/// One copy of the game waits on it until another gives it, or ends.
class Signal {
public:
    // The pipe has to exist before the fork, so that the copies inherit the same two ends.
    Signal() { EXPECT_EQ(pipe(ends), 0); }

    void Give() const { EXPECT_EQ(write(ends[1], ".", 1), 1); }

    // Takes one byte, so two givers need two calls. It also returns at end of file, once no
    // process holds the writing end, so a giver that dies does not leave the waiter hanging.
    void Await() const {
        char tick = 0;
        (void)!read(ends[0], &tick, 1);
    }

    /// In a copy that only waits on it: it then stops waiting when the giver ends.
    void KeepReading() const { close(ends[1]); }
    // The counterpart for a copy that only gives.
    void KeepWriting() const { close(ends[0]); }

    void Close() const {
        close(ends[0]);
        close(ends[1]);
    }

private:
    int ends[2] = {-1, -1};
};

// Both parts run inside the forked copy, so what they change in memory is not seen by the parent.
struct Shopper {
    std::function<void()> prepare;  ///< Up to the moment before the player acts.
    std::function<void()> act;
};

enum class Timing {
    OneAfterTheOther,  ///< The second acts on what it showed before the first acted.
    Overlapping,       ///< The second is held between changing its balance and the end of that frame.
};

class TwoCopiesTest : public UiTest {
protected:
    // Enough for either car of these tests, at 18000 or 12000, but not for both.
    static constexpr int startCoins = 20000;

    // Target is owned from the start, so that its garage has goods to sell. Target1 and Van are
    // not, which leaves them to be bought.
    void Seed() const {
        sqlite3* database = nullptr;
        sqlite3_open((folder + "/settings.db").c_str(), &database);
        const std::string sql = fmt::format(
            "CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
            "INSERT INTO settings VALUES ('Currency', {}), ('TargetOwned', 1), ('Multiplayer', 0)",
            startCoins);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // Closed before the forks, since an SQLite connection must not be carried into a child
        // process.
        sqlite3_close(database);
    }

    /// Plays `first` and `second` in copies of this process of their own, on one folder, and returns what is
    /// saved when both have ended. Each copy waits for the other by construction, never by luck.
    SavedGame PlayTogether(const Shopper& first, const Shopper& second, Timing timing) {
        const TemporaryFolder round;
        folder = round.Path();
        Seed();
        // The order is: the first prepares, firstReady, the second prepares, go, the first acts,
        // firstDone, and the second carries on.
        const Signal firstReady, go, firstDone;
        const pid_t firstCopy = fork();
        if (firstCopy == 0) {
            firstReady.KeepWriting();
            go.KeepReading();
            firstDone.KeepWriting();
            Start();
            first.prepare();
            firstReady.Give();
            go.Await();
            first.act();
            RunFrames(3);
            firstDone.Give();
            // Leaves without returning into the test runner, whose state was copied by the fork.
            // The exit status is what carries a failed expectation to the parent.
            _exit(HasFailure() ? 1 : 0);
        }
        const pid_t secondCopy = fork();
        if (secondCopy == 0) {
            firstReady.KeepReading();
            go.KeepWriting();
            firstDone.KeepReading();
            // Never both in a frame at once, so that no commit of either has to wait for the other's.
            firstReady.Await();
            Start();
            second.prepare();
            const auto letFirstPlay = [&] {
                go.Give();
                firstDone.Await();
            };
            if (timing == Timing::OneAfterTheOther) {
                letFirstPlay();
            } else {
                // The first plays inside this handler, while the second is still in the middle of
                // its own change. Unsubscribing first makes it happen once, however often the
                // coins change after that. If they never change, the first is released when the
                // second ends and its end of the pipe closes.
                ZK_API::OnPlayerCoinsChanged.Subscribe(*this, [&] {
                    ZK_API::OnPlayerCoinsChanged.Unsubscribe(*this);
                    letFirstPlay();
                });
            }
            second.act();
            RunFrames(3);
            _exit(HasFailure() ? 1 : 0);
        }
        // The parent's own ends would keep the pipes open, and a copy waiting on one that had died
        // would then wait forever.
        for (const Signal* signal : {&firstReady, &go, &firstDone}) {
            signal->Close();
        }
        for (const pid_t copy : {firstCopy, secondCopy}) {
            int status = 0;
            waitpid(copy, &status, 0);
            // A copy killed by a signal has no exit status, so WIFEXITED is asked first.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy failed on its way";
        }
        return ReadSavedGame(folder);
    }

    void Start() {
        StartWithoutSave();
        Store().Open(folder);
    }

    // Kept apart from opening the store, so that a test can give a signal between the two. The
    // test track is there for Banking().
    void StartWithoutSave() {
        Restart();
        RegisterContent();
        RegisterTestTrack(ZK_GameplayManager::GameType::CountDown);
    }

    /// Plays `play` in a copy of this process of its own, which ends with it.
    template <class Play>
    pid_t InCopy(Play play) {
        // The child has its own copy of the fixture, including the folder's path, so the folder
        // has to be set before this call.
        const pid_t copy = fork();
        if (copy == 0) {
            play();
            _exit(HasFailure() ? 1 : 0);
        }
        return copy;
    }

    static void AwaitEnd(pid_t copy) {
        int status = 0;
        waitpid(copy, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy failed on its way";
    }

    std::string SavePath() const { return folder + "/settings.db"; }

    /// The main menu, with the car of that template shown.
    Shopper InMenu(std::string_view car, std::function<void()> prepare, std::string_view click) {
        // Copied, because the closures run after this call has returned, when the viewed
        // characters may be gone.
        const std::string carName(car);
        return {
            [this, carName, prepare] {
                const auto& cars = ZK_PlayerCars::Instance().playerCars;
                const auto shown =
                    std::ranges::find(cars, carName, [](const auto& entry) { return entry.car.Name(); });
                // The setting is a position in the list: the third car is 2. The name must be in
                // the list, as a miss would give the position past its end. It is set before the
                // scene loads, so that the menu comes up with that car.
                Store().SetInt(career_key::selectedCar, static_cast<int>(shown - cars.begin()));
                Scenes::LoadNow("MainMenu");
                RunSeconds(0.5f);
                prepare();
            },
            [this, control = std::string(click)] { Click(control); },
        };
    }

    Shopper InGarage(std::string_view panel, std::string_view goods) {
        return InMenu(
            "Target", [this, name = std::string(panel)] { Click(name); }, goods);
    }

    Shopper BuyingCar(std::string_view car) {
        return InMenu(
            car, [] {}, "BuyCar");
    }

    /// A count-down race on the test track whose end banks that many coins.
    Shopper Banking(int coins) {
        return {
            [this] {
                Scenes::LoadNow("Track");
                RunSeconds(0.3f);
            },
            [this, coins] {
                ZK_PlayerManager& player = *Race().currentPlayerCar->Get<ZK_PlayerManager>();
                // With scoring off and the current drift emptied, the total set below is what the
                // race has to bank.
                player.canScore = false;
                player.currentDriftCoins = 0.0f;
                player.totalDriftCoins = static_cast<float>(coins);
                Race().currentTimer = 0.01f;
                // Outlasts the 0.01 seconds left on the timer, so that the race ends within this
                // run.
                RunSeconds(0.2f);
            },
        };
    }

    std::string folder;
};

int Coins(const SavedGame& game) {
    return std::stoi(game.at("Currency"));
}

// Adding the price of what was bought to what is left must give the starting coins again. One
// engine level leaves 17500 and 17500 + 2500 = 20000; two levels leave 15000 and 15000 + 5000 =
// 20000. For the paint a single payment of 800 is allowed, though both copies click it.
TEST_F(TwoCopiesTest, AnUpgradeLevelOrAPaintIsPaidForOnce) {
    const struct {
        const char *panel, *goods, *key;
        bool isLevel;
        int price;
    } cases[] = {
        {"Upgrades", "Upgrade_Engine", "Target(Clone)EngineLevel", true, 2500},
        {"Paint", "Paint_Red", "Target(Clone)SelectedColor", false, 800},
    };
    for (const auto& c : cases) {
        for (const Timing timing : {Timing::OneAfterTheOther, Timing::Overlapping}) {
            SCOPED_TRACE(testing::Message()
                         << c.goods << (timing == Timing::Overlapping ? ", overlapping" : ""));
            const SavedGame game =
                PlayTogether(InGarage(c.panel, c.goods), InGarage(c.panel, c.goods), timing);
            // Stops here if nothing was bought, since at() below would throw.
            ASSERT_TRUE(game.contains(c.key));
            // A copy that shows the other's level by the time it is clicked sells the next one.
            const int bought = c.isLevel ? std::stoi(game.at(c.key)) : 1;
            EXPECT_EQ(Coins(game) + c.price * bought, startCoins);
        }
    }
}

TEST_F(TwoCopiesTest, TwoCarsAreNeverBoughtWithTheCoinsForOne) {
    for (const Timing timing : {Timing::OneAfterTheOther, Timing::Overlapping}) {
        SCOPED_TRACE(timing == Timing::Overlapping ? "overlapping" : "one after the other");
        const SavedGame game = PlayTogether(BuyingCar("Target1"), BuyingCar("Van"), timing);
        const bool dear = game.contains("Target1Owned"), cheap = game.contains("VanOwned");
        // Exactly one of the two purchases goes through, leaving 2000 coins after Target1 or 8000
        // after Van.
        EXPECT_NE(dear, cheap);
        EXPECT_EQ(Coins(game), startCoins - (dear ? 18000 : 0) - (cheap ? 12000 : 0));
    }
}

TEST_F(TwoCopiesTest, CoinsBankedAtARacesEndAreNeverLost) {
    // The coins must add up in either order: 20000 + 1384 - 12000 = 9384 with a purchase, and
    // 20000 + 1384 + 1000 = 22384 for two races. A copy that saved the balance it remembered would
    // wipe out the other's change.
    const struct {
        const char* name;
        Shopper first, second;
        int coins;
    } cases[] = {
        {"a race, then a purchase", Banking(1384), BuyingCar("Van"), startCoins + 1384 - 12000},
        {"a purchase, then a race", BuyingCar("Van"), Banking(1384), startCoins + 1384 - 12000},
        {"two races", Banking(1384), Banking(1000), startCoins + 2384},
    };
    for (const auto& c : cases) {
        for (const Timing timing : {Timing::OneAfterTheOther, Timing::Overlapping}) {
            SCOPED_TRACE(testing::Message()
                         << c.name << (timing == Timing::Overlapping ? ", overlapping" : ""));
            const SavedGame game = PlayTogether(c.first, c.second, timing);
            EXPECT_EQ(Coins(game), c.coins);
        }
    }
}

/// The coins with what they bought, at its price: what was banked, and no more.
int Worth(const SavedGame& game) {
    return Coins(game) + (game.contains("Target1Owned") ? 18000 : 0);
}

TEST_F(TwoCopiesTest, TwoCopiesThatStartWhileAnotherProgramHoldsTheLockBothBank) {
    const TemporaryFolder round;
    folder = round.Path();
    Seed();
    LockHolder third(SavePath());
    third.Take();
    const Signal opening;
    std::vector<pid_t> copies;
    for (const int coins : {1384, 1000}) {
        // Capturing the loop's variable by reference is fine here, as the copy runs the closure
        // inside InCopy(), before the loop moves on.
        copies.push_back(InCopy([&] {
            StartWithoutSave();
            // Given before the store is opened, because the opening is what meets the lock.
            opening.Give();
            Store().Open(folder);
            // Having met the lock must leave no notice for the player.
            EXPECT_EQ(Store().TakeNotice(), "");
            const Shopper race = Banking(coins);
            race.prepare();
            race.act();
            RunFrames(3);
        }));
    }
    // One call for each copy, in whichever order they arrive.
    opening.Await();
    opening.Await();
    // Both meet the lock as they open the file, and it passes soon after.
    third.LetGoAfter(200);
    for (const pid_t copy : copies) {
        AwaitEnd(copy);
    }
    EXPECT_EQ(Worth(ReadSavedGame(folder)), startCoins + 2384);
}

// The racer banks 1384 under the lock, then the buyer pays 18000 for Target1, and the racer runs
// on last. The right end is 20000 - 18000 + 1384 = 3384 coins and the car, worth 21384. Had the
// racer saved its remembered balance of 21384 over the buyer's, the car would have cost nothing
// and the worth would be 39384.
TEST_F(TwoCopiesTest, ABankThatWaitedForAnotherProgramsLockNeverMakesTheOtherCopysCarFree) {
    const TemporaryFolder round;
    folder = round.Path();
    Seed();
    LockHolder third(SavePath());
    const Signal ready, raceEnds, banked, goOn, buy;
    const pid_t racer = InCopy([&] {
        Start();
        const Shopper race = Banking(1384);
        race.prepare();
        ready.Give();
        raceEnds.Await();
        race.act();
        banked.Give();
        goOn.Await();
        // The racer gets these frames after the buyer has ended, so anything it still has to save
        // meets the buyer's balance in the file.
        RunSeconds(1.5f);
    });
    const pid_t buyer = InCopy([&] {
        Start();
        const Shopper shop = BuyingCar("Target1");
        shop.prepare();
        ready.Give();
        buy.Await();
        shop.act();
        RunFrames(3);
    });
    ready.Await();
    ready.Await();
    third.Take();
    raceEnds.Give();
    // The lock is let go after the race has ended, so that the bank falls wholly within the time
    // it is held.
    banked.Await();
    third.LetGo();
    buy.Give();
    AwaitEnd(buyer);
    goOn.Give();
    AwaitEnd(racer);
    const SavedGame game = ReadSavedGame(folder);
    EXPECT_TRUE(game.contains("Target1Owned"));
    EXPECT_EQ(Worth(game), startCoins + 1384);
}

TEST_F(TwoCopiesTest, ABankIsSavedWhenTheGameQuitsWhileAnotherProgramHoldsTheLock) {
    const TemporaryFolder round;
    folder = round.Path();
    Seed();
    LockHolder third(SavePath());
    const Signal ready, raceEnds, banked;
    const pid_t racer = InCopy([&] {
        Start();
        const Shopper race = Banking(1384);
        race.prepare();
        ready.Give();
        raceEnds.Await();
        race.act();
        // The player sees the banked coins at once, though the file is still locked.
        EXPECT_EQ(ZK_API::GetCurrency(), startCoins + 1384);
        banked.Give();
        // Stands for quitting. The copy ends right after it without running another frame, so the
        // bank has to be in the file by the time this returns.
        Restart();
    });
    ready.Await();
    third.Take();
    raceEnds.Give();
    banked.Await();
    // Let go later rather than now, so that the racer can meet the lock as it quits.
    third.LetGoAfter(1500);
    AwaitEnd(racer);
    EXPECT_EQ(Worth(ReadSavedGame(folder)), startCoins + 1384);
}

}  // namespace
}  // namespace driftline
