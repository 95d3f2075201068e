/*
 * Keeps a room's spawns and calls as encoded notices in order of arrival, and charges each to its
 * sender. Both Add methods make room by dropping that sender's oldest calls, never a spawn or
 * another player's entry. Keep and Uncount are the two places that move the byte totals, so each
 * entry must pass through them on its way in and out. The set of root view ids decides which
 * entries outlive a removal.
 */
#include "engine/net/protocol/room_history.h"

#include "engine/net/protocol/limits.h"
#include "engine/net/protocol/view_id.h"

namespace driftline::net {
namespace {

/// Counted for every entry on top of its bytes, for what keeping it costs; it also bounds their number.
constexpr std::size_t entryOverhead = 128;

std::size_t CostOf(const RoomHistory::Entry& entry) {
    return entry.notice.size() + entryOverhead;
}

}  // namespace

bool RoomHistory::Add(const Relayed<SpawnObject>& spawn) {
    const int viewId = spawn.message.viewId;
    const auto isSenders = [&spawn](int id) { return ViewIds::OwnerOf(id) == spawn.sender; };
    // Only root ids enter the set, so counting the sender's ids in it counts whole objects.
    if (!isSenders(viewId) || ViewIds::RootOf(viewId) != viewId || HasView(viewId) ||
        std::ranges::count_if(objects, isSenders) >= NetLimits::objectsPerPlayer) {
        return false;
    }
    Entry entry{spawn.sender, viewId, false, Encode(spawn)};
    // With 8000 bytes held, a spawn that costs 300 would exceed 8192, so the oldest call goes; one
    // is enough, as each costs at least 128.
    while (bytesOf[spawn.sender] + CostOf(entry) > NetLimits::historyBytesPerPlayer) {
        if (!DropOldestCallOf(spawn.sender)) {
            return false;
        }
    }
    objects.insert(viewId);
    Keep(std::move(entry));
    return true;
}

void RoomHistory::Add(const Relayed<Call>& call) {
    Keep({call.sender, call.message.viewId, true, Encode(call)});
    // The new call is already kept and is the last to go, but it goes too if the sender's spawns
    // leave no room for it.
    while (bytesOf[call.sender] > NetLimits::historyBytesPerPlayer && DropOldestCallOf(call.sender)) {
    }
}

void RoomHistory::RemoveObject(int rootViewId) {
    objects.erase(rootViewId);
    // The root must leave the set first, since HasView reads it; the object's own spawn goes with
    // the calls, whoever sent them.
    EraseIf([this](const Entry& entry) { return !HasView(entry.viewId); });
}

void RoomHistory::RemovePlayer(int number) {
    std::erase_if(objects, [number](int viewId) { return ViewIds::OwnerOf(viewId) == number; });
    EraseIf([&](const Entry& entry) { return entry.sender == number || !HasView(entry.viewId); });
    // Comes after EraseIf, whose Uncount would otherwise create the total again at 0 and wrap it
    // below zero.
    bytesOf.erase(number);
}

bool RoomHistory::HasView(int viewId) const {
    return ViewIds::IsOfScene(viewId) || objects.contains(ViewIds::RootOf(viewId));
}

void RoomHistory::Keep(Entry entry) {
    // A notice's buffer may have grown to twice its length while it was written.
    entry.notice.shrink_to_fit();
    bytesOf[entry.sender] += CostOf(entry);
    bytes += CostOf(entry);
    entries.push_back(std::move(entry));
}

bool RoomHistory::DropOldestCallOf(int sender) {
    const auto oldest = std::ranges::find_if(
        entries, [sender](const Entry& entry) { return entry.isCall && entry.sender == sender; });
    if (oldest == entries.end()) {
        return false;
    }
    // Before the erase, which moves later entries over this one.
    Uncount(*oldest);
    entries.erase(oldest);
    return true;
}

void RoomHistory::Uncount(const Entry& entry) {
    bytesOf[entry.sender] -= CostOf(entry);
    bytes -= CostOf(entry);
}

template <class Predicate>
void RoomHistory::EraseIf(Predicate predicate) {
    std::erase_if(entries, [&](const Entry& entry) {
        if (!predicate(entry)) {
            return false;
        }
        Uncount(entry);
        return true;
    });
    if (entries.empty()) {
        entries.shrink_to_fit();
    }
}

}  // namespace driftline::net
