#include "engine/store/settings_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <thread>

namespace driftline {
namespace {

// A second copy of the game may hold the lock. The start can wait for it; a frame can not.
constexpr int patienceAtStartMs = 3000;
constexpr int patienceInFrameMs = 20;
// A purchase that cannot get the lock is refused, so it may wait out the other copy's commit.
constexpr int patienceInStepMs = 1000;
// The player has quit, and only a lock that lasts longer than this loses what is pending.
constexpr int patienceAtEndMs = 3000;
// Between tries to take a lock for which SQLite will not wait.
constexpr auto pauseBetweenTries = std::chrono::milliseconds(5);

bool IsLock(int result) {
    return result == SQLITE_BUSY || result == SQLITE_LOCKED;
}

int Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) {
        return result;
    }
    // A plain error means that our statements do not fit the file's table.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw SettingsFileError(sqlite3_errmsg(database), isDamage, IsLock(result));
}

int MillisecondsOf(LockPatience patience) {
    switch (patience) {
        case LockPatience::Frame: return patienceInFrameMs;
        case LockPatience::Step: return patienceInStepMs;
        case LockPatience::End: return patienceAtEndMs;
    }
    return patienceInFrameMs;
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }

    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    bool NextRow() { return Check(database, sqlite3_step(statement)) == SQLITE_ROW; }

    template <class... Values>
    void Run(const Values&... values) {
        int position = 0;
        (Check(database, Bind(++position, values)), ...);
        NextRow();
        sqlite3_reset(statement);
    }

    std::int64_t Integer(int column) { return sqlite3_column_int64(statement, column); }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text != nullptr ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }

    /// A number too big for its kind reads as its text, which no number reader takes.
    std::optional<StoredValue> Value(int column) {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return Fitting<int>(Integer(column), column);
            case SQLITE_FLOAT: return Fitting<float>(sqlite3_column_double(statement, column), column);
            case SQLITE_TEXT: return Text(column);
            default: return std::nullopt;
        }
    }

private:
    template <class Kind, class Wide>
    StoredValue Fitting(Wide value, int column) {
        using Limits = std::numeric_limits<Kind>;
        const bool isInRange = value >= Limits::lowest() && value <= Limits::max();
        // An infinity or a NaN is a float all the same.
        const bool fits = isInRange || std::isinf(value) || std::isnan(value);
        return fits ? StoredValue(static_cast<Kind>(value)) : StoredValue(Text(column));
    }

    int Bind(int position, int value) { return sqlite3_bind_int(statement, position, value); }
    int Bind(int position, float value) { return sqlite3_bind_double(statement, position, value); }

    int Bind(int position, const std::string& value) {
        return sqlite3_bind_text64(statement, position, value.data(), value.size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

/// How long a lock is waited for while it lives, in place of a frame's patience.
class LongerPatience {
public:
    LongerPatience(sqlite3* database, int milliseconds) : database(database) {
        sqlite3_busy_timeout(database, milliseconds);
    }

    LongerPatience(const LongerPatience&) = delete;
    LongerPatience& operator=(const LongerPatience&) = delete;
    ~LongerPatience() { sqlite3_busy_timeout(database, patienceInFrameMs); }

private:
    sqlite3* database;
};

std::string UriOf(const std::filesystem::path& path) {
    std::string uri = "file://";
    for (const char letter : std::filesystem::absolute(path).string()) {
        const bool hasMeaning = letter == '%' || letter == '?' || letter == '#';
        uri += hasMeaning ? fmt::format("%{:02X}", static_cast<int>(letter)) : std::string(1, letter);
    }
    return uri;
}

void CheckIntegrity(sqlite3* database) {
    Statement check(database, "PRAGMA quick_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") {
        throw SettingsFileError("its pages do not fit together", true);
    }
}

}  // namespace

SettingsFile::SettingsFile(const std::filesystem::path& path, Access access)
    : database(nullptr, sqlite3_close) {
    const bool writes = access == Access::ReadWrite;
    const std::string uri = UriOf(path) + (writes ? "?mode=rwc" : "?mode=ro&immutable=1");
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    database.reset(opened);
    Check(opened, result);
    sqlite3_busy_timeout(opened, patienceAtStartMs);
    CheckIntegrity(opened);
    if (writes) {
        Execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    }
}

std::filesystem::path SettingsFile::SetAside(const std::filesystem::path& path) {
    std::error_code error;
    std::string newName = path.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(newName, error); ++number) {
        newName = fmt::format("{}.damaged-{}", path.string(), number);
    }
    std::filesystem::rename(path, newName, error);
    if (error) {
        throw SettingsFileError(error.message(), false);
    }
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        std::filesystem::rename(path.string() + journal, newName + journal, error);
    }
    return newName;
}

StringMap<StoredValue> SettingsFile::ReadAll() {
    // Before the rows: a commit in between is then read once more, and never missed.
    versionRead = DataVersion();
    StringMap<StoredValue> values;
    Statement rows(database.get(), "SELECT key, value FROM settings");
    while (rows.NextRow()) {
        if (std::optional<StoredValue> value = rows.Value(1)) {
            values[rows.Text(0)] = std::move(*value);
        }
    }
    return values;
}

bool SettingsFile::IsOutOfDate() {
    return DataVersion() != versionRead;
}

std::int64_t SettingsFile::DataVersion() {
    // It changes when another connection commits, and never for our own commits.
    Statement version(database.get(), "PRAGMA data_version");
    version.NextRow();
    return version.Integer(0);
}

bool SettingsFile::PrepareForFrames() {
    // With a write-ahead log a commit does not wait for the disk, so dragging a slider does not stutter.
    const bool switched = SwitchToWriteAheadLog();
    if (switched) {
        Execute("PRAGMA synchronous = NORMAL");
    }
    sqlite3_busy_timeout(database.get(), patienceInFrameMs);
    return switched;
}

bool SettingsFile::SwitchToWriteAheadLog() {
    // The switch reads first and then needs the file to itself. SQLite does not wait when another program
    // holds it at that moment, so this waits here, as long as the start may.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(patienceAtStartMs);
    for (;;) {
        const int result =
            sqlite3_exec(database.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        if (!IsLock(result)) {
            Check(database.get(), result);
            return true;
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            return false;
        }
        std::this_thread::sleep_for(pauseBetweenTries);
    }
}

void SettingsFile::Transact(const std::function<void()>& step, LockPatience patience) {
    const LongerPatience waiting(database.get(), MillisecondsOf(patience));
    try {
        // Immediate: the lock is taken before the first read, so nobody commits between the read and the
        // write.
        Execute("BEGIN IMMEDIATE");
        step();
        Execute("COMMIT");
    } catch (...) {
        // Whatever the step threw, the lock must not outlive it.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SettingsFile::WriteRows(const SettingsChanges& changes, const StringMap<StoredValue>& values) {
    if (changes.everythingDeleted) {
        Execute("DELETE FROM settings");
    }
    Statement set(database.get(), "INSERT OR REPLACE INTO settings(key, value) VALUES (?, ?)");
    Statement erase(database.get(), "DELETE FROM settings WHERE key = ?");
    for (const std::string& key : changes.keys) {
        if (const auto found = values.find(key); found != values.end()) {
            std::visit([&](const auto& value) { set.Run(key, value); }, found->second);
        } else {
            erase.Run(key);
        }
    }
}

void SettingsFile::Execute(const char* sql) {
    Check(database.get(), sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace driftline
