#include "net_support/honest_load.h"

#include <gtest/gtest.h>

#include "engine/net/protocol/view_id.h"

namespace driftline {

using namespace net;

namespace {

constexpr int sceneView = ViewIds::firstOfScene + 5;
constexpr double carsHeardAtLeast = 0.9;

}  // namespace

HonestPair::HonestPair(const NetAddress& server) : listener(server, "Listener"), talker(server, "Talker") {
    listener.Enter("Pair");
    talker.Enter("Pair");
    car = talker.Spawn("coupe");
    listener.TakeAll();
}

void HonestPair::Talk() {
    ++said;
    talker.Send(StateUpdate{car, {said}}, Delivery::Unreliable);
    talker.Send(Call{sceneView, "ReceiveChatMessage", {"Talker", std::to_string(said)}});
    for (const Notice& notice : listener.TakeAll()) {
        chatsHeard += std::holds_alternative<Relayed<Call>>(notice) ? 1 : 0;
        carsHeard += std::holds_alternative<Relayed<StateUpdate>>(notice) ? 1 : 0;
    }
}

void HonestPair::ExpectUnharmed() {
    EXPECT_EQ(listener.Ending(), std::nullopt);
    EXPECT_EQ(talker.Ending(), std::nullopt);
    EXPECT_EQ(chatsHeard, said);
    EXPECT_GE(carsHeard, carsHeardAtLeast * said) << carsHeard << " of " << said << " car updates heard";
}

std::optional<std::string> NewcomerFails(const NetAddress& server) {
    static int newcomers = 0;
    RemotePlayer newcomer(server, "Newcomer");
    if (const std::optional<DisconnectCause> ending = newcomer.Ending()) {
        return std::string(NameOf(*ending));
    }
    newcomer.Send(EnterLobby{});
    if (newcomer.Take<LobbyEntered>().empty()) {
        return "not let into the lobby";
    }
    if (newcomer.Enter("New " + std::to_string(++newcomers)) == 0) {
        return "refused a room of its own";
    }
    return std::nullopt;
}

}  // namespace driftline
