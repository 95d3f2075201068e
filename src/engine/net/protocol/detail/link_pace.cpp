#include "engine/net/protocol/detail/link_pace.h"

#include <algorithm>

namespace driftline::net {
namespace {

// A single lost packet can be a hiccup of either end; a full link loses several, and an unpaced one goes on
// losing them: a peer that takes its packets late, for a moment, loses them only once.
constexpr unsigned lossesThatSlowDown = 2;
constexpr int lossyIntervalsThatStartPacing = 2;
constexpr double slowdown = 0.7;
constexpr double speedup = 1.2;
/// Beyond it, the link is left unpaced again.
constexpr double mostBytesPerSecond = 1 << 20;
/// Of the pace, what may go at once.
constexpr double burstSeconds = 0.05;

}  // namespace

void LinkPace::Charge(std::size_t bytes) {
    sentSinceJudged += bytes;
    saved -= perSecond > 0.0 ? static_cast<double>(bytes) : 0.0;
}

void LinkPace::Judge(unsigned lost, double seconds, double now) {
    const double sentPerSecond = static_cast<double>(sentSinceJudged) / std::max(seconds, 1e-3);
    sentSinceJudged = 0;
    lossyIntervals = lost >= lossesThatSlowDown ? lossyIntervals + 1 : 0;
    if (lossyIntervals >= (perSecond > 0.0 ? 1 : lossyIntervalsThatStartPacing)) {
        const double sent = perSecond > 0.0 ? std::min(perSecond, sentPerSecond) : sentPerSecond;
        if (perSecond == 0.0) {
            saved = 0.0;
            countedUntil = now;
        }
        perSecond = std::max(sent * slowdown, leastBytesPerSecond);
    } else if (perSecond > 0.0) {
        perSecond *= speedup;
        perSecond = perSecond > mostBytesPerSecond ? 0.0 : perSecond;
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
