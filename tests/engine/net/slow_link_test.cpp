#include <gmock/gmock.h>

#include <deque>
#include <vector>

#include "engine/net/protocol/detail/link_pace.h"
#include "engine/net/protocol/server_bounds.h"
#include "engine/net/server/latest_updates.h"

namespace driftline::net {
namespace {

using testing::ElementsAre;

TEST(LatestUpdates, SendsTheNewestOfEachViewInTurnAsTheLinkHasRoomAndKeepsWithinItsBound) {
    constexpr PeerId receiver = 1;
    LatestUpdates latest;
    for (std::uint8_t turn = 1; turn <= 3; ++turn) {
        for (const int view : {10, 20, 30}) {
            latest.Keep(receiver, view, Bytes{static_cast<std::uint8_t>(view), turn});
        }
    }
    std::vector<Bytes> sent;
    int room = 2;
    const auto hasRoom = [&](PeerId) { return room-- > 0; };
    const auto send = [&](PeerId, ByteView bytes) { sent.emplace_back(bytes.begin(), bytes.end()); };
    latest.Send(hasRoom, send);
    EXPECT_THAT(sent, ElementsAre(Bytes{10, 3}, Bytes{20, 3}));

    // The view that was left waits ahead of one that has been sent since.
    latest.Keep(receiver, 10, Bytes{10, 4});
    room = 10;
    latest.Send(hasRoom, send);
    EXPECT_THAT(sent, ElementsAre(Bytes{10, 3}, Bytes{20, 3}, Bytes{30, 3}, Bytes{10, 4}));
    EXPECT_FALSE(latest.Has(receiver));

    const Bytes large(ServerBounds::latestUpdatesPerReceiver / 2 + 1);
    latest.Keep(receiver, 10, large);
    latest.Keep(receiver, 20, large);
    latest.Keep(receiver, 10, Bytes{10, 5});
    sent.clear();
    latest.Send(hasRoom, send);
    EXPECT_THAT(sent, ElementsAre(Bytes{10, 5}));
}

TEST(LinkPace, SlowsBelowWhatALossyLinkWasSentAndLeavesItUnpacedOnceItLosesNothing) {
    LinkPace pace;
    double now = 0.0;
    const auto interval = [&](std::size_t bytes, unsigned lost, bool resentUnanswered = false) {
        pace.Charge(bytes);
        now += 0.25;
        pace.Judge({.lost = lost, .resentUnanswered = resentUnanswered, .seconds = 0.25, .now = now});
    };
    interval(10'000, 1);
    interval(10'000, 5);
    interval(10'000, 1);
    EXPECT_EQ(pace.BytesPerSecond(), 0.0) << "a hiccup is not a full link";
    EXPECT_FALSE(pace.IsFull(now));

    while (now < ServerBounds::secondsBetweenLossesOfAFullLink + 1.0) {
        interval(10'000, 0);
    }
    interval(10'000, 5);
    interval(10'000, 5);
    const double paced = pace.BytesPerSecond();
    EXPECT_GT(paced, ServerBounds::leastLinkBytesPerSecond);
    EXPECT_LT(paced, 40'000.0);
    pace.Charge(static_cast<std::size_t>(paced));
    EXPECT_TRUE(pace.IsFull(now));
    EXPECT_FALSE(pace.IsFull(now + 1.5));

    for (int i = 0; i < 40; ++i) {
        interval(0, 50);
    }
    EXPECT_EQ(pace.BytesPerSecond(), ServerBounds::leastLinkBytesPerSecond);
    for (int i = 0; i < 8; ++i) {
        interval(1000, i % 2, true);
    }
    EXPECT_EQ(pace.BytesPerSecond(), ServerBounds::leastLinkBytesPerSecond)
        << "what was sent again has not arrived";

    for (int i = 0; i < 100 && pace.BytesPerSecond() > 0.0; ++i) {
        interval(1000, 0);
    }
    EXPECT_EQ(pace.BytesPerSecond(), 0.0);
}

TEST(LinkPace, TakesLossesThatComeBackWithinARoundTripOrTwoForAFullLinkAndALossyLineForNone) {
    // Behind a buffer of a second, the tries of what a full link dropped fall due a round trip apart or
    // more, with quiet sweeps between them; two hiccups seconds apart are no full link. A full link loses
    // about as many tries as it is sent reliable packets; a line that loses a tenth of its datagrams each
    // way, whatever it is sent, loses a quarter.
    const struct {
        const char* link;
        std::vector<unsigned> lostInSweeps;
        unsigned reliablePerSweep;
        bool paced;
    } cases[] = {
        {"full, a round trip of a second", {22, 1, 0, 0, 8, 0, 0, 1, 16}, 4, true},
        {"full, a round trip of two seconds", {12, 0, 0, 0, 0, 0, 0, 9}, 4, true},
        {"full, a short round trip", {26, 3, 2, 4}, 4, true},
        {"hiccups far apart", {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}, 4, false},
        {"single losses", {1, 1, 1, 1, 1, 1, 1, 1}, 4, false},
        {"lossy", {1, 0, 1, 4, 0, 1, 1, 3, 1, 0, 0, 1, 2, 1, 0, 2, 0, 1, 3, 2, 1}, 4, false},
    };
    for (const auto& [link, lostInSweeps, reliablePerSweep, paced] : cases) {
        SCOPED_TRACE(link);
        LinkPace pace;
        double now = 0.0;
        for (const unsigned lost : lostInSweeps) {
            pace.Charge(6'000);
            now += ServerBounds::sweepSeconds;
            pace.Judge({.lost = lost,
                        .sentReliable = reliablePerSweep,
                        .seconds = ServerBounds::sweepSeconds,
                        .now = now});
        }
        EXPECT_EQ(pace.BytesPerSecond() > 0.0, paced);
    }
}

/// A home line of 64 kbit/s behind a buffer of a second, sent a full room's car updates as far as the pace
/// lets them go, in turns of 50 ms, and a chat line now and then that never waits. What finds the buffer full
/// is lost; the transport counts a lost packet when its try falls due, a round trip after it was sent, and
/// sends it again.
class BufferedLine {
public:
    /// One sweep of the transport, and what it saw.
    LinkSweep Sweep(LinkPace& pace) {
        for (int turn = 0; turn < turnsPerSweep; ++turn) {
            now += turnSeconds;
            queued = std::max(0.0, queued - bytesPerSecond * turnSeconds);
            Send(pace, chatBytesPerTurn);
            for (int car = 0; car < cars && !pace.IsFull(now); ++car) {
                Send(pace, updateBytes);
            }
        }
        return {.lost = TakeDue(pace),
                .resentUnanswered = now < answeredAt,
                .roundTripSeconds = RoundTrip(),
                .seconds = ServerBounds::sweepSeconds,
                .now = now};
    }

    static constexpr double bytesPerSecond = 8000.0;
    double now = 0.0;
    int lost = 0;
    std::size_t sent = 0;  ///< Bytes, also those that were lost.

private:
    static constexpr double bufferSeconds = 1.0;
    static constexpr double leastRoundTrip = 0.08;
    static constexpr double turnSeconds = 0.05;
    static constexpr int turnsPerSweep = 5;
    static constexpr int cars = 7;
    static constexpr std::size_t updateBytes = 120;
    static constexpr std::size_t chatBytesPerTurn = 70;

    double RoundTrip() const { return leastRoundTrip + queued / bytesPerSecond; }

    void Send(LinkPace& pace, std::size_t bytes) {
        pace.Charge(bytes);
        sent += bytes;
        if (queued + static_cast<double>(bytes) > bytesPerSecond * bufferSeconds) {
            ++lost;
            triesDue.push_back(now + RoundTrip());
        } else {
            queued += static_cast<double>(bytes);
        }
    }

    unsigned TakeDue(LinkPace& pace) {
        unsigned due = 0;
        for (; !triesDue.empty() && triesDue.front() <= now; triesDue.pop_front()) {
            ++due;
        }
        for (unsigned i = 0; i < due; ++i) {
            Send(pace, updateBytes);
        }
        answeredAt = due > 0 ? now + RoundTrip() : answeredAt;
        return due;
    }

    double queued = 0.0;  ///< Bytes in the buffer.
    std::deque<double> triesDue;
    double answeredAt = 0.0;
};

TEST(LinkPace, KeepsAFullLinkThatHasCaughtUpFromFillingItsBufferAgainAndUsesMostOfIt) {
    LinkPace pace;
    BufferedLine line;
    while (line.now < 10.0) {
        pace.Judge(line.Sweep(pace));
    }
    ASSERT_GT(pace.BytesPerSecond(), 0.0);
    const int lostCatchingUp = line.lost;
    const std::size_t sentCatchingUp = line.sent;
    while (line.now < 70.0) {
        pace.Judge(line.Sweep(pace));
    }
    EXPECT_EQ(line.lost - lostCatchingUp, 0);
    EXPECT_GT(static_cast<double>(line.sent - sentCatchingUp) / 60.0, 0.6 * BufferedLine::bytesPerSecond);
}

}  // namespace
}  // namespace driftline::net
