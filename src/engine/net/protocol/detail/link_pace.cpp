/*
 * Turns what was sent to one peer, and what its link lost, into a pace in bytes a second. Charge
 * adds up the bytes as they go out; Judge, once per interval, turns them into a rate and lowers,
 * raises or lifts the pace; IsFull refills an allowance at that pace and tells whether sending has
 * overdrawn it. A pace of 0 means unpaced, and then nothing is held back.
 */
#include "engine/net/protocol/detail/link_pace.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/net/protocol/server_bounds.h"

namespace driftline::net {
namespace {

using ServerBounds::leastLinkBytesPerSecond;
using ServerBounds::linkSlowdown;
using ServerBounds::linkSpeedup;
using ServerBounds::lossesThatSlowALink;
using ServerBounds::lossySweepsThatStartPacing;
using ServerBounds::mostLinkBytesPerSecond;
using ServerBounds::roundTripOfAFillingLink;
using ServerBounds::secondsBetweenLossesOfAFullLink;
using ServerBounds::secondsThatHalveLosses;
using ServerBounds::shareLostByAFullLink;

/// Of the pace, what may go at once.
constexpr double burstSeconds = 0.05;

}  // namespace

void LinkPace::Charge(std::size_t bytes) {
    sentSinceJudged += bytes;
    saved -= perSecond > 0.0 ? static_cast<double>(bytes) : 0.0;
}

void LinkPace::Judge(const LinkSweep& sweep) {
    const double sentPerSecond = static_cast<double>(sentSinceJudged) / std::max(sweep.seconds, 1e-3);
    sentSinceJudged = 0;
    // Called on every sweep, even a quiet one, because it also ages the loss averages.
    const bool lossy = LosesAsAFullLink(sweep);
    const double lastRoundTrip = std::exchange(roundTrip, sweep.roundTripSeconds);
    leastRoundTrip = std::min(leastRoundTrip, roundTrip);
    const bool filling = perSecond > 0.0 && roundTrip > leastRoundTrip + roundTripOfAFillingLink;
    if (lossy || (filling && roundTrip > lastRoundTrip)) {
        Slow(sentPerSecond, sweep);
    } else if (perSecond > 0.0 && !filling && !sweep.resentUnanswered) {
        // Grows by a fifth a sweep; past 1048576 bytes a second the pace becomes 0, which lifts
        // it.
        perSecond *= linkSpeedup;
        perSecond = perSecond > mostLinkBytesPerSecond ? 0.0 : perSecond;
    }
}

bool LinkPace::LosesAsAFullLink(const LinkSweep& sweep) {
    const double kept = std::exp2(-sweep.seconds / secondsThatHalveLosses);
    lostLately = lostLately * kept + sweep.lost;
    sentLately = sentLately * kept + sweep.sentReliable;
    if (sweep.lost < lossesThatSlowALink || lostLately < shareLostByAFullLink * sentLately) {
        return false;
    }
    // On an unpaced link, lossy sweeps at 10.0 and 11.5 s count as two and start pacing; at 10.0
    // and 12.5 s the count restarts at one.
    const bool lossyLately = sweep.now - lastLossyAt <= secondsBetweenLossesOfAFullLink;
    lossySweeps = lossyLately ? lossySweeps + 1 : 1;
    lastLossyAt = sweep.now;
    return lossySweeps >= (perSecond > 0.0 ? 1 : lossySweepsThatStartPacing);
}

void LinkPace::Slow(double sentPerSecond, const LinkSweep& sweep) {
    // A link paced at 50000 but sent only 30000 drops to 15000, as its unused pace proves nothing.
    const double sent = perSecond > 0.0 ? std::min(perSecond, sentPerSecond) : sentPerSecond;
    if (perSecond == 0.0) {
        saved = 0.0;
        countedUntil = sweep.now;
        leastRoundTrip = sweep.roundTripSeconds;
    }
    perSecond = std::max(sent * linkSlowdown, leastLinkBytesPerSecond);
}

bool LinkPace::IsFull(double now) {
    if (perSecond == 0.0) {
        return false;
    }
    // The cap keeps an idle link from saving up more than 0.05 s of its pace.
    saved = std::min(saved + (now - countedUntil) * perSecond, perSecond * burstSeconds);
    countedUntil = now;
    return saved < 0.0;
}

}  // namespace driftline::net
