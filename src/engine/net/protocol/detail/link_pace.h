#pragma once

#include <cstddef>

namespace driftline::net {

/// What the transport saw of a link in one interval.
struct LinkSweep {
    unsigned lost = 0;              ///< Reliable packets that had to be sent again in it.
    unsigned sentReliable = 0;      ///< Reliable packets sent in it, their tries not counted.
    bool resentUnanswered = false;  ///< Whether one that was sent again has still not arrived.
    double roundTripSeconds = 0.0;  ///< As the transport smooths it.
    double seconds = 0.0;           ///< Of the interval.
    double now = 0.0;
};

/// How much of what is sent to a peer its link takes, judged by the reliable packets that it loses. A link
/// that loses them is paced below what it was sent, and the pace rises again while nothing is lost, until the
/// link is left unpaced. Only updates that may be skipped wait for it: everything sent is counted.
class LinkPace {
public:
    /// Counts what has been sent, at its size on the line.
    void Charge(std::size_t bytes);
    /// After each interval. The pace does not rise while a packet that was sent again has not arrived, nor
    /// while the round trip is well above the least it has been since the link was paced: the link's buffer
    /// is filling, and is slowed while it goes on filling, before it is full and loses what it holds.
    void Judge(const LinkSweep& sweep);
    /// Whether what was sent lately is more than the pace allows.
    bool IsFull(double now);
    /// In bytes a second, or 0 when it is unpaced.
    double BytesPerSecond() const { return perSecond; }

private:
    /// Whether the link loses reliable packets as a full one does, rather than as a lossy line that loses a
    /// share of whatever it is sent; a paced link has shown it already.
    bool LosesAsAFullLink(const LinkSweep& sweep);
    void Slow(double sentPerSecond, const LinkSweep& sweep);

    double perSecond = 0.0;
    double saved = 0.0;  ///< Bytes; below 0 when more was sent than the pace allows.
    double countedUntil = 0.0;
    std::size_t sentSinceJudged = 0;
    double lostLately = 0.0;  ///< Tries, the older ones weighing less.
    double sentLately = 0.0;  ///< Reliable packets, weighed as those tries are.
    int lossySweeps = 0;      ///< Each of them soon after the one before.
    double lastLossyAt = 0.0;
    double roundTrip = 0.0;       ///< Seconds, at the last interval.
    double leastRoundTrip = 0.0;  ///< Seconds, since the link was paced.
};

}  // namespace driftline::net
