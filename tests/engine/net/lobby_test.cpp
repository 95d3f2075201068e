/*
 * Drives the game service through a harness whose clock the test moves by hand, and checks what
 * lobby visitors are told, how often, and at what cost to the service. Masters open rooms with
 * listed properties, visitors enter the lobby, and each AdvanceTo gives the service the chance to
 * send news that was held back. ListsTo then drains one peer's notices and keeps the room lists.
 * Timing is therefore simulated throughout: a change must be asked for, the clock advanced and the
 * notices taken, in steps small enough for the gap being measured.
 */
#include <gmock/gmock.h>

#include "engine/net/protocol/limits.h"
#include "engine/net/protocol/room_kind.h"
#include "engine/net/server/prices.h"
#include "net_support/service_harness.h"

namespace driftline::net {
namespace {

using Mode = EnterRoom::Mode;

/// A room that lists a property as long as a set of properties may hold.
const RoomOptions longListing{.properties = {{"scene", std::string(960, 's')}},
                              .listedProperties = {"scene"}};

class LobbyTest : public testing::Test {
protected:
    /// Each room has a master of its own. The clock moves on after each, so that their allowances are full.
    std::vector<PeerId> OpenRooms(int count, const RoomOptions& options,
                                  const std::string& prefix = "Room ") {
        std::vector<PeerId> masters;
        for (int i = 0; i < count; ++i) {
            masters.push_back(net.Connect("Master"));
            // The index keeps names apart within one call, as in "Room 0" and "Room 1"; calls
            // whose rooms exist side by side need different prefixes.
            net.Ask(masters.back(), EnterRoom{Mode::Create, prefix + std::to_string(i), options});
        }
        net.AdvanceTo(net.Now() + 10.0);
        return masters;
    }

    /// Of what the peer has received since the last time.
    std::vector<RoomList> ListsTo(PeerId peer) {
        std::vector<RoomList> lists;
        // Taking the notices empties the peer's store, so those of other kinds are lost to the
        // caller and a second call gives only what came in between.
        for (Notice& notice : net.TakeNotices(peer)) {
            if (auto* list = std::get_if<RoomList>(&notice)) {
                lists.push_back(std::move(*list));
            }
        }
        return lists;
    }

