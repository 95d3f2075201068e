#include "engine/net/server/relay_pacer.h"

#include <algorithm>

#include "engine/net/protocol/server_bounds.h"

namespace driftline::net {
bool RelayPacer::MayRelay(PeerId sender, double now) {
    if (now >= secondEndsAt) {
        streamersBefore = std::max(streamersNow, 1);
        streamersNow = 0;
        secondEndsAt = now + 1.0;
    }
    const auto [entry, isNew] = streams.try_emplace(sender, Stream{.countedUntil = now, .lastSeen = -1.0});
    Stream& stream = entry->second;
    if (stream.lastSeen < secondEndsAt - 1.0) {
        ++streamersNow;
    }
    stream.lastSeen = now;
    // A new stream starts with nothing saved, so that a crowd that starts at once has no savings to burst
    // with.
    if (!isNew) {
        stream.saved = std::min(stream.saved + (now - stream.countedUntil) * Share(),
                                Share() * ServerBounds::relayBurstSeconds);
    }
    stream.countedUntil = now;
    return stream.saved >= 0.0;
}

void RelayPacer::Charge(PeerId sender, int copies) {
    if (const auto found = streams.find(sender); found != streams.end()) {
        found->second.saved -= copies;
    }
}

double RelayPacer::Share() const {
    return ServerBounds::relayedCopiesPerSecond / std::max(streamersBefore, streamersNow);
}

}  // namespace driftline::net
