/*
 * Keeps a registry for the run, by type and then by name, of assets that are made on first demand.
 * Add stores a maker, and Find runs it once and keeps the result, which also keeps alive the plain
 * pointers that Load hands out.
 */
#include "engine/scene/assets.h"

#include <typeindex>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/string_map.h"

namespace driftline {
namespace {

struct AssetEntry {
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> made;
};

struct AssetRegistry {
    std::unordered_map<std::type_index, StringMap<AssetEntry>> byType;
};

StringMap<AssetEntry>& EntriesOf(const std::type_info& type) {
    return PerRun<AssetRegistry>().byType[type];
}

}  // namespace

void Assets::Add(const std::type_info& type, std::string_view name, Factory make) {
    AssetEntry& entry = FindOrAdd(EntriesOf(type), name);
    // Until the first Find, adding the same name again simply replaces the maker.
    if (entry.made) {
        Log::Error("The asset \"{}\" is in use and cannot be replaced.", name);
        return;
    }
    entry.make = std::move(make);
}

bool Assets::Contains(const std::type_info& type, std::string_view name) {
    return EntriesOf(type).contains(name);
}

std::shared_ptr<void> Assets::Find(const std::type_info& type, std::string_view name) {
    StringMap<AssetEntry>& entries = EntriesOf(type);
    const auto found = entries.find(name);
    if (found == entries.end()) {
        Log::Error("There is no asset \"{}\".", name);
        return nullptr;
    }
    AssetEntry& entry = found->second;
    if (!entry.made) {
        // If the maker throws, it stays in place and the next Find tries again. It must not load
        // its own name, since `made` is still empty while it runs.
        entry.made = entry.make();
        entry.make = nullptr;
    }
    return entry.made;
}

}  // namespace driftline
