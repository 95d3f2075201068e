#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "engine/net/protocol/limits.h"
#include "engine/net/protocol/view_id.h"
#include "engine/net/server/prices.h"
#include "net_support/service_harness.h"

namespace driftline::net {
namespace {

using Mode = EnterRoom::Mode;

constexpr int sceneView = ViewIds::firstOfScene + 5;
/// What one allowance of requests pays for in so many seconds.
constexpr double AllowanceFor(double seconds) {
    return ServerBounds::requestBurst + ServerBounds::requestsPerSecond * seconds;
}

/// As much as one set of properties may hold.
const NetProperties fullProperties{{"a", std::string(990, 'x')}};

// A sanitizer's allocator holds freed memory back on purpose.
#ifdef __SANITIZE_ADDRESS__
constexpr bool allocatorGivesMemoryBack = false;
#else
constexpr bool allocatorGivesMemoryBack = true;
#endif

/// Of this process, in bytes.
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    double size = 0.0;
    double resident = 0.0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

class ChargesTest : public testing::Test {
protected:
    /// Members who come in one by one with time to spare between, so that none of it is charged together.
    std::vector<PeerId> Fill(const std::string& room, int count, const SetProfile& profile = {}) {
        std::vector<PeerId> members;
        for (int i = 0; i < count; ++i) {
            members.push_back(net.Connect(profile.nickname));
            net.Ask(members.back(), profile);
            net.Ask(members.back(), EnterRoom{Mode::JoinOrCreate, room, {.properties = fullProperties}});
            Rest();
        }
        return members;
    }

    void Rest() { net.AdvanceTo(net.Now() + 10.0); }

    double BytesTo(const std::vector<PeerId>& peers) const {
        double bytes = 0.0;
        for (const PeerId peer : peers) {
            bytes += net.BytesTo(peer);
        }
        return bytes;
    }

    bool AnyDropped(const std::vector<PeerId>& peers) const {
        return std::ranges::any_of(peers, [this](PeerId peer) { return net.IsDropped(peer); });
    }

    /// Spawns a car and says a few lines, as a player of the game does, each line kept for latecomers.
    void PlayHonestly(PeerId player, int number) {
        const int car = ViewIds::OfObject(number, 1);
        net.Ask(player, SpawnObject{car, "Player Cars/Drift Coupe 3"});
        net.Ask(player, Call{sceneView, "NetworkPlayerSpawned", {car}, true});
        for (int line = 0; line < 10; ++line) {
            net.Ask(player,
                    Call{sceneView, "RPCChat", {"Driver", std::string(NetLimits::chatLength, 'c')}, true});
        }
        Rest();
    }

    /// Keeps as much as a player may: objects with long template paths, and more buffered calls than are
    /// kept.
    void FillHistory(PeerId player, int number) {
        for (int object = 1; object <= 4; ++object) {
            net.Ask(player, SpawnObject{ViewIds::OfObject(number, object), std::string(1000, 'p')});
            Rest();
        }
        for (int call = 0; call < 40; ++call) {
            net.Ask(player, Call{sceneView, "Keep", {std::string(1000, 'k')}, true});
            Rest();
        }
    }

