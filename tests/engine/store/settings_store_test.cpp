/*
 * Checks that settings survive restarts, rival copies, locks, damage and failing disks. A typical
 * test writes through Store(), lets frames run or ends the run with Restart, and then looks at the
 * result from two sides: through the store, which may hold values not saved yet, and through
 * Query, which opens the file by a connection of its own. Small guard classes make the disk or
 * folder fail for as long as they live. Log entries and player notices are taken, and so used up,
 * as they are checked.
 */
#include "engine/store/settings_store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/core/random.h"
#include "engine/store/temporary_folder.h"
#include "support/file_faults.h"
#include "support/world_test.h"

namespace driftline {
namespace {

using testing::HasSubstr;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// While it lives no file can be written, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // The hard limit stays as it was, because a process without privileges could not raise it
        // again afterwards.
        const rlimit nothing{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }

    // The limit goes back before the handler, so that no write can meet the limit while the signal
    // would end the process.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handlerBefore);
    }

private:
    rlimit before{};
    // Member initializers run before the constructor's body, so the signal is already ignored when
    // the limit drops. A write beyond it then fails with an error instead of killing the process.
    void (*handlerBefore)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives nothing in the folder can be changed. Root could, so root becomes somebody else meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : folder(std::move(folder)) {
        constexpr uid_t nobody = 65534;
        // The rights have to change before the user does, since only the owner or root may change
        // them. The parameter has been moved from, hence this->folder.
        std::filesystem::permissions(this->folder, std::filesystem::perms{0555});
        EXPECT_EQ(seteuid(user == 0 ? nobody : user), 0);
    }

    ~ReadOnlyFolder() {
        // The old user comes back first, for the same reason: the temporary one may not change the
        // folder.
        EXPECT_EQ(seteuid(user), 0);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }

private:
    std::string folder;
    // Set before the constructor's body runs, so it holds the user from before the switch.
    uid_t user = geteuid();
};

/// While it lives the player may not read the file, as after a copy made by another user. Root could, so root
/// becomes somebody else meanwhile; the folder is open to all, so that only the file stands in the way.
class UnreadableFile {
public:
    explicit UnreadableFile(std::string file) : file(std::move(file)) {
        constexpr uid_t nobody = 65534;
        std::filesystem::permissions(this->file, std::filesystem::perms::none);
        std::filesystem::permissions(Folder(), std::filesystem::perms::all);
        EXPECT_EQ(seteuid(user == 0 ? nobody : user), 0);
    }

    ~UnreadableFile() {
        // As in ReadOnlyFolder, the rights can be restored only after the old user is back.
        EXPECT_EQ(seteuid(user), 0);
        std::filesystem::permissions(Folder(), std::filesystem::perms::owner_all);
        std::filesystem::permissions(
            file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }

private:
    std::filesystem::path Folder() const { return std::filesystem::path(file).parent_path(); }

    std::string file;
    uid_t user = geteuid();
};

class SettingsStoreTest : public WorldTest {
protected:
    // Members of this class are destroyed before those of its base, so without this the world
    // would end only after the folder had gone.
    void TearDown() override { world.reset(); }

    // Ends the run and opens the same folder in a new one, so what is read afterwards comes from
    // the file and not from the memory of the old run.
    void Reopen() {
        Restart();
        Store().Open(folder.Path());
    }

    /// Reads the file as another program would: the first column of the first row.
    std::string Query(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        std::string answer;
        const auto keep = [](void* into, int, char** columns, char**) {
            *static_cast<std::string*>(into) = columns[0];
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(database, sql, keep, &answer, nullptr), SQLITE_OK) << sql;
        sqlite3_close(database);
        return answer;
    }

