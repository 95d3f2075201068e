#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/per_run.h"
#include "engine/core/string_map.h"

namespace driftline {

using StoredValue = std::variant<int, float, std::string>;

class SettingsFile;
struct SettingsChanges;

/// How long a save waits for another program that holds the file.
enum class LockPatience {
    Frame,  ///< Too short to be seen; the frame's save tries again later.
    Step,   ///< A purchase, which is refused when the lock outlasts it.
    End,    ///< The game is ending, and what is not written now is lost.
};

/// What the game keeps between runs. Reads come from memory, which first takes in what other copies of the
/// game have saved to the file, and what one frame wrote is saved as a whole at its end. Reading a value as
/// another kind gives the default. Until it is opened it lives in memory alone.
class SettingsStore {
public:
    SettingsStore();
    /// Saves what is pending, waiting a few seconds for another program that holds the file, and logs what it
    /// could not save.
    ~SettingsStore();

    /// Loads settings.db from the folder, making both when they are missing. A damaged file is set aside
    /// under a new name; one that the player may not read is left alone, and nothing is saved in this run.
    void Open(const std::string& folder);

    int GetInt(std::string_view key, int fallback = 0);
    float GetFloat(std::string_view key, float fallback = 0.0f);
    std::string GetString(std::string_view key, std::string_view fallback = {});
    bool Has(std::string_view key) { return Find(key) != nullptr; }
    /// Good until the next call on the store, which may take in another copy's values.
    const StoredValue* Find(std::string_view key);

    void Set(std::string_view key, StoredValue value);
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Delete(std::string_view key);
    void DeleteAll();
    /// Adds to the integer as the file holds it when the sum is saved, so that what another copy saved in
    /// between is kept. It is saved at once when the file can take it, and otherwise with a frame's save;
    /// reads give the sum meanwhile. A missing value, or one of another kind, counts as `fallback`. The sum
    /// stops at the ends of an int's range.
    void AddInt(std::string_view key, std::int64_t amount, int fallback = 0);

    /// Runs `step` as one step against the file: what it reads is the file as it is at that moment, with this
    /// copy's unsaved changes on top, and what it sets is saved with them before another copy can write.
    /// False when the file cannot take it now: the step's changes are then undone, and the player is told,
    /// each time. They are undone too when the step throws, and the exception goes on. Without a file the
    /// step plays in memory alone.
    bool Transact(const std::function<void()>& step);

    /// What the player should be told about a damaged file or a failed save, once; usually empty.
    std::string TakeNotice();

private:
    /// An amount that waits to be added to what the file holds.
    struct Addition {
        std::int64_t amount = 0;
        int fallback = 0;
    };

    /// What a step that fails puts back.
    struct Memory;

    void Load(const std::string& path);
    void LoadOrStartAfresh(const std::string& path);
    void CatchUp();
    StringMap<StoredValue> WithUnsavedChanges(StringMap<StoredValue> saved);
    Memory Remember() const;
    void Restore(Memory memory);
    void Save(LockPatience patience, const std::function<void()>& step);
    void CommitIfDue();
    void Commit();
    void CommitAtEnd();
    void ReportFailedSave(const std::string& reason);
    void ReportRefusal(const std::string& reason);

    StringMap<StoredValue> values;
    std::unique_ptr<SettingsFile> file;
    std::unique_ptr<SettingsChanges> unsaved;
    StringMap<Addition> additions;  ///< Each of them has its key among the unsaved ones too.
    bool failing = false;
    bool isInStep = false;
    double nextAttempt = 0.0;
    std::string notice;
};

inline SettingsStore& Store() {
    return PerRun<SettingsStore>();
}

}  // namespace driftline
