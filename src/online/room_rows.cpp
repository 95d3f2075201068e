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
    for (int count = 0; count < rowsPerFrame && !stale.empty(); ++count) {
        const std::string name = std::move(stale.extract(stale.begin()).value());
        if (const auto room = cache.find(name); room != cache.end()) {
            Show(list, row, room->second, fill);
        } else {
            Remove(name);
        }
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

void RoomRows::Show(SceneObject& list, const Template& row, const RoomInfo& room, const Fill& fill) {
    const auto found = rows.try_emplace(room.name).first;
    if (!found->second) {
        found->second = *row.Spawn(list);
        // Placed by the row that follows it, since rows that go this frame are still among the children.
        if (const auto next = std::next(found); next != rows.end() && next->second) {
            found->second->SetSiblingIndex(next->second->SiblingIndex());
        }
    }
    fill(*found->second, room);
}

}  // namespace driftline
