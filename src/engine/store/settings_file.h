#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>

#include "engine/store/settings_store.h"

struct sqlite3;

namespace driftline {

/// How the file differs from memory.
struct SettingsChanges {
    bool everythingDeleted = false;
    std::set<std::string> keys;  ///< Set or deleted since.

    bool IsEmpty() const { return !everythingDeleted && keys.empty(); }
};

class SettingsFileError : public std::runtime_error {
public:
    SettingsFileError(const std::string& reason, bool isDamage, bool isLock = false)
        : runtime_error(reason), isDamage(isDamage), isLock(isLock) {}

    /// The fault lies in the file, and not in a lock or a full disk, which may pass.
    bool isDamage;
    /// Another program held the file for longer than this one would wait.
    bool isLock;
};

/// The SQLite file behind the store. Everything here throws SettingsFileError.
class SettingsFile {
public:
    enum class Access {
        ReadWrite,
        Snapshot,  ///< Needs no lock and no journal, so it works in a folder that is full or read-only.
    };

    SettingsFile(const std::filesystem::path& path, Access access);

    /// Renames the file and its journals to a name that is not taken, and returns that.
    static std::filesystem::path SetAside(const std::filesystem::path& path);

    StringMap<StoredValue> ReadAll();
    /// Whether another connection has committed since the last ReadAll.
    bool IsOutOfDate();
    /// Changes the file, so it comes only after the file has been read. False when another program held the
    /// file for all of the start's patience: the file then keeps its older journal for this run.
    bool PrepareForFrames();
    /// Runs `step` while this connection alone may write, waiting that long for another that is writing.
    /// What the step reads is the file as it is then, and what it writes commits with it, or nothing does.
    void Transact(const std::function<void()>& step, LockPatience patience);
    void WriteRows(const SettingsChanges& changes, const StringMap<StoredValue>& values);

private:
    bool SwitchToWriteAheadLog();
    void Execute(const char* sql);
    std::int64_t DataVersion();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    std::int64_t versionRead = 0;
};

}  // namespace driftline
