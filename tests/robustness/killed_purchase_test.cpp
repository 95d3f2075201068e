/*
 * Kills a shopping process at random moments and checks that what it leaves on disk is a state
 * that an undisturbed trip also passes through. SettledStates records those states first, one
 * before the trip and one at each callback from GoShopping. KillShopper then repeats the trip in a
 * forked child, which reports its clicks through a pipe.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "engine/core/random.h"
#include "engine/store/temporary_folder.h"
#include "robustness/saved_game.h"

namespace driftline {
namespace {

class KilledPurchaseTest : public ShoppingTest {
protected:
    /// What is saved between the clicks of a trip that nobody interrupts.
    std::vector<SavedGame> SettledStates() {
        const TemporaryFolder folder;
        OpenMenu();
        OpenStore(folder.Path());
        std::vector<SavedGame> states{ReadSavedGame(folder.Path())};
        GoShopping([&] { states.push_back(ReadSavedGame(folder.Path())); });
        Restart();
        return states;
    }

    /// Lets a copy of this process shop, and kills it some time after that many clicks.
    SavedGame KillShopper(int clicks, int microseconds) {
        const TemporaryFolder folder;
        int progress[2];
        EXPECT_EQ(pipe(progress), 0);
        const pid_t shopper = fork();
        if (shopper == 0) {
            OpenStore(folder.Path());
            GoShopping([&] { EXPECT_EQ(write(progress[1], ".", 1), 1); });
            // Ends the child without running destructors. Its copy of the temporary folder would
            // otherwise delete the files that the parent is about to read.
            _exit(0);
        }
        // While the parent held this end open, a read would never report that the shopper had
        // finished.
        close(progress[1]);
        for (char tick = 0; clicks > 0 && read(progress[0], &tick, 1) == 1;) {
            --clicks;
        }
        // Moves the kill from just after a click to somewhere within the work that follows.
        usleep(microseconds);
        // A failed fork gives -1, and kill would take that as every process it may signal.
        if (shopper > 0) {
            kill(shopper, SIGKILL);
            // Waits until the process is really gone, so nothing is still writing when the folder
            // is read.
            waitpid(shopper, nullptr, 0);
        }
        close(progress[0]);
        return ReadSavedGame(folder.Path());
    }
};

TEST_F(KilledPurchaseTest, NeverPartsCoinsFromGoods) {
    const std::vector<SavedGame> settled = SettledStates();
    std::set<std::string> balances;
    for (const SavedGame& state : settled) {
        balances.insert(state.at("Currency"));
    }
    ASSERT_GE(Count(balances), 15) << "the trip bought too little to prove anything";

    OpenMenu();
    RandomSource chance(3);
    for (int round = 0; round < (IsSoaking() ? 200 : 20); ++round) {
        const SavedGame found = KillShopper(chance.Range(1, Count(settled)), chance.Range(0, 3000));
        // The whole state has to match. Coins spent without the goods, or goods without the
        // payment, equal none of the settled states.
        ASSERT_GT(std::ranges::count(settled, found), 0) << testing::PrintToString(found);
    }
}

}  // namespace
}  // namespace driftline
