#pragma once

#include <deque>
#include <functional>
#include <unordered_map>

#include "engine/net/protocol/packet.h"

namespace driftline::net {

/// The newest update of each view that a receiver's link had no room for, until it has: a slow link hears
/// fewer of a room's updates, but of every car, and the newest of each.
class LatestUpdates {
public:
    bool Has(PeerId receiver) const { return receivers.contains(receiver); }
    /// In place of an older one of the same view.
    void Keep(PeerId receiver, int viewId, ByteView bytes);
    /// Hands each receiver's updates to `send` while `hasRoom` says that its link takes more, the view that
    /// has waited longest first.
    void Send(const std::function<bool(PeerId receiver)>& hasRoom,
              const std::function<void(PeerId receiver, ByteView bytes)>& send);
    void Forget(PeerId receiver) { receivers.erase(receiver); }

private:
    struct Kept {
        std::deque<int> order;  ///< Of the views, as they began to wait.
        std::unordered_map<int, Bytes> newest;
        std::size_t bytes = 0;
    };

    std::unordered_map<PeerId, Kept> receivers;
};

}  // namespace driftline::net
