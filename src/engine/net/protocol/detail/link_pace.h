#pragma once

#include <cstddef>

namespace driftline::net {

/// How much of what is sent to a peer its link takes, judged by the reliable packets that it loses. A link
/// that loses them is paced below what it was sent, and the pace rises again while nothing is lost, until the
/// link is left unpaced. Only updates that may be skipped wait for it: everything sent is counted.
class LinkPace {
public:
    /// Counts what has been sent, at its size on the line.
    void Charge(std::size_t bytes);
    /// After each interval of so many seconds, with the reliable packets that had to be sent again in it, and
    /// whether one that was sent again has still not arrived: until it has, the pace does not rise.
    void Judge(unsigned lost, bool resentUnanswered, double seconds, double now);
    /// Whether what was sent lately is more than the pace allows.
    bool IsFull(double now);
    /// In bytes a second, or 0 when it is unpaced.
    double BytesPerSecond() const { return perSecond; }

private:
    double perSecond = 0.0;
    double saved = 0.0;  ///< Bytes; below 0 when more was sent than the pace allows.
    double countedUntil = 0.0;
    std::size_t sentSinceJudged = 0;
    int lossySweeps = 0;  ///< Each of them soon after the one before.
    double lastLossyAt = 0.0;
};

}  // namespace driftline::net