    ServiceHarness net;
};

TEST_F(LobbyTest, AnHonestPlayerEntersAndComesBackToALobbyOfManyLongListings) {
    for (const int rooms : {300, 600}) {
        SCOPED_TRACE(rooms);
        const std::vector<PeerId> masters = OpenRooms(rooms, longListing, std::to_string(rooms) + "/");
        // The tests pass true for the peers whose notices they read back, and leave it out or pass
        // false for the rest of the crowd.
        const PeerId newcomer = net.Connect("Newcomer", true);
        for (int entry = 0; entry < 3; ++entry) {
            net.Ask(newcomer, EnterLobby{});
            net.AdvanceTo(net.Now() + 1.0);
            net.Ask(newcomer, ExitLobby{});
            EXPECT_FALSE(net.IsDropped(newcomer));

            const std::vector<RoomList> lists = ListsTo(newcomer);
            ASSERT_FALSE(lists.empty());
            // Only the first list of a visit may start afresh. If a later one did, it would wipe
            // out the rooms that the lists before it had brought.
            EXPECT_TRUE(lists.front().startsAfresh);
            EXPECT_TRUE(std::ranges::none_of(lists.begin() + 1, lists.end(), &RoomList::startsAfresh));
            // The first list gives the full number of rooms, even if the rooms themselves are
            // spread over several lists.
            EXPECT_EQ(lists.front().roomCount, rooms);
        }
        // The rooms must be gone before the next size is tried, or the second pass would count 900
        // rooms where it expects 600.
        for (const PeerId master : masters) {
            net.service.Disconnect(master, DisconnectCause::ClosedByPlayer);
        }
    }
}

TEST_F(LobbyTest, TellsEachVisitorOfARoomAtMostOncePerIntervalAndChargesWhoeverChangedIt) {
    constexpr int visitors = 600;
    constexpr int rooms = 40;
    constexpr double seconds = 15.0;
    constexpr std::size_t sceneBytes = 230;
    const std::vector<PeerId> masters =
        OpenRooms(rooms, {.properties = {{"scene", std::string("0")}}, .listedProperties = {"scene"}});
    std::vector<PeerId> watchers;
    for (int i = 0; i < visitors; ++i) {
        watchers.push_back(net.Connect("Watcher", i == 0));
        net.Ask(watchers.back(), EnterLobby{});
    }
    // Throws away the lists that came with entering, so that toldAt holds nothing but news of
    // changes.
    net.TakeNotices(watchers[0]);

    // Each master changes its listed property twenty times a second, within what the room's members are sent.
    const double start = net.Now();
    std::map<std::string, std::vector<double>> toldAt;
    int change = 0;
    for (double now = start; now < start + seconds; now += 0.05) {
        net.AdvanceTo(now);
        ++change;
        for (const PeerId master : masters) {
            // The number comes first and the filler has no digits, so the last check can read the
            // change back from the scene: "300sss..." gives "300".
            const std::string scene = std::to_string(change) + std::string(sceneBytes, 's');
            net.Ask(master, ChangeRoom{.properties = {{"scene", scene}}});
        }
        for (const RoomList& list : ListsTo(watchers[0])) {
            for (const RoomInfo& room : list.rooms) {
                toldAt[room.name].push_back(now);
            }
        }
    }
    for (const PeerId peer : watchers) {
        EXPECT_FALSE(net.IsDropped(peer));
    }
    for (const PeerId master : masters) {
        EXPECT_FALSE(net.IsDropped(master));
    }
    // Starts at the length of the whole run, which is longer than any gap that can be measured
    // within it.
    double shortestGap = seconds;
    std::size_t mostTold = 0;
    for (const auto& [room, times] : toldAt) {
        mostTold = std::max(mostTold, times.size());
        for (std::size_t i = 1; i < times.size(); ++i) {
            shortestGap = std::min(shortestGap, times[i] - times[i - 1]);
        }
    }
    // The small tolerance absorbs the rounding that builds up from adding 0.05 again and again.
    EXPECT_GE(shortestGap, ServerBounds::lobbyNewsSeconds - 1e-6);
    // Telling every visitor costs more than a master saves in a second, so it is told less often than that.
    const double paidFor = (ServerBounds::lobbyNewsBurst + ServerBounds::lobbyNewsPerSecond * seconds) /
                           Prices::ListingCost(sceneBytes, visitors);
    EXPECT_GT(mostTold, 0U);
    // A master's burst and 15 seconds of refill pay for this many rounds of telling all 600
    // visitors. The fraction is cut off, and one more telling is allowed on top.
    EXPECT_LE(mostTold, static_cast<std::size_t>(paidFor) + 1);
    // Checks the setup itself: the allowance must run out before the interval alone would limit
    // the news, or the bound above would prove nothing about charging.
    EXPECT_LT(paidFor, seconds / ServerBounds::lobbyNewsSeconds);

    // Once they stop, the lobby catches up with every room's latest state as the masters' allowances refill.
    std::map<std::string, std::string> latest;
    for (double now = start + seconds; now < start + seconds + 60.0; now += 0.5) {
        net.AdvanceTo(now);
        for (const RoomList& list : ListsTo(watchers[0])) {
            for (const RoomInfo& room : list.rooms) {
                // Later news overwrites earlier news, so what remains is the last state that the
                // visitor was told of.
                latest[room.name] = PropertyOr<std::string>(room.properties, "scene");
            }
        }
    }
    ASSERT_EQ(latest.size(), std::size_t{rooms});
    for (const auto& [room, scene] : latest) {
        EXPECT_EQ(scene.substr(0, scene.find('s')), std::to_string(change)) << room;
    }
}

// So many visitors that telling them all of a long listing costs more than a whole burst of lobby news.
TEST_F(LobbyTest, TellsAChangeToAFullLobbyLateAtWorstWhateverItWouldCostToTellEveryone) {
    constexpr int visitors = 1900;
    constexpr std::size_t sceneBytes = 240;
    const RoomOptions nearlyFull{.properties = {{"scene", "old" + std::string(sceneBytes, 's')}},
                                 .listedProperties = {"scene"}};
    const PeerId master = OpenRooms(1, nearlyFull).front();
    std::vector<PeerId> watchers;
    for (int i = 0; i < visitors; ++i) {
        watchers.push_back(net.Connect("Watcher", i == 0));
        net.Ask(watchers.back(), EnterLobby{});
    }
    const std::vector<RoomList> entry = ListsTo(watchers[0]);
    ASSERT_FALSE(entry.empty());
    ASSERT_THAT(entry.front().rooms, testing::SizeIs(1));
    // Measures the real encoded size of the listing, so that the next check holds for what is
    // actually sent to each visitor.
    const std::size_t listingBytes = Encode(RoomChanged{entry.front().rooms.front()}).size();
    ASSERT_GT((static_cast<double>(listingBytes) + Prices::listingCost) * visitors,
              ServerBounds::lobbyNewsBurst);

    // As long as the "old" scene, so the size measured above also fits this change.
    const std::string scene = "new" + std::string(sceneBytes, 's');
    net.Ask(master, ChangeRoom{.properties = {{"scene", scene}}});
    std::optional<double> toldAt;
    const double start = net.Now();
    // Stops at the first list that carries the new scene. Half a minute is the longest that the
    // news may take.
    for (double now = start; now < start + 30.0 && !toldAt; now += 0.5) {
        net.AdvanceTo(now);
        for (const RoomList& list : ListsTo(watchers[0])) {
            for (const RoomInfo& room : list.rooms) {
                if (PropertyOr<std::string>(room.properties, "scene") == scene) {
                    toldAt = now;
                }
            }
        }
    }
    EXPECT_TRUE(toldAt.has_value());
    EXPECT_FALSE(net.IsDropped(master));
}

TEST_F(LobbyTest, DoesWorkForARequestThatDoesNotGrowWithTheRoomsOrTheirProperties) {
    RoomOptions wide{.properties = {{std::string(roomKindKey), std::string("race")}}};
    for (int key = 0; Count(wide.properties) < int{NetLimits::listLength}; ++key) {
        wide.properties.emplace(std::to_string(key), true);
    }
    // These names match no property, so looking each of them up finds nothing. Only the last is
    // then replaced by a key that the room does have.
    for (int key = 0; Count(wide.listedProperties) < int{NetLimits::listLength}; ++key) {
        wide.listedProperties.push_back("not" + std::to_string(key));
    }
    wide.listedProperties.back() = roomKindKey;
    RoomOptions hidden = wide;
    hidden.isVisible = false;
    OpenRooms(500, wide, "Shown ");
    OpenRooms(500, hidden, "Hidden ");

    const PeerId visitor = net.Connect("Visitor", true);
    const Service::Work before = net.service.WorkDone();
    net.Ask(visitor, EnterLobby{});
    const Service::Work entry = net.service.WorkDone();
    std::size_t sentRooms = 0;
    for (const Notice& notice : net.TakeNotices(visitor)) {
        if (const auto* list = std::get_if<RoomList>(&notice)) {
            sentRooms += list->rooms.size();
        }
    }
    EXPECT_GT(sentRooms, 0U);
    // Entering must reuse listings that were built when the rooms were opened, however many
    // properties they have.
    EXPECT_EQ(entry.listingsBuilt, before.listingsBuilt);
    // With 500 shown and 500 hidden rooms, a walk over all of them would break this bound unless
    // nearly all had been sent.
    EXPECT_LE(entry.roomsVisited - before.roomsVisited, sentRooms + 1);

    const PeerId seeker = net.Connect("Seeker");
    net.Ask(
        seeker,
        EnterRoom{Mode::JoinRandom, "", {.properties = {{std::string(roomKindKey), std::string("race")}}}});
    const Service::Work join = net.service.WorkDone();
    // Every room here is of the kind asked for, so the first one looked at should do.
    EXPECT_LE(join.roomsVisited - entry.roomsVisited, 1U);
    // The room that it joined has one more player to list.
    EXPECT_LE(join.listingsBuilt - entry.listingsBuilt, 1U);
}

}  // namespace
}  // namespace driftline::net
