#pragma once

#include <functional>
#include <set>

#include "engine/scene/template.h"
#include "online/lobby_rules.h"

namespace driftline {

/// The rows of a room list, one for each room of its cache and in the cache's order. A change waits for
/// Refresh, which builds, fills or removes only a few rows in each frame, so that a long list or a flood of
/// updates cannot hold the menu up.
class RoomRows {
public:
    using Fill = std::function<void(SceneObject& row, const RoomInfo& room)>;

    /// The rooms whose rows are out of date.
    void Note(const std::vector<RoomInfo>& changes);
    /// Every row, and every room of the cache.
    void NoteAll(const RoomCache& cache);
    void Refresh(SceneObject& list, const Template& row, const RoomCache& cache, const Fill& fill);

    bool empty() const { return rows.empty(); }

private:
    using Rows = std::map<std::string, Ref<SceneObject>>;

    void Build(SceneObject& list, const Template& row, const RoomCache& cache,
               const std::vector<std::string>& names);
    void Place(Rows::iterator made);
    void Remove(const std::string& name);

    Rows rows;
    std::set<std::string> stale;
};

}  // namespace driftline
