#include "engine/net/protocol/detail/link_pace.h"

#include <algorithm>

#include "engine/net/protocol/server_bounds.h"

namespace driftline::net {
namespace {

using ServerBounds::leastLinkBytesPerSecond;
using ServerBounds::linkSlowdown;
using ServerBounds::linkSpeedup;
using ServerBounds::lossesThatSlowALink;
using ServerBounds::lossySweepsThatStartPacing;
using ServerBounds::mostLinkBytesPerSecond;
using ServerBounds::secondsBetweenLossesOfAFullLink;

/// Of the pace, what may go at once.
constexpr double burstSeconds = 0.05;

}  // namespace

void LinkPace::Charge(std::size_t bytes) {
    sentSinceJudged += bytes;
    saved -= perSecond > 0.0 ? static_cast<double>(bytes) : 0.0;
}

void LinkPace::Judge(unsigned lost, bool resentUnanswered, double seconds, double now) {
    const double sentPerSecond = static_cast<double>(sentSinceJudged) / std::max(seconds, 1e-3);
    sentSinceJudged = 0;
    const bool lossy = lost >= lossesThatSlowALink;
    if (lossy) {
        const bool lossyLately = now - lastLossyAt <= secondsBetweenLossesOfAFullLink;
        lossySweeps = lossyLately ? lossySweeps + 1 : 1;
        lastLossyAt = now;
    }
    if (lossy && lossySweeps >= (perSecond > 0.0 ? 1 : lossySweepsThatStartPacing)) {
        const double sent = perSecond > 0.0 ? std::min(perSecond, sentPerSecond) : sentPerSecond;
        if (perSecond == 0.0) {
            saved = 0.0;
            countedUntil = now;
        }
        perSecond = std::max(sent * linkSlowdown, leastLinkBytesPerSecond);
    } else if (perSecond > 0.0 && !resentUnanswered) {
        perSecond *= linkSpeedup;
        perSecond = perSecond > mostLinkBytesPerSecond ? 0.0 : perSecond;
    }
}

bool LinkPace::IsFull(double now) {
    if (perSecond == 0.0) {
        return false;
    }
    saved = std::min(saved + (now - countedUntil) * perSecond, perSecond * burstSeconds);
    countedUntil = now;
    return saved < 0.0;
}

}  // namespace driftline::net