    /// Tells the pipe when its first pair is saved.
    [[noreturn]] void WritePairsUntilKilled(int pipe) {
        Store().Open(folder.Path());
        for (bool first = true;; first = false) {
            const int next = Store().GetInt("coins") + 1;
            Store().SetInt("coins", next);
            // Lies between the two halves of the pair and changes each time, so that a save covers
            // many pages and a kill has a chance to land in the middle of it.
            Store().SetString("filler", std::string(20000, static_cast<char>('a' + next % 26)));
            Store().SetInt("purchases", next);
            RunFrames();
            if (first) {
                // The process at the other end sees the end of the pipe, which tells it that one
                // pair is in the file.
                close(pipe);
            }
        }
    }

    TemporaryFolder folder;
    // Initialised from folder, which therefore has to be declared first.
    std::string path = folder.Path() + "/settings.db";
};

TEST_F(SettingsStoreTest, KeepsEachKindApartAcrossRuns) {
    // The length is given because a plain literal would end at the NUL: ç takes two bytes in
    // UTF-8, the NUL one and the rest 26, which makes 29.
    const std::string awkward("ç\0'; DROP TABLE settings; --", 29);
    Reopen();
    Store().SetInt("whole", -2147483647);
    // A whole number stored as a float has to stay a float: GetInt on this key must give its
    // fallback below, not 3.
    Store().SetFloat("real", 3.0f);
    Store().SetFloat("fraction", 0.1f);
    Store().SetString("text", "12");
    Store().SetString(awkward, awkward);
    Store().SetString("empty", "");

    Reopen();
    EXPECT_EQ(Store().GetInt("whole"), -2147483647);
    EXPECT_EQ(Store().GetFloat("real"), 3.0f);
    EXPECT_EQ(Store().GetFloat("fraction"), 0.1f);
    EXPECT_EQ(Store().GetString(awkward), awkward);
    // An empty text is a value like any other and does not bring up the fallback.
    EXPECT_EQ(Store().GetString("empty", "fallback"), "");
    EXPECT_EQ(Store().GetInt("real", 7), 7);
    EXPECT_EQ(Store().GetInt("text", 7), 7);
    EXPECT_EQ(Store().GetFloat("whole", 7.0f), 7.0f);
    EXPECT_EQ(Store().GetString("whole", "fallback"), "fallback");
    EXPECT_FALSE(Store().Has("missing"));
    EXPECT_EQ(Store().TakeNotice(), "");
}

TEST_F(SettingsStoreTest, ANumberTooBigForItsKindReadsAsDamaged) {
    const struct {
        const char* stored;
        bool fits;
    } cases[] = {
        {"4294967303", false}, {"2147483648", false}, {"-2147483649", false},
        {"2147483647", true},  {"-2147483648", true}, {"1e300", false},
    };
    Reopen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Goes past the store, whose SetInt takes no number of this size; Reopen then makes the
        // store read it from the file.
        Query((std::string("INSERT OR REPLACE INTO settings VALUES ('coins', ") + c.stored + ")").c_str());
        Reopen();
        // The key counts as present even where its value cannot be used.
        EXPECT_TRUE(Store().Has("coins"));
        if (c.fits) {
            EXPECT_EQ(Store().GetInt("coins"), std::stoll(c.stored));
        } else {
            EXPECT_EQ(Store().GetInt("coins", 50000), 50000);
            EXPECT_EQ(Store().GetFloat("coins", 0.5f), 0.5f);
        }
    }
}

TEST_F(SettingsStoreTest, SavesWritesAndDeletionsAtTheEndOfTheFrame) {
    // On an empty table group_concat gives NULL, which Query could not put into a string; coalesce
    // turns it into ''.
    const char* keys = "SELECT coalesce(group_concat(key), '') FROM (SELECT key FROM settings ORDER BY key)";
    Reopen();
    Store().SetInt("a", 1);
    Store().SetInt("b", 2);
    EXPECT_EQ(Query(keys), "");
    RunFrames();
    EXPECT_EQ(Query(keys), "a,b");

    Store().Delete("a");
    RunFrames();
    EXPECT_EQ(Query(keys), "b");

    // The calls count in their order: DeleteAll takes the pending "before" with it but not the
    // "after" that follows.
    Store().SetInt("before", 3);
    Store().DeleteAll();
    Store().SetInt("after", 4);
    RunFrames();
    EXPECT_EQ(Query(keys), "after");
}

