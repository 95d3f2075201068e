#pragma once

#include <unordered_map>

#include "engine/net/protocol/packet.h"

namespace driftline::net {

/// Shares the unreliable copies that a server relays in a second fairly among the peers who stream, so that a
/// burst in some rooms cannot hold up the rest: each gets an equal part, which on a quiet server is more than
/// anyone asks for. An update may take a stream into debt, which it pays back before its next one.
class RelayPacer {
public:
    /// Whether the next update of `sender` may be relayed now.
    bool MayRelay(PeerId sender, double now);
    void Charge(PeerId sender, int copies);
    void Forget(PeerId sender) { streams.erase(sender); }

private:
    struct Stream {
        double saved = 0.0;  ///< Copies; below 0 while in debt.
        double countedUntil = 0.0;
        double lastSeen = 0.0;
    };

    double Share() const;

    std::unordered_map<PeerId, Stream> streams;
    // Of the last second, and of this one so far, so that a crowd that starts at once is counted at once.
    int streamersBefore = 1;
    int streamersNow = 0;
    double secondEndsAt = 0.0;
};

}  // namespace driftline::net
