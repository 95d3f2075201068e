#include "engine/net/server/relay_pacer.h"

#include <gmock/gmock.h>

#include "engine/net/protocol/server_bounds.h"

namespace driftline::net {
namespace {

TEST(RelayPacer, RelaysAllOfAStreamAtTwentyHertzWhileACrowdStartsStreamingAtOnce) {
    constexpr int crowd = 320;
    constexpr int copies = 15;
    constexpr PeerId honest = crowd + 1;
    constexpr int milliseconds = 5000;
    RelayPacer pacer;
    int honestRefused = 0;
    double crowdCopies = 0.0;
    // Each of the crowd asks in every millisecond, the honest player every 50.
    for (int millisecond = 0; millisecond < milliseconds; ++millisecond) {
        const double now = 100.0 + millisecond / 1000.0;
        for (PeerId peer = 1; peer <= crowd; ++peer) {
            if (pacer.MayRelay(peer, now)) {
                pacer.Charge(peer, copies);
                crowdCopies += copies;
            }
        }
        if (millisecond % 50 == 0) {
            if (pacer.MayRelay(honest, now)) {
                pacer.Charge(honest, copies);
            } else {
                ++honestRefused;
            }
        }
    }
    EXPECT_EQ(honestRefused, 0);
    // The share of every second, and the one update that takes each stream into debt at its start.
    EXPECT_LE(crowdCopies, ServerBounds::relayedCopiesPerSecond * milliseconds / 1000.0 + 2 * crowd * copies);
    EXPECT_GT(crowdCopies, 0.9 * ServerBounds::relayedCopiesPerSecond * milliseconds / 1000.0);
}

}  // namespace
}  // namespace driftline::net