TEST_F(SettingsStoreTest, TwoCopiesOnOneFolderSeeEachOthersPurchases) {
    const auto buy = [](SettingsStore& copy, std::string_view good, int price) {
        const int coins = copy.GetInt("coins", 20000);
        if (coins >= price) {
            copy.SetInt("coins", coins - price);
            copy.SetInt(good, 1);
        }
    };
    Reopen();
    auto second = std::make_unique<SettingsStore>();
    second->Open(folder.Path());

    buy(Store(), "engine", 2500);
    RunFrames();
    buy(*second, "black paint", 1500);
    RunFrames();
    // 20000 - 2500 - 1500. Had the second copy started from its own default, the result would be
    // 18500.
    EXPECT_EQ(Store().GetInt("coins"), 16000);
    EXPECT_TRUE(Store().Has("black paint"));

    // The second copy quits while the first has a change that is not saved yet.
    Store().SetInt("volume", 3);
    buy(*second, "spoiler", 16000);
    second.reset();
    // The second copy spent the last 16000 and saved that as it quit. The first must see the 0 and
    // refuse a price of 1, although it still has a change of its own pending.
    buy(Store(), "neon", 1);
    EXPECT_EQ(Store().GetInt("volume"), 3);

    Reopen();
    EXPECT_EQ(Store().GetInt("coins"), 0);
    EXPECT_EQ(Store().GetInt("volume"), 3);
    for (const char* good : {"engine", "black paint", "spoiler"}) {
        EXPECT_TRUE(Store().Has(good)) << good;
    }
    EXPECT_FALSE(Store().Has("neon"));
}

TEST_F(SettingsStoreTest, AStepReadsTheFileAsItIsAndIsUndoneWhenItCannotBeSaved) {
    const auto buy = [](SettingsStore& copy, std::string_view good, int price) {
        // Tells whether the step was saved, not whether anything was bought: a purchase that is
        // refused for lack of coins also gives true.
        return copy.Transact([&] {
            const int coins = copy.GetInt("coins", 20000);
            if (coins >= price && !copy.Has(good)) {
                copy.SetInt("coins", coins - price);
                copy.SetInt(good, 1);
            }
        });
    };
    const char* coins = "SELECT value FROM settings WHERE key = 'coins'";
    Reopen();
    auto second = std::make_unique<SettingsStore>();
    second->Open(folder.Path());
    // Both have shown the balance, and no frame has ended since.
    EXPECT_EQ(Store().GetInt("coins", 20000), 20000);
    EXPECT_EQ(second->GetInt("coins", 20000), 20000);
    Store().SetInt("volume", 3);

    // The car leaves 20000 - 18000 = 2000. The van is then too dear, the second car is refused
    // because there is one already, and the wheel leaves 1500.
    EXPECT_TRUE(buy(*second, "car", 18000));
    EXPECT_TRUE(buy(Store(), "van", 12000));
    EXPECT_TRUE(buy(Store(), "car", 1));
    // The inner step runs inside the outer one, and its purchase is saved with it.
    EXPECT_TRUE(Store().Transact([&] { buy(Store(), "wheel", 500); }));
    EXPECT_EQ(Query(coins), "1500");
    // Volume, car and wheel; the volume was pending when the first copy's step began and went to
    // the file too.
    EXPECT_EQ(Query("SELECT count(*) FROM settings WHERE key IN ('volume', 'car', 'van', 'wheel')"), "3");

    sqlite3* other = nullptr;
    sqlite3_open(path.c_str(), &other);
    // Takes the write lock from a third connection, so that the next step can be read but not
    // saved.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Store().SetInt("volume", 4);
    EXPECT_FALSE(buy(Store(), "paint", 100));
    EXPECT_EQ(Store().GetInt("coins"), 1500);
    EXPECT_FALSE(Store().Has("paint"));
    // Only the step is undone. The volume was set before it, so it stays pending and reaches the
    // file once the lock is gone.
    EXPECT_EQ(Store().GetInt("volume"), 4);
    EXPECT_EQ(log.Take("cannot be saved"), 1);
    EXPECT_NE(Store().TakeNotice(), "");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    RunFrames();
    EXPECT_EQ(Query("SELECT value FROM settings WHERE key = 'volume'"), "4");
}

