#include <gmock/gmock.h>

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
        pace.Judge(lost, resentUnanswered, 0.25, now);
    };
    interval(10'000, 1);
    interval(10'000, 5);
    interval(10'000, 1);
    EXPECT_EQ(pace.BytesPerSecond(), 0.0) << "a hiccup is not a full link";
    EXPECT_FALSE(pace.IsFull(now));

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

}  // namespace
}  // namespace driftline::net
