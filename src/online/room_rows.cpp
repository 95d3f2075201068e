#include "online/room_rows.h"

namespace driftline {
namespace {

/// Enough to fill a screen's worth of rows in a frame, and a list of thousands in a few seconds.
constexpr int rowsPerFrame = 32;

}  // namespace

void RoomRows::Note(const std::vector<RoomInfo>& changes) {
    for (const RoomInfo& room : changes) {
        stale.insert(room.name);
    }
}

void RoomRows::NoteAll(const RoomCache& cache) {
    for (const auto& [name, row] : rows) {
        stale.insert(name);
    }
    for (const auto& [name, room] : cache) {
        stale.insert(name);
    }
}

void RoomRows::Refresh(SceneObject& list, const Template& row, const RoomCache& cache, const Fill& fill) {
    std::vector<std::string> names;
    while (Count(names) < rowsPerFrame && !stale.empty()) {
        names.push_back(std::move(stale.extract(stale.begin()).value()));
    }
    Build(list, row, cache, names);
    for (const std::string& name : names) {
        if (const auto room = cache.find(name); room != cache.end()) {
            fill(*rows.at(name), room->second);
        } else {
            Remove(name);
        }
    }
}

/// Rows made under a hidden list are laid out together when it shows again, and not the whole screen for
/// each, which would take a long list seconds.
void RoomRows::Build(SceneObject& list, const Template& row, const RoomCache& cache,
                     const std::vector<std::string>& names) {
    const auto isMissing = [&](const std::string& name) {
        const auto found = rows.find(name);
        return cache.contains(name) && (found == rows.end() || !found->second);
    };
    if (std::ranges::none_of(names, isMissing)) {
        return;
    }
    const bool shown = list.IsActiveSelf();
    list.SetActive(false);
    for (const std::string& name : names) {
        if (isMissing(name)) {
            Place(rows.insert_or_assign(name, Ref<SceneObject>(*row.Spawn(list))).first);
        }
    }
    list.SetActive(shown);
}

/// By the row that follows it, since rows that go in this frame are still among the children.
void RoomRows::Place(Rows::iterator made) {
    if (const auto next = std::next(made); next != rows.end() && next->second) {
        made->second->SetSiblingIndex(next->second->SiblingIndex());
    }
}

void RoomRows::Remove(const std::string& name) {
    if (const auto found = rows.find(name); found != rows.end()) {
        if (found->second) {
            found->second->Destroy();
        }
        rows.erase(found);
    }
}

}  // namespace driftline