TEST_F(SettingsStoreTest, AStepThatThrowsIsUndoneAndEachRefusalIsTold) {
    const char* coins = "SELECT value FROM settings WHERE key = 'coins'";
    Reopen();
    Store().SetInt("coins", 100);
    RunFrames();
    const auto spend = [] { Store().SetInt("coins", Store().GetInt("coins") - 10); };

    // The exception has to come out of Transact unchanged, with the 10 coins given back.
    EXPECT_THROW(Store().Transact([&] {
        spend();
        throw std::logic_error("not a fault of the file");
    }),
                 std::logic_error);
    EXPECT_EQ(Store().GetInt("coins"), 100);
    {
        const FullDisk fullDisk;
        for (int refusal = 0; refusal < 2; ++refusal) {
            EXPECT_FALSE(Store().Transact(spend));
            // Each refused step tells the player anew, while the log gets a single entry for both.
            EXPECT_EQ(Store().TakeNotice(), "The game cannot be saved at the moment.") << refusal;
        }
        EXPECT_EQ(Store().GetInt("coins"), 100);
    }
    EXPECT_EQ(log.Take("cannot be saved"), 1);
    // Gives a retry time to happen: a refused step must not reach the file later, so the balance
    // is still 100.
    RunSeconds(2);
    EXPECT_EQ(Query(coins), "100");
    EXPECT_TRUE(Store().Transact(spend));
    EXPECT_EQ(Query(coins), "90");
}

