#include "net/attacks_on_fairness.h"

#include "engine/net/protocol/limits.h"

namespace driftline::net {
namespace {

constexpr int handshakesInAll = 128;
constexpr double gatheringSeconds = 10.0;

/// A bare socket from each address.
std::vector<std::unique_ptr<RawPeer>> SocketsFrom(const NetAddress& server, int addresses) {
    std::vector<std::unique_ptr<RawPeer>> sockets;
    for (int address = 0; address < addresses; ++address) {
        sockets.push_back(std::make_unique<RawPeer>(server, CrowdHost(address, addresses)));
    }
    return sockets;
}

/// Every 60 ms, one more than the server may hold of handshakes in flight, each a connect command too short
/// to be one, spread over the addresses.
Onslaught ShortConnects(const NetAddress& server, int addresses) {
    constexpr double period = 0.06;
    auto sockets = std::make_shared<std::vector<std::unique_ptr<RawPeer>>>(SocketsFrom(server, addresses));
    Onslaught onslaught;
    onslaught.repeating.push_back(std::make_unique<Repeating>(period, [sockets] {
        for (int knock = 0; knock <= handshakesInAll; ++knock) {
            (*sockets)[static_cast<std::size_t>(knock) % sockets->size()]->KnockShort(1);
        }
    }));
    return onslaught;
}

/// As many short connects as the server may hold of handshakes every millisecond, and a whole handshake,
/// left unfinished, every 0.4 s: so few in flight that there is always room for a newcomer.
Onslaught ShortConnectsBesideAHandshake(const NetAddress& server, int addresses) {
    constexpr double shortPeriod = 0.001;
    constexpr double realPeriod = 0.4;
    auto sockets = std::make_shared<std::vector<std::unique_ptr<RawPeer>>>(SocketsFrom(server, addresses));
    Onslaught onslaught;
    onslaught.repeating.push_back(
        std::make_unique<Repeating>(realPeriod, [sockets] { sockets->front()->Knock(1); }));
    onslaught.repeating.push_back(std::make_unique<Repeating>(shortPeriod, [sockets] {
        for (int knock = 1; knock < handshakesInAll; ++knock) {
            (*sockets)[static_cast<std::size_t>(knock) % sockets->size()]->KnockShort(1);
        }
    }));
    return onslaught;
}

/// Every 0.4 s, 400 fresh connects spread over the addresses, of which none is finished: about 1,000 a
/// second.
Onslaught RenewedHandshakes(const NetAddress& server, int addresses) {
    constexpr double period = 0.4;
    constexpr int knocks = 400;
    auto sockets = std::make_shared<std::vector<std::unique_ptr<RawPeer>>>(SocketsFrom(server, addresses));
    Onslaught onslaught;
    onslaught.repeating.push_back(std::make_unique<Repeating>(period, [sockets] {
        for (int knock = 0; knock < knocks; ++knock) {
            (*sockets)[static_cast<std::size_t>(knock) % sockets->size()]->Knock(1);
        }
    }));
    return onslaught;
}

/// 1,700 rooms held, so that the room list is as long as one answer may be, and every 3 s 32 fresh
/// connections that ask for it seven times and never read: together they keep the send queues full.
Onslaught UnreadListsBesideManyRooms(const NetAddress& server, int addresses) {
    constexpr int holders = 1700;
    constexpr int readersAtOnce = 32;
    constexpr int asked = 7;
    constexpr double period = 3.0;
    Onslaught onslaught;
    onslaught.crowds.push_back(HoldersOfListedRooms(server, holders, addresses, "Queue", 16));
    auto readers = std::make_shared<Crowds>();
    onslaught.repeating.push_back(std::make_unique<Repeating>(period, [=] {
        auto& crowd =
            *readers->emplace_back(std::make_unique<HostileCrowd>(server, readersAtOnce, addresses));
        crowd.AwaitWelcome();
        crowd.Start(AskingForTheList(asked), neverReads);
    }));
    return onslaught;
}

/// 1,984 bare connections, each of which sends one datagram that starts 160 messages of the longest that a
/// request may be.
Onslaught PackedFragments(const NetAddress& server, int addresses) {
    constexpr int messages = 160;
    return BareEntrants(server, addresses, 1984, gatheringSeconds,
                        [](RawPeer& bare) { bare.SendFirstFragments(messages, NetLimits::requestBytes); });
}

}  // namespace

std::vector<LastingAttack> AttacksOnFairness() {
    const std::vector<int> spreads{1, 64};
    return {
        {"ShortConnects", ShortConnects, 10.0, spreads, true},
        {"ShortConnectsBesideAHandshake", ShortConnectsBesideAHandshake, 10.0, spreads},
        {"RenewedHandshakes", RenewedHandshakes, 20.0, {1, 64, 198}, true},
        {"UnreadListsBesideManyRooms", UnreadListsBesideManyRooms, 12.0, spreads},
        {"PackedFragments", PackedFragments, 6.0, spreads},
        {"SlowLinkInAFullRoom", [](const NetAddress&, int) { return Onslaught{}; }, 30.0, {}},
    };
}

}  // namespace driftline::net