    ServiceHarness net;
};

TEST_F(ChargesTest, ChargesARoomChangeAndAMasterSwitchForWhatEveryMemberIsSent) {
    const SetProfile fullProfile{"Driver", fullProperties};
    const std::pair<const char*, std::function<void(PeerId, int)>> attacks[] = {
        {"changes its room",
         [&](PeerId master, int step) { net.Ask(master, ChangeRoom{.isOpen = step % 2 == 0}); }},
        {"leaves and comes back as master",
         [&](PeerId master, int /*step*/) {
             net.Ask(master, ExitRoom{.becomeInactive = true});
             net.Ask(master, EnterRoom{Mode::Join, "Busy"});
         }},
    };
    for (const auto& [attack, act] : attacks) {
        SCOPED_TRACE(attack);
        const std::vector<PeerId> busy = Fill("Busy", NetLimits::playersPerRoom, fullProfile);
        const std::vector<PeerId> calm = Fill("Calm", NetLimits::playersPerRoom, fullProfile);
        const double sentBefore = BytesTo(busy);
        const double start = net.Now();
        // Many times a second in the busy room, and once a second in the calm one, for 20 seconds.
        for (int step = 0; step < 2000; ++step) {
            net.AdvanceTo(start + step * 0.01);
            if (!net.IsDropped(busy[0])) {
                act(busy[0], step);
            }
            if (step % 100 == 0) {
                net.Ask(calm[0], ChangeRoom{.isOpen = step % 200 == 0});
            }
        }
        // Beyond its allowance the service sends at most the answer to one more request.
        EXPECT_TRUE(net.IsDropped(busy[0]));
        EXPECT_LT(BytesTo(busy) - sentBefore, AllowanceFor(net.Now() - start) + 64e3);
        EXPECT_FALSE(AnyDropped(calm));
        EXPECT_FALSE(AnyDropped({busy.begin() + 1, busy.end()}));
        for (const PeerId peer : busy) {
            net.Ask(peer, ExitRoom{});
        }
        for (const PeerId peer : calm) {
            net.Ask(peer, ExitRoom{});
        }
        Rest();
    }
}

TEST_F(ChargesTest, KeepsARoomsReplayWellInsideOneBurstAndChargesItToTheJoiner) {
    std::vector<PeerId> members = Fill("Full", NetLimits::playersPerRoom - 1);
    for (int number = 1; number <= Count(members); ++number) {
        FillHistory(members[number - 1], number);
    }
    const PeerId joiner = net.Connect("Joiner");
    net.Ask(joiner, EnterRoom{Mode::Join, "Full"});
    EXPECT_FALSE(net.IsDropped(joiner));
    EXPECT_LT(net.BytesTo(joiner), ServerBounds::requestBurst / 2);
    net.Ask(joiner, ExitRoom{});
    Rest();

    const PeerId churner = net.Connect("Churner");
    const double sentBefore = net.BytesTo(churner);
    const double start = net.Now();
    for (int step = 0; step < 2000 && !net.IsDropped(churner); ++step) {
        net.AdvanceTo(start + step * 0.01);
        net.Ask(churner, EnterRoom{Mode::Join, "Full"});
        net.Ask(churner, ExitRoom{});
    }
    EXPECT_TRUE(net.IsDropped(churner));
    EXPECT_LT(net.BytesTo(churner) - sentBefore,
              AllowanceFor(net.Now() - start) + ServerBounds::requestBurst / 2);
    EXPECT_FALSE(AnyDropped(members));
}

TEST_F(ChargesTest, AnHonestFullRoomsHistoryFitsItsBoundWithRoomToSpare) {
    const std::vector<PeerId> members = Fill("Race", NetLimits::playersPerRoom - 1);
    for (int number = 1; number <= Count(members); ++number) {
        PlayHonestly(members[number - 1], number);
    }
    const PeerId late = net.Connect("Late", true);
    const double before = net.BytesTo(late);
    net.Ask(late, EnterRoom{Mode::Join, "Race"});
    const double replay = net.BytesTo(late) - before;
    int heardCalls = 0;
    for (const Notice& notice : net.TakeNotices(late)) {
        heardCalls += std::holds_alternative<Relayed<Call>>(notice) ? 1 : 0;
    }
    EXPECT_FALSE(net.IsDropped(late));
    EXPECT_EQ(heardCalls, Count(members) * 11);
    EXPECT_LT(replay, NetLimits::playersPerRoom * NetLimits::historyBytesPerPlayer / 2);
    RecordProperty("replayBytes", std::to_string(replay));
}

TEST_F(ChargesTest, BoundsTheHistoryOfTheWholeServerAndGivesItsMemoryBackWhenItsKeepersLeave) {
    constexpr int keepers = 1000;
    // All connect first, so that what the fixture keeps of them does not lie among the histories.
    std::vector<PeerId> peers;
    for (int i = 0; i < keepers; ++i) {
        peers.push_back(net.Connect("Keeper"));
    }
    const double residentBefore = ResidentBytes();
    for (int i = 0; i < keepers; ++i) {
        net.Ask(peers[i], EnterRoom{Mode::Create, std::to_string(i)});
        FillHistory(peers[i], 1);
    }
    EXPECT_FALSE(AnyDropped(peers));
    EXPECT_LE(net.service.HistoryBytes(), keepers * NetLimits::historyBytesPerPlayer);
    for (const PeerId peer : peers) {
        net.service.Disconnect(peer, DisconnectCause::ClosedByPlayer);
    }
    EXPECT_EQ(net.service.HistoryBytes(), 0U);
    if (allocatorGivesMemoryBack) {
        // It may keep what is less than a page, or was freed since it last gave memory back.
        EXPECT_LT(ResidentBytes() - residentBefore, 4e6);
    }
}

}  // namespace
}  // namespace driftline::net