TEST_F(SettingsStoreTest, AStartThatMeetsALockOpensTheFileAndSavesOnceTheLockHasGone) {
    const char* coins = "SELECT value FROM settings WHERE key = 'coins'";
    const struct {
        const char* name;
        bool passesInTime;
        // The mode the file is in at the end. Changing to a write-ahead log needs the lock, so a
        // start that never gets it goes on with the rollback journal the file came with.
        const char* journal;
    } cases[] = {
        {"the lock passes while the game starts", true, "wal"},
        {"the lock outlasts the start", false, "delete"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the last run first, so that no store has the file open when it is removed.
        Restart();
        // As another program leaves it: its changes go through a rollback journal.
        std::filesystem::remove(path);
        Query(
            "CREATE TABLE settings(key TEXT PRIMARY KEY, value); INSERT INTO settings VALUES ('coins', 100)");
        LockHolder other(path);
        other.Take();
        if (c.passesInTime) {
            other.LetGoAfter(300);
        }
        Store().Open(folder.Path());
        EXPECT_EQ(Store().TakeNotice(), "");
        EXPECT_EQ(log.Take("cannot be written"), 0);
        EXPECT_EQ(Store().GetInt("coins"), 100);
        Store().SetInt("coins", 40);
        // The pending 40 meets the lock and is logged as a failure; the two seconds after the
        // release have to be enough for another try.
        if (!c.passesInTime) {
            RunFrames(3);
            EXPECT_EQ(log.Take("cannot be saved"), 1);
            other.LetGo();
        }
        RunSeconds(2);
        EXPECT_EQ(Query(coins), "40");
        EXPECT_EQ(Query("PRAGMA journal_mode"), c.journal);
        Store().TakeNotice();
    }
}

TEST_F(SettingsStoreTest, AtTheEndWaitsForTheLockToSaveWhatIsPendingAndLogsWhatItCannot) {
    const char* coins = "SELECT value FROM settings WHERE key = 'coins'";
    Reopen();
    Store().SetInt("coins", 100);
    // Saves the 100 and leaves the new run without an open file, as each call of quitWhileLocked
    // opens it itself.
    Restart();
    const auto quitWhileLocked = [&](int coinsNow, const std::function<void(LockHolder&)>& atTheEnd) {
        LockHolder other(path);
        Store().Open(folder.Path());
        other.Take();
        Store().SetInt("coins", coinsNow);
        Store().SetString("name", std::to_string(coinsNow));
        // Lets the save fail while the game runs, so both keys are still pending when the end
        // comes.
        RunFrames(3);
        EXPECT_EQ(log.Take("cannot be saved"), 1);
        atTheEnd(other);
        other.LetGo();
    };

    quitWhileLocked(40, [&](LockHolder& other) {
        // The lock goes while Restart is ending the run, which has to wait for it.
        other.LetGoAfter(1500);
        Restart();
    });
    EXPECT_EQ(Query(coins), "40");
    EXPECT_EQ(log.Take("not saved"), 0);

    // Here the lock is held until Restart has returned. The end gives up, the file keeps the 40,
    // and the log names the keys that were lost.
    quitWhileLocked(7, [&](LockHolder&) { Restart(); });
    EXPECT_EQ(Query(coins), "40");
    EXPECT_EQ(log.Take("not saved: coins, name"), 1);
}

TEST_F(SettingsStoreTest, AKilledProcessNeverLeavesHalfAPair) {
    // A fixed seed, so the delays before the kills are the same in every run.
    RandomSource random(7);
    int savedBefore = 0;
    for (int round = 0; round < 25; ++round) {
        // Ends the run before the fork, because an SQLite connection must not be carried into a
        // child process.
        Restart();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            WritePairsUntilKilled(ends[1]);
        }
        // While this process held a writing end too, the read below would never see the end of the
        // pipe.
        close(ends[1]);
        char unused = 0;
        // Waits without data: it returns 0 once the writer has closed its end after the first
        // save.
        EXPECT_EQ(read(ends[0], &unused, 1), 0);
        close(ends[0]);
        usleep(random.Range(0, 20000));
        // SIGKILL cannot be caught, so the writer gets no chance to finish or tidy up.
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        Reopen();
        ASSERT_EQ(Store().TakeNotice(), "");
        ASSERT_EQ(Store().GetInt("coins"), Store().GetInt("purchases"));
        // Each writer saves at least one pair before it is killed, so the number must grow from
        // round to round.
        ASSERT_GT(Store().GetInt("coins"), savedBefore);
        savedBefore = Store().GetInt("coins");
    }
}

TEST_F(SettingsStoreTest, SetsADamagedFileAsideAndNeverOverwritesIt) {
    Reopen();
    Store().SetString("filler", std::string(50000, 'x'));
    Restart();
    // Read after Restart, when the store has written everything and closed the file.
    const std::string sound = ReadFile(path);
    std::filesystem::remove(path);
    Query("CREATE TABLE settings(something, different)");
    // Three kinds of damage: no database at all, one cut in half, and a sound one whose table has
    // other columns. The last is read from the file that Query has just made.
    const std::pair<std::string, std::string> cases[] = {
        {".damaged", "This is no database, although it is long enough to be taken for one."},
        {".damaged-2", sound.substr(0, sound.size() / 2)},
        {".damaged-3", ReadFile(path)},
    };

    for (const auto& [suffix, bytes] : cases) {
        SCOPED_TRACE(suffix);
        Restart();
        std::ofstream(path, std::ios::binary) << bytes;
        Reopen();
        EXPECT_EQ(log.Take("set aside as " + path + suffix), 1);
        EXPECT_THAT(Store().TakeNotice(), HasSubstr("damaged"));
        EXPECT_FALSE(Store().Has("coins"));
        Store().SetInt("coins", 5);
        Reopen();
        EXPECT_EQ(Store().GetInt("coins"), 5);
    }
    // Compared after all rounds, so a later file set aside under an earlier name would show.
    for (const auto& [suffix, bytes] : cases) {
        EXPECT_TRUE(ReadFile(path + suffix) == bytes) << suffix;
    }
}

