#include "net/attacks_on_fairness.h"

namespace driftline::net {
namespace {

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

}  // namespace

std::vector<LastingAttack> AttacksOnFairness() {
    const std::vector<int> spreads{1, 64};
    return {
        {"ConnectsCutShort", ConnectsCutShort, 10.0, spreads, true},
        {"CutShortBesideAHandshake", CutShortBesideAHandshake, 10.0, spreads, true},
        {"RenewedHandshakes", RenewedHandshakes, 20.0, {1, 64, 198}, true},
        {"UnreadListsBesideManyRooms", UnreadListsBesideManyRooms, 12.0, spreads},
        {"PackedFragments", PackedFragments, 6.0, spreads},
        {"SlowLinkInAFullRoom", [](const NetAddress&, int) { return Onslaught{}; }, 30.0, {}},
    };
}

}  // namespace driftline::net
