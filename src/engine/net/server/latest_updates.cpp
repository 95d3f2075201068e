/*
 * Holds back, for each receiver, the newest update of each view within a byte limit, and sends
 * them in the order in which the views began to wait. Between calls, `order` and `newest` hold the
 * same views.
 */
#include "engine/net/server/latest_updates.h"

#include "engine/net/protocol/server_bounds.h"

namespace driftline::net {

void LatestUpdates::Keep(PeerId receiver, int viewId, ByteView bytes) {
    Kept& kept = receivers[receiver];
    const auto [entry, isNew] = kept.newest.try_emplace(viewId);
    // Replacing 100 of 900 kept bytes with 150 gives 950. If the result passes the limit, the new
    // update is dropped and the older one stays.
    const std::size_t bytesAfter = kept.bytes - entry->second.size() + bytes.size();
    if (bytesAfter > ServerBounds::latestUpdatesPerReceiver) {
        if (isNew) {
            kept.newest.erase(entry);
        }
        // `Has` goes by the entry alone, so one that was made just now must not stay behind empty.
        if (kept.newest.empty()) {
            receivers.erase(receiver);
        }
        return;
    }
    kept.bytes = bytesAfter;
    entry->second.assign(bytes.begin(), bytes.end());
    if (isNew) {
        kept.order.push_back(viewId);
    }
}

void LatestUpdates::Send(const std::function<bool(PeerId receiver)>& hasRoom,
                         const std::function<void(PeerId receiver, ByteView bytes)>& send) {
    for (auto entry = receivers.begin(); entry != receivers.end();) {
        auto& [receiver, kept] = *entry;
        while (!kept.order.empty() && hasRoom(receiver)) {
            const auto newest = kept.newest.find(kept.order.front());
            kept.order.pop_front();
            kept.bytes -= newest->second.size();
            send(receiver, newest->second);
            kept.newest.erase(newest);
        }
        entry = kept.order.empty() ? receivers.erase(entry) : std::next(entry);
    }
}

}  // namespace driftline::net