TEST_F(SettingsStoreTest, ReportsAFailedWriteOnceAndTriesAgain) {
    const char* coins = "SELECT value FROM settings WHERE key = 'coins'";
    Reopen();
    Store().SetInt("coins", 100);
    RunFrames();
    {
        const FullDisk fullDisk;
        Store().SetInt("coins", 40);
        // Covers repeated attempts to save, which together may leave just one log entry.
        RunSeconds(5);
    }
    EXPECT_EQ(log.Take("cannot be saved"), 1);
    EXPECT_NE(Store().TakeNotice(), "");
    // The game goes on with the new value, although the file still has the old one.
    EXPECT_EQ(Store().GetInt("coins"), 40);
    EXPECT_EQ(Query(coins), "100");

    // No value is set again; the store has to save the 40 by itself.
    RunSeconds(2);
    EXPECT_EQ(Query(coins), "40");
}

TEST_F(SettingsStoreTest, AFullOrReadOnlyFolderGivesOneMessageAndTheSavedProgress) {
    Reopen();
    Store().SetInt("coins", 100);
    Restart();
    const auto play = [this] {
        Reopen();
        const int coins = Store().GetInt("coins");
        Store().SetInt("coins", 40);
        RunSeconds(3);
        const bool toldPlayer = !Store().TakeNotice().empty();
        // Ends the run inside play, while the folder still refuses writes.
        Restart();
        // Where the file could be opened, the end also logs what it could not save.
        log.Take("were not saved");
        return std::tuple{coins, toldPlayer, log.Take("saved")};
    };
    const std::tuple expected{100, true, 1};

    // The guard before the comma is a temporary that lives to the end of the whole expression, so
    // the fault lasts for all of play.
    EXPECT_EQ((FullDisk(), play()), expected);
    EXPECT_EQ((ReadOnlyFolder(folder.Path()), play()), expected);
    Reopen();
    EXPECT_EQ(Store().GetInt("coins"), 100);
}

TEST_F(SettingsStoreTest, ASaveThatMayNotBeReadIsLeftWhereItIsAndNothingIsSaved) {
    Reopen();
    Store().SetInt("coins", 100);
    Restart();
    const std::string saved = ReadFile(path);
    {
        const UnreadableFile unreadable(path);
        Reopen();
        EXPECT_EQ(log.Take("cannot be read"), 1);
        const std::string notice = Store().TakeNotice();
        EXPECT_THAT(notice, HasSubstr("cannot be read"));
        EXPECT_THAT(notice, HasSubstr(path));
        Store().SetInt("coins", 40);
        RunSeconds(2);
        // The run has to end while the file is still unreadable, so that its last attempt to save
        // is covered too.
        Restart();
    }
    // A file that may not be read is not taken for a damaged one: it keeps its name and every
    // byte.
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
    EXPECT_TRUE(ReadFile(path) == saved);
    Reopen();
    EXPECT_EQ(Store().GetInt("coins"), 100);
}

TEST_F(SettingsStoreTest, AnyFolderNameWillDo) {
    // Nothing has made this folder yet, so Open must create it. The characters %, ? and # have a
    // meaning of their own in a URI and must still reach the disk as they are.
    const std::string odd = folder.Path() + "/100% what? #1";
    Store().Open(odd);
    EXPECT_TRUE(std::filesystem::exists(odd + "/settings.db"));
}

TEST_F(SettingsStoreTest, PlaysFromMemoryWhenTheFolderCannotBeMade) {
    // A plain file stands where a parent folder would have to be, so the folder cannot be made,
    // not even by root.
    std::ofstream(folder.Path() + "/file") << "in the way";
    Store().Open(folder.Path() + "/file/data");
    Store().SetInt("coins", 3);
    RunFrames();

    EXPECT_EQ(log.Take("Nothing will be saved"), 1);
    EXPECT_EQ(Store().GetInt("coins"), 3);
}

}  // namespace
}  // namespace driftline
