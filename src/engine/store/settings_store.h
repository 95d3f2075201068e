#pragma once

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

/// What the game keeps between runs. Reads come from memory, which first takes in what other copies of the
/// game have saved to the file, and what one frame wrote is saved as a whole at its end. Reading a value as
/// another kind gives the default. Until it is opened it lives in memory alone.
class SettingsStore {
public:
    SettingsStore();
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

    /// Runs `step` as one step against the file: what it reads is the file as it is at that moment, with this
    /// copy's unsaved changes on top, and what it sets is saved with them before another copy can write.
    /// False when the file cannot take it now: the step's changes are then undone, and the player is told.
    /// Without a file the step plays in memory alone.
    bool Transact(const std::function<void()>& step);

    /// What the player should be told about a damaged file or a failed save, once; usually empty.
    std::string TakeNotice();

private:
    void Load(const std::string& path);
    void LoadOrStartAfresh(const std::string& path);
    void CatchUp();
    StringMap<StoredValue> WithUnsavedChanges(StringMap<StoredValue> saved);
    void CommitIfDue();
    void Commit();
    void ReportFailedSave(const std::string& reason);

    StringMap<StoredValue> values;
    std::unique_ptr<SettingsFile> file;
    std::unique_ptr<SettingsChanges> unsaved;
    bool failing = false;
    bool isInStep = false;
    double nextAttempt = 0.0;
    std::string notice;
};

inline SettingsStore& Store() {
    return PerRun<SettingsStore>();
}

}  // namespace driftline
