#include "net/attacks.h"

#include <fmt/core.h>

#include <limits>
#include <map>
#include <set>
#include <thread>

#include "engine/net/protocol/limits.h"
#include "engine/net/protocol/view_id.h"

namespace driftline::net {
namespace {

using Mode = EnterRoom::Mode;

constexpr int roomSize = NetLimits::playersPerRoom;
constexpr int sceneView = ViewIds::firstOfScene + 5;
constexpr double gatheringSeconds = 3.0;

/// Wakes early once `stop` is set.
void SleepUntil(double time, const std::atomic<bool>& stop) {
    while (SteadySeconds() < time && !stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

Call Chat(std::string text) {
    return {sceneView, "ReceiveChatMessage", {std::string("x"), std::move(text)}};
}

/// A crowd that has entered its rooms, named by index.
std::unique_ptr<HostileCrowd> InRooms(const NetAddress& server, int count, int addresses,
                                      const std::function<EnterRoom(int index)>& request) {
    auto crowd = std::make_unique<HostileCrowd>(server, count, addresses);
    crowd->EnterRooms(request);
    return crowd;
}

std::unique_ptr<HostileCrowd> Welcomed(const NetAddress& server, int count, int addresses) {
    auto crowd = std::make_unique<HostileCrowd>(server, count, addresses);
    crowd->AwaitWelcome();
    return crowd;
}

/// Room options with the properties, all of them listed in the lobby.
RoomOptions Listed(const std::vector<std::pair<std::string, NetValue>>& properties) {
    RoomOptions options;
    for (const auto& [key, value] : properties) {
        options.properties[key] = value;
        options.listedProperties.push_back(key);
    }
    return options;
}

/// Keeps as many objects under long template paths as the intruder's share of its room's history holds, and
/// then buffered calls, which push its oldest calls out, spending what the allowance gives as it comes.
HostileCrowd::Act Hoarding(std::size_t pathBytes) {
    // A kept object costs its notice, with the server's stamp, and an overhead.
    const auto objects = std::min<int>(
        NetLimits::objectsPerPlayer, static_cast<int>(NetLimits::historyBytesPerPlayer / (pathBytes + 256)));
    constexpr int calls = 16;
    auto placed = std::make_shared<std::map<int, int>>();
    return [=, path = std::string(pathBytes, 'p')](Intruder& intruder, int index) {
        int& done = (*placed)[index];
        for (; intruder.Number() != 0 && done < objects + calls; ++done) {
            const int object = ViewIds::OfObject(intruder.Number(), 1 + std::min(done, objects - 1));
            const Request request = done < objects
                                        ? Request(SpawnObject{object, path})
                                        : Request(Call{object, "Tune", {std::string(1000, 'c')}, true});
            if (!intruder.TrySend(request)) {
                return;
            }
        }
    };
}

/// Leaves a room and comes back to it by name, as often as it may.
void Churn(Intruder& intruder, const std::string& room) {
    if (intruder.AwaitsRoom()) {
        return;
    }
    if (intruder.Number() != 0) {
        intruder.TrySend(ExitRoom{});
    } else {
        intruder.TrySend(EnterRoom{Mode::Join, room});
    }
}

/// Calls `act` for each intruder once a period.
HostileCrowd::Act EverySoOften(double seconds, std::function<void(Intruder&, int)> act) {
    auto next = std::make_shared<std::map<int, double>>();
    return [=](Intruder& intruder, int index) {
        if (const double now = SteadySeconds(); now >= (*next)[index] && intruder.IsWelcomed()) {
            (*next)[index] = now + seconds;
            act(intruder, index);
        }
    };
}

Crowds ChatFlood(const NetAddress& server, int addresses, int intruders,
                 const std::function<std::string(int index)>& room) {
    Crowds crowds;
    crowds.push_back(InRooms(server, intruders, addresses, [&](int index) {
        return EnterRoom{Mode::JoinOrCreate, room(index)};
    }));
    crowds.back()->Start([](Intruder& intruder, int) {
        while (intruder.TrySend(Chat(""))) {
        }
    });
    return crowds;
}

/// 300 connections that join the honest room by name and leave it, three at a time.
Crowds ChurnThroughTheHonestRoom(const NetAddress& server, int addresses) {
    constexpr int intruders = 300;
    constexpr int atOnce = 3;
    constexpr double turnsPerSecond = 20.0;
    Crowds crowds;
    crowds.push_back(Welcomed(server, intruders, addresses));
    crowds.back()->Start([](Intruder& intruder, int index) {
        const auto turn = static_cast<int>(SteadySeconds() * turnsPerSecond) % (intruders / atOnce);
        if (intruder.Number() != 0 || index / atOnce == turn) {
            Churn(intruder, std::string(honestRoom));
        }
    });
    return crowds;
}

/// 100 rooms with a 1 KiB listed property, and 100 others that ask for the room list 30 times and then read
/// once a second.
Crowds SlowReaders(const NetAddress& server, int addresses) {
    constexpr int asked = 30;
    Crowds crowds;
    crowds.push_back(HoldersOfListedRooms(server, 100, addresses, "Hold", 1000));
    crowds.push_back(Welcomed(server, 100, addresses));
    crowds.back()->Start(AskingForTheList(asked), 1.0);
    return crowds;
}

/// 2,100 handshakes from one socket of each address, of which the server's answers go unanswered.
Onslaught Handshakes(const NetAddress& server, int addresses) {
    constexpr int knocks = 2100;
    Onslaught onslaught;
    for (int address = 0; address < addresses; ++address) {
        onslaught.bare.push_back(std::make_unique<RawPeer>(server, CrowdHost(address, addresses)));
        onslaught.bare.back()->Knock(knocks / addresses);
    }
    return onslaught;
}

/// 1,998 connections that only keep their link alive.
Crowds Idlers(const NetAddress& server, int addresses) {
    Crowds crowds;
    crowds.push_back(Welcomed(server, 1998, addresses));
    crowds.back()->Start([](Intruder&, int) {}, 0.25);
    return crowds;
}

/// 600 rooms that each list a 960-byte property; 100 players enter the lobby, and come back a second later.
Crowds ListedRooms(const NetAddress& server, int addresses) {
    Crowds crowds;
    crowds.push_back(HoldersOfListedRooms(server, 600, addresses, "Listed", 950));
    crowds.push_back(Welcomed(server, 100, addresses));
    crowds.back()->Start(EverySoOften(1.0, [](Intruder& intruder, int) {
        intruder.TrySend(ExitLobby{});
        intruder.TrySend(EnterLobby{});
    }));
    return crowds;
}

/// 15 members who fill a room with their share of objects and buffered calls, and 40 who take the last place
/// in turn, each entry a replay of all of it.
Crowds JoinsIntoALadenRoom(const NetAddress& server, int addresses) {
    Crowds crowds;
    crowds.push_back(InRooms(server, roomSize - 1, addresses, [](int) {
        return EnterRoom{Mode::JoinOrCreate, "Laden"};
    }));
    crowds.back()->Start(Hoarding(200));
    crowds.push_back(Welcomed(server, 40, addresses));
    crowds.back()->Start([](Intruder& intruder, int) { Churn(intruder, "Laden"); });
    return crowds;
}

/// 400 masters who change their rooms' listed property as often as they may, while 300 sit in the lobby.
Crowds ChangingRoomsWatchedFromTheLobby(const NetAddress& server, int addresses) {
    Crowds crowds;
    crowds.push_back(InRooms(server, 400, addresses, [](int index) {
        return EnterRoom{Mode::Create, fmt::format("Changing {}", index), Listed({{"scene", 0}})};
    }));
    auto changes = std::make_shared<int>(0);
    crowds.back()->Start([changes](Intruder& intruder, int) {
        while (intruder.TrySend(ChangeRoom{.properties = {{"scene", ++*changes}}})) {
        }
    });
    crowds.push_back(Welcomed(server, 300, addresses));
    crowds.back()->Start(
        EverySoOften(neverReads, [](Intruder& intruder, int) { intruder.TrySend(EnterLobby{}); }));
    return crowds;
}

/// 40 masters of rooms of 16: half open, hide and change their rooms as often as they may, half leave as
/// inactive, come back and take the master's part again.
Crowds MastersOfFullRooms(const NetAddress& server, int addresses) {
    constexpr int rooms = 40;
    Crowds crowds;
    crowds.push_back(InRooms(server, rooms, addresses, [](int index) {
        return EnterRoom{Mode::Create, fmt::format("Mastered {}", index)};
    }));
    auto changes = std::make_shared<int>(0);
    crowds.back()->Start([changes](Intruder& intruder, int index) {
        if (index % 2 == 1 && intruder.AwaitsRoom()) {
            return;
        }
        if (index % 2 == 1 && intruder.Number() == 0) {
            intruder.TrySend(EnterRoom{Mode::Join, fmt::format("Mastered {}", index)});
            return;
        }
        if (index % 2 == 1) {
            // Back under its old number, the lowest, it is the master again.
            if (intruder.TrySend(ChangeRoom{.properties = {{"turn", ++*changes}}})) {
                intruder.TrySend(ExitRoom{true});
            }
            return;
        }
        const bool shown = ++*changes % 2 == 0;
        while (intruder.TrySend(ChangeRoom{shown, shown, {{"turn", *changes}}})) {
        }
    });
    crowds.push_back(InRooms(server, rooms * (roomSize - 1), addresses, [](int index) {
        return EnterRoom{Mode::Join, fmt::format("Mastered {}", index / (roomSize - 1))};
    }));
    crowds.back()->Start([](Intruder&, int) {});
    return crowds;
}

/// 1,000 rooms with 128 listed properties; one connection that asks for a random room or the lobby about 15
/// times a second, and four that sit in the lobby.
Crowds ManyListedKeys(const NetAddress& server, int addresses) {
    std::vector<std::pair<std::string, NetValue>> properties;
    for (std::size_t key = 0; key < NetLimits::listLength; ++key) {
        properties.emplace_back(fmt::format("{:02x}", key), true);
    }
    const RoomOptions listed = Listed(properties);
    Crowds crowds;
    crowds.push_back(InRooms(server, 1000, addresses, [&](int index) {
        return EnterRoom{Mode::Create, fmt::format("Keys {}", index), listed};
    }));
    crowds.back()->Start([](Intruder&, int) {});
    crowds.push_back(Welcomed(server, 1, addresses));
    auto turns = std::make_shared<int>(0);
    crowds.back()->Start(EverySoOften(1.0 / 15, [turns](Intruder& intruder, int) {
        if (intruder.Number() != 0) {
            intruder.TrySend(ExitRoom{});
        } else if (++*turns % 2 == 0) {
            intruder.TrySend(EnterRoom{Mode::JoinRandom, "", {.properties = {{"kind", "none"}}}});
        } else {
            intruder.TrySend(EnterLobby{});
        }
    }));
    crowds.push_back(Welcomed(server, 4, addresses));
    crowds.back()->Start(
        EverySoOften(neverReads, [](Intruder& intruder, int) { intruder.TrySend(EnterLobby{}); }));
    return crowds;
}

/// 320 peers in 20 rooms who stream a car each at their full allowance.
Crowds FullStreams(const NetAddress& server, int addresses) {
    Crowds crowds;
    crowds.push_back(InRooms(server, 20 * roomSize, addresses, [](int index) {
        return EnterRoom{Mode::JoinOrCreate, fmt::format("Stream {}", index / roomSize)};
    }));
    auto spawned = std::make_shared<std::map<int, bool>>();
    crowds.back()->Start([spawned](Intruder& intruder, int index) {
        const int car = ViewIds::OfObject(intruder.Number(), 1);
        bool& has = (*spawned)[index];
        has = has || (intruder.Number() != 0 && intruder.TrySend(SpawnObject{car, "Player Cars/Target"}));
        while (has && intruder.TrySend(StateUpdate{car, {1.0f, 2.0f, 3.0f, Vec3::one, Quat{}}},
                                       Delivery::Unreliable)) {
        }
    });
    return crowds;
}

/// 60 connections that ask for the room list 21 times and never read; 320 members of 20 rooms who spend their
/// burst on profile changes at once.
Crowds UnreadListsAndProfileBursts(const NetAddress& server, int addresses) {
    constexpr int asked = 21;
    Crowds crowds;
    crowds.push_back(InRooms(server, 20 * roomSize, addresses, [](int index) {
        return EnterRoom{Mode::JoinOrCreate, fmt::format("Profiles {}", index / roomSize)};
    }));
    crowds.push_back(Welcomed(server, 60, addresses));
    crowds.back()->Start(AskingForTheList(asked), neverReads);
    auto names = std::make_shared<int>(0);
    crowds.front()->Start(EverySoOften(neverReads, [names](Intruder& intruder, int) {
        while (intruder.TrySend(SetProfile{fmt::format("Name {}", ++*names)})) {
        }
    }));
    return crowds;
}

/// Connections that each hold a room of their own with their share of objects, under long template paths, and
/// of buffered calls.
Crowds HoardingRooms(const NetAddress& server, int addresses, int rooms) {
    Crowds crowds;
    crowds.push_back(InRooms(server, rooms, addresses, [](int index) {
        return EnterRoom{Mode::Create, fmt::format("Hoard {}", index)};
    }));
    crowds.back()->Start(Hoarding(900));
    return crowds;
}

/// 600 connections that each start four reliable messages of 64 KiB and send every fragment but the last.
Onslaught UnfinishedMessages(const NetAddress& server, int addresses) {
    constexpr int messages = 4;
    return BareEntrants(server, addresses, 600, gatheringSeconds,
                        [](RawPeer& bare) { bare.SendUnfinished(messages, NetLimits::noticeBytes); });
}

/// An attack of crowds alone.
Attack OfCrowds(std::function<Crowds(const NetAddress& server, int addresses)> gather) {
    return [gather = std::move(gather)](const NetAddress& server, int addresses) {
        return Onslaught{gather(server, addresses), {}};
    };
}

/// Knocks from every address every `period` seconds, for a second before the newcomer comes, so that the
/// newcomer meets the door at its most crowded.
Onslaught Knocking(const NetAddress& server, int addresses, double period, KnockingCrowd::Knock knock,
                   KnockingCrowd::Pace pace) {
    Onslaught onslaught;
    onslaught.knockers = std::make_unique<KnockingCrowd>(server, addresses, period, std::move(knock), pace);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return onslaught;
}

}  // namespace

/// Bursts of 129 datagrams or more every 60 ms that begin like a request for a connection and stop short of
/// one.
Onslaught ConnectsCutShort(const NetAddress& server, int addresses) {
    const int each = (129 + addresses - 1) / addresses;
    return Knocking(
        server, addresses, 0.06, [each](RawPeer& peer) { peer.KnockCutShort(each); },
        KnockingCrowd::Pace::AtOnce);
}

/// One real handshake that is never finished, beside 127 datagrams cut short every 10 ms: as often as the
/// door may trust its count.
Onslaught CutShortBesideAHandshake(const NetAddress& server, int addresses) {
    const int each = (127 + addresses - 1) / addresses;
    auto unfinished = std::make_unique<RawPeer>(server, CrowdHost(0, addresses));
    unfinished->Knock(1);
    Onslaught onslaught = Knocking(
        server, addresses, 0.01, [each](RawPeer& peer) { peer.KnockCutShort(each); },
        KnockingCrowd::Pace::AtOnce);
    onslaught.bare.push_back(std::move(unfinished));
    return onslaught;
}

/// Some 1,000 fresh handshakes a second, spread over the addresses, none of them ever finished.
Onslaught RenewedHandshakes(const NetAddress& server, int addresses) {
    const int each = std::max(1, 400 / addresses);
    return Knocking(
        server, addresses, 0.4, [each](RawPeer& peer) { peer.Knock(each); }, KnockingCrowd::Pace::Spread);
}

HostileCrowd::Act AskingForTheList(int times) {
    return [times](Intruder& intruder, int) {
        while (intruder.Sent() < times && intruder.TrySend(EnterLobby{})) {
        }
    };
}

std::unique_ptr<HostileCrowd> HoldersOfListedRooms(const NetAddress& server, int count, int addresses,
                                                   std::string_view prefix, std::size_t propertyBytes) {
    const RoomOptions listed = Listed({{"scene", std::string(propertyBytes, 'x')}});
    auto holders = InRooms(server, count, addresses, [&](int index) {
        return EnterRoom{Mode::Create, fmt::format("{} {}", prefix, index), listed};
    });
    holders->Start([](Intruder&, int) {});
    return holders;
}

Onslaught BareEntrants(const NetAddress& server, int addresses, int count, double seconds,
                       const std::function<void(RawPeer& bare)>& act) {
    Onslaught onslaught;
    // Each refusal takes a wait, so an address that is full is not tried again, and the gathering is cut
    // short.
    std::set<std::string> full;
    const double deadline = SteadySeconds() + seconds;
    for (int peer = 0; peer < count && SteadySeconds() < deadline; ++peer) {
        const std::string host = CrowdHost(peer, addresses);
        auto& bare = *onslaught.bare.emplace_back(std::make_unique<RawPeer>(server, host));
        if (!full.contains(host) && bare.Enter()) {
            act(bare);
        } else {
            full.insert(host);
            ++onslaught.bareShutOut;
        }
    }
    return onslaught;
}

Onslaught PackedFragments(const NetAddress& server, int addresses) {
    constexpr int messages = 160;
    std::vector<RawPeer*> entered;
    Onslaught onslaught = BareEntrants(server, addresses, 1984, gatheringSeconds,
                                       [&entered](RawPeer& bare) { entered.push_back(&bare); });
    // A fragment that comes before the server has taken a connection in is refused.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (RawPeer* bare : entered) {
        bare->SendPacked(messages, NetLimits::requestBytes);
    }
    return onslaught;
}

Repeating::Repeating(double seconds, std::function<void()> action)
    : thread([this, seconds, action = std::move(action)] {
          for (double next = SteadySeconds(); !stop; next += seconds) {
              action();
              SleepUntil(next + seconds, stop);
          }
      }) {}

Repeating::~Repeating() {
    stop = true;
    thread.join();
}

CrowdTally Disperse(Onslaught& onslaught) {
    onslaught.repeating.clear();
    CrowdTally tally{.intruders = Count(onslaught.bare),
                     .left = Count(onslaught.bare) - onslaught.bareShutOut};
    for (const auto& crowd : onslaught.crowds) {
        crowd->Stop();
        tally.intruders += crowd->Size();
        tally.left += crowd->StillConnected();
        tally.sent += crowd->Sent();
    }
    onslaught = {};
    return tally;
}

void SleepUntil(double time) {
    const std::atomic<bool> never = false;
    SleepUntil(time, never);
}

std::vector<NamedAttack> Attacks() {
    return {
        {"ChatInTheHonestRoom", OfCrowds([](const NetAddress& server, int addresses) {
             return ChatFlood(server, addresses, roomSize - 2, [](int) { return std::string(honestRoom); });
         })},
        {"ChatInSixRooms", OfCrowds([](const NetAddress& server, int addresses) {
             return ChatFlood(server, addresses, 6 * roomSize,
                              [](int index) { return fmt::format("Busy {}", index / roomSize); });
         })},
        {"ChurnThroughTheHonestRoom", OfCrowds(ChurnThroughTheHonestRoom)},
        {"SlowReadersOfTheLobby", OfCrowds(SlowReaders)},
        {"UnansweredHandshakes", Handshakes},
        {"ConnectsCutShort", ConnectsCutShort},
        {"CutShortBesideAHandshake", CutShortBesideAHandshake},
        {"RenewedHandshakes", RenewedHandshakes},
        {"IdleConnections", OfCrowds(Idlers)},
        {"LongListingsInTheLobby", OfCrowds(ListedRooms)},
        {"JoinsIntoALadenRoom", OfCrowds(JoinsIntoALadenRoom)},
        {"ChangingRoomsWatchedFromTheLobby", OfCrowds(ChangingRoomsWatchedFromTheLobby)},
        {"MastersOfFullRooms", OfCrowds(MastersOfFullRooms)},
        {"ManyListedKeys", OfCrowds(ManyListedKeys)},
        {"FullStreams", OfCrowds(FullStreams)},
        {"UnreadListsAndProfileBursts", OfCrowds(UnreadListsAndProfileBursts)},
        {"UnfinishedMessages", UnfinishedMessages},
        {"PackedFragments", PackedFragments},
        {"HoardingRooms1000", OfCrowds([](const NetAddress& server, int addresses) {
             return HoardingRooms(server, addresses, 1000);
         })},
        {"HoardingRooms1900", OfCrowds([](const NetAddress& server, int addresses) {
             return HoardingRooms(server, addresses, 1900);
         })},
    };
}

}  // namespace driftline::net
