#include "engine/net/protocol/room_history.h"

#include "engine/net/protocol/limits.h"
#include "engine/net/protocol/view_id.h"

namespace driftline::net {
namespace {

/// Counted for every call on top of its bytes, which also bounds their number.
constexpr std::size_t entryOverhead = 128;

}  // namespace

bool RoomHistory::Add(const Relayed<SpawnObject>& spawn) {
    const int viewId = spawn.message.viewId;
    const auto isSenders = [&spawn](int id) { return ViewIds::OwnerOf(id) == spawn.sender; };
    if (!isSenders(viewId) || ViewIds::RootOf(viewId) != viewId || HasView(viewId) ||
        std::ranges::count_if(objects, isSenders) >= NetLimits::objectsPerPlayer) {
        return false;
    }
    objects.insert(viewId);
    entries.push_back({spawn.sender, viewId, false, Encode(spawn)});
    return true;
}

void RoomHistory::Add(const Relayed<Call>& call) {
    entries.push_back({call.sender, call.message.viewId, true, Encode(call)});
    const auto isSendersCall = [&call](const Entry& entry) {
        return entry.isCall && entry.sender == call.sender;
    };
    while (CallBytesOf(call.sender) > NetLimits::bufferedCallBytesPerPlayer) {
        entries.erase(std::ranges::find_if(entries, isSendersCall));
    }
}

void RoomHistory::RemoveObject(int rootViewId) {
    objects.erase(rootViewId);
    std::erase_if(entries, [this](const Entry& entry) { return !HasView(entry.viewId); });
}

void RoomHistory::RemovePlayer(int number) {
    std::erase_if(objects, [number](int viewId) { return ViewIds::OwnerOf(viewId) == number; });
    std::erase_if(entries,
                  [&](const Entry& entry) { return entry.sender == number || !HasView(entry.viewId); });
}

bool RoomHistory::HasView(int viewId) const {
    return ViewIds::IsOfScene(viewId) || objects.contains(ViewIds::RootOf(viewId));
}

std::size_t RoomHistory::CallBytesOf(int sender) const {
    std::size_t bytes = 0;
    for (const Entry& entry : entries) {
        if (entry.isCall && entry.sender == sender) {
            bytes += entry.notice.size() + entryOverhead;
        }
    }
    return bytes;
}

}  // namespace driftline::net
