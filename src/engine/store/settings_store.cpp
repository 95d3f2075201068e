/*
 * Serves reads and writes from a map in memory, and records in unsaved and additions how that map
 * differs from the file. CatchUp reloads the file after another connection's commit and lays those
 * differences on top. Save does the same merge inside a file transaction, runs a step, writes the
 * changed rows and then clears the record. Plain changes wait for the hook at the Store stage,
 * while Transact and AddInt try to save at once. Without an open file, changes stay in memory.
 */
#include "engine/store/settings_store.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/store/settings_file.h"

namespace driftline {
namespace {

constexpr double secondsBetweenAttempts = 1.0;
constexpr std::string_view cannotSaveNotice = "The game cannot be saved at the moment.";

int ClampedToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    // The sum arrives in 64 bits, so 2147483647 + 1 becomes 2147483647 here instead of overflowing
    // an int.
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

int IntIn(const StringMap<StoredValue>& values, const std::string& key, int fallback) {
    const auto found = values.find(key);
    // A value of another kind gives null, just as a missing key does, so a stored float yields the
    // fallback.
    const int* value = found != values.end() ? std::get_if<int>(&found->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

/// For the log: which of the changes are lost.
std::string Describe(const SettingsChanges& changes) {
    std::string text = changes.everythingDeleted ? "the deletion of everything" : "";
    for (const std::string& key : changes.keys) {
        // With everything deleted and then "a" and "b" set, the text is "the deletion of
        // everything, a, b".
        text += (text.empty() ? "" : ", ") + key;
    }
    return text;
}

StringMap<StoredValue> WhatCanBeRead(const std::string& path) {
    try {
        // Snapshot access does not create the table, so a file without one throws and gives an
        // empty map.
        return SettingsFile(path, SettingsFile::Access::Snapshot).ReadAll();
    } catch (const SettingsFileError&) {
        return {};
    }
}

/// Holds a flag up while it lives.
class FlagUp {
public:
    explicit FlagUp(bool& flag) : flag(flag) { flag = true; }
    FlagUp(const FlagUp&) = delete;
    FlagUp& operator=(const FlagUp&) = delete;
    // Lowers the flag on exceptions too. It does not bring back an earlier value, so a nested
    // FlagUp would lower the flag too soon; users test isInStep first.
    ~FlagUp() { flag = false; }

private:
    bool& flag;
};

/// As for a copy made by another user: the file is there, but its permissions keep the player out.
bool IsUnreadable(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error) && !std::ifstream(path);
}

}  // namespace

struct SettingsStore::Memory {
    StringMap<StoredValue> values;
    SettingsChanges unsaved;
    StringMap<Addition> additions;
};

SettingsStore::SettingsStore() : unsaved(std::make_unique<SettingsChanges>()) {
    // The hook holds a bare pointer and is never removed, so the store must live for as long as
    // the world runs frames.
    World::Current().AddHook(Stage::Store, [this] { CommitIfDue(); });
}

SettingsStore::~SettingsStore() {
    CommitAtEnd();
}

void SettingsStore::Open(const std::string& folder) {
    const std::string path = std::filesystem::path(folder) / "settings.db";
    try {
        std::filesystem::create_directories(folder);
        // Both SettingsFileError and the filesystem errors are runtime_errors, so one handler
        // takes them all.
        LoadOrStartAfresh(path);
    } catch (const std::runtime_error& error) {
        // What could be read may be out of date, so this run never writes over the file.
        values = WhatCanBeRead(path);
        // The first cause that fits picks the message: no permission, then a lock, then anything
        // else.
        if (IsUnreadable(path)) {
            Log::Error("{} cannot be read ({}). Nothing will be saved in this run.", path, error.what());
            notice = fmt::format("The saved game at {} cannot be read. Progress will not be saved.", path);
        } else if (const auto* fileError = dynamic_cast<const SettingsFileError*>(&error);
                   fileError != nullptr && fileError->isLock) {
            Log::Error("{} is held by another program ({}). Nothing will be saved in this run.", path,
                       error.what());
            notice = "Another program is using the saved game. Progress will not be saved.";
        } else {
            Log::Error("{} cannot be written ({}). Nothing will be saved in this run.", path, error.what());
            notice = "The data folder cannot be written. Progress will not be saved.";
        }
    }
}

void SettingsStore::LoadOrStartAfresh(const std::string& path) {
    try {
        Load(path);
    } catch (const SettingsFileError& error) {
        // A file that the player may not read is sound all the same, and it stays where it is.
        if (!error.isDamage || !std::filesystem::exists(path)) {
            // A lock or a full disk may pass, so the file must not be renamed for it; Open handles
            // the error.
            throw;
        }
        const std::string keptAs = SettingsFile::SetAside(path);
        Log::Warning("{} is damaged ({}). It was set aside as {}, and the game starts afresh.", path,
                     error.what(), keptAs);
        notice = "The saved game was damaged and has been set aside.";
        // The old name is free now, so this makes a new, empty file. If it throws as well, the
        // error goes on to Open, whose notice replaces the one above.
        Load(path);
    }
}

void SettingsStore::Load(const std::string& path) {
    auto opened = std::make_unique<SettingsFile>(path, SettingsFile::Access::ReadWrite);
    values = opened->ReadAll();
    if (!opened->PrepareForFrames()) {
        Log::Warning("{} was held by another program as the game started, so it keeps its older journal.",
                     path);
    }
    // Handed over after the steps that can fail, so a failed Load leaves the file pointer as it
    // was. Whatever was set in memory before opening is dropped with the record below.
    file = std::move(opened);
    *unsaved = {};
    additions.clear();
}

const StoredValue* SettingsStore::Find(std::string_view key) {
    CatchUp();
    const auto found = values.find(key);
    return found != values.end() ? &found->second : nullptr;
}

int SettingsStore::GetInt(std::string_view key, int fallback) {
    // std::get_if gives null for a null pointer as well as for another kind, so both cases end in
    // the fallback.
    const int* value = std::get_if<int>(Find(key));
    return value != nullptr ? *value : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) {
    const float* value = std::get_if<float>(Find(key));
    return value != nullptr ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = std::get_if<std::string>(Find(key));
    return value != nullptr ? *value : std::string(fallback);
}

void SettingsStore::Set(std::string_view key, StoredValue value) {
    const StoredValue* current = Find(key);
    // A value set outright replaces whatever was waiting to be added to it.
    if (const auto waiting = additions.find(key); waiting != additions.end()) {
        additions.erase(waiting);
        // Needed even if the value looks unchanged: with 10 in the file and 5 waiting, memory
        // reads 15, and Set to 15 must still write 15 over the 10.
        unsaved->keys.emplace(key);
    }
    // Setting an equal value records nothing and causes no write. The kind is compared too, so int
    // 1 and float 1 differ.
    if (current == nullptr || *current != value) {
        FindOrAdd(values, key) = std::move(value);
        unsaved->keys.emplace(key);
    }
}

void SettingsStore::Delete(std::string_view key) {
    CatchUp();
    if (const auto waiting = additions.find(key); waiting != additions.end()) {
        additions.erase(waiting);
    }
    if (const auto found = values.find(key); found != values.end()) {
        // A key that is listed as unsaved but missing from values is what WriteRows and
        // WithUnsavedChanges take for a deletion.
        unsaved->keys.emplace(key);
        values.erase(found);
    }
}

void SettingsStore::DeleteAll() {
    // Keys set after this are recorded beside everythingDeleted and survive, since both the merge
    // and WriteRows empty first and then put keys back.
    values.clear();
    *unsaved = {.everythingDeleted = true};
    additions.clear();
}

void SettingsStore::AddInt(std::string_view key, std::int64_t amount, int fallback) {
    const auto add = [&] { SetInt(key, ClampedToInt(GetInt(key, fallback) + amount)); };
    if (!file || isInStep) {
        // Inside a step the file is already locked and merged into memory, so a plain sum is exact
        // and the outer save writes it.
        add();
        return;
    }
    const FlagUp inStep(isInStep);
    Memory before = Remember();
    try {
        Save(LockPatience::Step, add);
        return;
    } catch (const SettingsFileError& error) {
        Restore(std::move(before));
        ReportFailedSave(error.what());
    }
    // Kept as an amount, for a later save to add to what the file holds by then.
    const auto waiting = additions.find(key);
    // Read before add(), because the Set inside it erases the waiting entry. With 100 in the file,
    // 5 waiting and 3 added, memory goes from 105 to 108 and 8 is left waiting.
    const std::int64_t waitingBefore = waiting != additions.end() ? waiting->second.amount : 0;
    add();
    FindOrAdd(additions, key) = {.amount = waitingBefore + amount, .fallback = fallback};
}

void SettingsStore::CatchUp() {
    try {
        // ReadAll notes the version it read, so one outside commit normally causes one reload.
        if (file && file->IsOutOfDate()) {
            values = WithUnsavedChanges(file->ReadAll());
        }
    } catch (const SettingsFileError&) {
        // Memory holds what was last read, and the next look tries again.
    }
}

StringMap<StoredValue> SettingsStore::WithUnsavedChanges(StringMap<StoredValue> saved) {
    if (unsaved->everythingDeleted) {
        saved.clear();
    }
    // What this copy changed since its last commit wins: it is saved over the other's at the frame's end.
    for (const std::string& key : unsaved->keys) {
        if (additions.contains(key)) {
            // Memory holds a sum made from an older file value; the loop below works it out again.
            continue;
        }
        if (const auto mine = values.find(key); mine != values.end()) {
            // This empties the entries of values, so the caller must assign the result back to
            // values.
            FindOrAdd(saved, key) = std::move(mine->second);
        } else {
            saved.erase(key);
        }
    }
    // An amount goes onto what the file holds now, which another copy may have changed since.
    for (const auto& [key, addition] : additions) {
        // If another copy raised 100 to 120 while 8 waited, this gives 128. It starts from the
        // file's value and not from memory's sum, so merging again after a failed save does not
        // count the 8 twice.
        FindOrAdd(saved, key) = ClampedToInt(IntIn(saved, key, addition.fallback) + addition.amount);
    }
    return saved;
}

bool SettingsStore::Transact(const std::function<void()>& step) {
    // A step within a step is part of it.
    if (!file || isInStep) {
        // For a nested step, true means only that it ran; if the outer step fails, its changes are
        // undone too.
        step();
        return true;
    }
    const FlagUp inStep(isInStep);
    // Save changes values before it can fail, and the step may change all three parts, so they are
    // copied together first.
    Memory before = Remember();
    try {
        Save(LockPatience::Step, step);
        return true;
    } catch (const SettingsFileError& error) {
        Restore(std::move(before));
        ReportRefusal(error.what());
        return false;
    } catch (...) {
        // The step's own fault: nothing of it stays, and its caller hears of it.
        Restore(std::move(before));
        throw;
    }
}

SettingsStore::Memory SettingsStore::Remember() const {
    return {.values = values, .unsaved = *unsaved, .additions = additions};
}

void SettingsStore::Restore(Memory memory) {
    values = std::move(memory.values);
    *unsaved = std::move(memory.unsaved);
    additions = std::move(memory.additions);
}

void SettingsStore::Save(LockPatience patience, const std::function<void()>& step) {
    file->Transact(
        [&] {
            // Read under the write lock, so nobody can commit between this merge and the rows
            // written below.
            values = WithUnsavedChanges(file->ReadAll());
            step();
            file->WriteRows(*unsaved, values);
        },
        patience);
    *unsaved = {};
    // Reached only after the commit. A failed save skips this, and the record remains for another
    // try.
    additions.clear();
    failing = false;
}

std::string SettingsStore::TakeNotice() {
    return std::exchange(notice, {});
}

void SettingsStore::CommitIfDue() {
    // nextAttempt starts at 0 and moves only when a frame's save fails: after a failure at 12.0
    // the next try comes at 13.0 or later. Transact and AddInt do not wait for it.
    if (Time::PreciseUnscaledNow() >= nextAttempt) {
        Commit();
    }
}

void SettingsStore::Commit() {
    if (!file || unsaved->IsEmpty()) {
        return;
    }
    try {
        // The step is empty because Save itself merges and writes what is pending.
        Save(LockPatience::Frame, [] {});
    } catch (const SettingsFileError& error) {
        nextAttempt = Time::PreciseUnscaledNow() + secondsBetweenAttempts;
        ReportFailedSave(error.what());
    }
}

void SettingsStore::CommitAtEnd() {
    if (!file || unsaved->IsEmpty()) {
        return;
    }
    try {
        // Ignores nextAttempt, as there is no later frame to try again in. Catching the error here
        // also keeps it from leaving the destructor.
        Save(LockPatience::End, [] {});
    } catch (const SettingsFileError& error) {
        Log::Error("The game ended before it could save ({}). These were not saved: {}.", error.what(),
                   Describe(*unsaved));
    }
}

void SettingsStore::ReportFailedSave(const std::string& reason) {
    // Logs the first failure in a row only; a successful Save lowers the flag, so the next failure
    // is reported again.
    if (!std::exchange(failing, true)) {
        Log::Error("The game cannot be saved ({}). It will keep trying.", reason);
        notice = cannotSaveNotice;
    }
}

void SettingsStore::ReportRefusal(const std::string& reason) {
    ReportFailedSave(reason);
    // The player asked for something and did not get it, so they hear of it every time.
    notice = cannotSaveNotice;
}

}  // namespace driftline
