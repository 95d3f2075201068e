#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <iterator>
#include <thread>

#include "engine/net/server/background_server.h"
#include "net_support/honest_load.h"
#include "net_support/raw_peer.h"

namespace driftline::net {
namespace {

using namespace std::chrono_literals;

/// Connections that do nothing but keep their links alive.
class IdleCrowd {
public:
    IdleCrowd(const NetAddress& server, int count, int addresses) {
        for (int i = 0; i < count; ++i) {
            links.push_back(Transport::Dial(server, protocolVersion, CrowdHost(i, addresses)));
        }
        thread = std::thread([this] { KeepAlive(); });
    }
    ~IdleCrowd() {
        stop = true;
        thread.join();
    }
    IdleCrowd(const IdleCrowd&) = delete;
    IdleCrowd& operator=(const IdleCrowd&) = delete;

    /// Until each connection is in, or has been turned away or has gone unanswered.
    void AwaitAnswers() const {
        const double deadline = SteadySeconds() + 10.0;
        while (connected + turnedAway < static_cast<int>(links.size()) && SteadySeconds() < deadline) {
            std::this_thread::sleep_for(10ms);
        }
    }
    int Open() const { return connected - closed; }
    /// Of those that have been closed, after they were in or before.
    int ClosedWith(DisconnectCause cause) const { return causes[static_cast<std::size_t>(cause)]; }

private:
    void KeepAlive() {
        std::vector<bool> in(links.size());
        while (!stop) {
            for (std::size_t i = 0; i < links.size(); ++i) {
                for (const TransportEvent& event : links[i]->Poll()) {
                    if (event.kind == TransportEvent::Kind::Connected) {
                        in[i] = true;
                        ++connected;
                    } else if (event.kind == TransportEvent::Kind::Closed) {
                        ++causes[static_cast<std::size_t>(event.cause)];
                        ++(in[i] ? closed : turnedAway);
                        in[i] = false;
                    }
                }
            }
            std::this_thread::sleep_for(5ms);
        }
    }

    std::vector<std::unique_ptr<Transport>> links;
    std::atomic<int> connected = 0;
    std::atomic<int> closed = 0;
    std::atomic<int> turnedAway = 0;
    std::array<std::atomic<int>, 256> causes{};
    std::atomic<bool> stop = false;
    std::thread thread;
};

TEST(Admission, LetsNewcomersInThroughBurstsOfUnansweredHandshakes) {
    constexpr int handshakes = 2100;
    constexpr int bursts = 3;
    const auto server = BackgroundServer::Start({.listen = {.port = 0}});
    const NetAddress address = server->Address();
    HonestPair pair(address);
    for (const int addresses : {1, 64}) {
        SCOPED_TRACE(std::to_string(addresses) + " addresses");
        std::vector<std::unique_ptr<RawPeer>> crowd;
        for (int i = 0; i < addresses; ++i) {
            crowd.push_back(std::make_unique<RawPeer>(address, CrowdHost(i, addresses)));
        }
        for (int burst = 0; burst < bursts; ++burst) {
            for (const auto& knocker : crowd) {
                knocker->Knock(handshakes / addresses);
            }
            EXPECT_EQ(NewcomerFails(address), std::nullopt);
            pair.Talk();
        }
    }
    pair.ExpectUnharmed();
}

TEST(Admission, MakesRoomForNewcomersAmongConnectionsThatEnterNeitherTheLobbyNorARoom) {
    constexpr int capacity = 200;
    constexpr double secondsToSettle = 2.0;
    const auto server = BackgroundServer::Start(
        {.listen = {.port = 0}, .capacity = capacity, .secondsToSettle = secondsToSettle});
    const NetAddress address = server->Address();
    HonestPair pair(address);
    RemotePlayer browser(address, "Browser");
    browser.Send(EnterLobby{});
    for (const int addresses : {1, 64}) {
        SCOPED_TRACE(std::to_string(addresses) + " addresses");
        const IdleCrowd crowd(address, capacity, addresses);
        crowd.AwaitAnswers();
        std::optional<std::string> failure;
        const double deadline = SteadySeconds() + 2 * secondsToSettle;
        do {
            failure = NewcomerFails(address);
            pair.Talk();
        } while (failure && SteadySeconds() < deadline);
        EXPECT_EQ(failure, std::nullopt);
        while (crowd.Open() >= capacity / 2 && SteadySeconds() < deadline + secondsToSettle) {
            pair.Talk();
        }
        EXPECT_LT(crowd.Open(), capacity / 2);
    }
    EXPECT_EQ(browser.Ending(), std::nullopt);
    pair.ExpectUnharmed();
}

TEST(Admission, AnswersANewcomerAtOnceWhenTheOtherKnocksMadeNoConnection) {
    // Datagrams that begin like a request for a connection but are too short to be one, 32 from each address
    // in turn, after a real handshake that is never finished or none: as many in all as the handshakes that
    // may be in flight, and one more.
    constexpr int perAddress = 32;
    const struct {
        int unfinished;
        int cutShort;
    } knocks[] = {{0, 4 * perAddress + 1}, {1, 4 * perAddress - 1}};
    for (const auto& [unfinished, cutShort] : knocks) {
        SCOPED_TRACE(std::to_string(unfinished) + " unfinished and " + std::to_string(cutShort) +
                     " cut short");
        const auto server = BackgroundServer::Start({.listen = {.port = 0}});
        const NetAddress address = server->Address();
        std::vector<std::unique_ptr<RawPeer>> crowd;
        for (int i = 0; i < 6; ++i) {
            crowd.push_back(std::make_unique<RawPeer>(address, CrowdHost(i, 6)));
        }
        crowd[0]->Knock(unfinished);
        for (int i = 0; i < cutShort; ++i) {
            crowd[(unfinished + i) / perAddress]->KnockCutShort(1);
        }
        EXPECT_TRUE(crowd[5]->Enter());
        EXPECT_EQ(NewcomerFails(address), std::nullopt);
    }
}

TEST(Admission, AnswersNewcomersWhileHandshakesAreRenewedFromManyAddresses) {
    constexpr int newcomers = 3;
    const struct {
        int addresses;
        int knocks;
        double period;
    } crowds[] = {{198, 2, 0.4}, {64, 2, 0.4}};
    const auto server = BackgroundServer::Start({.listen = {.port = 0}});
    const NetAddress address = server->Address();
    HonestPair pair(address);
    for (const auto& [addresses, knocks, period] : crowds) {
        SCOPED_TRACE(std::to_string(addresses) + " addresses");
        const KnockingCrowd crowd(address, addresses, period,
                                  [knocks](RawPeer& peer) { peer.Knock(knocks); });
        for (int i = 0; i < 20; ++i) {
            pair.Talk();
            std::this_thread::sleep_for(50ms);
        }
        for (int i = 0; i < newcomers; ++i) {
            EXPECT_EQ(NewcomerFails(address), std::nullopt) << "newcomer " << i;
            pair.Talk();
        }
    }
    pair.ExpectUnharmed();
}

TEST(Admission, TellsConnectionsBeyondTheBoundOfTheirAddressWhyTheyAreRefused) {
    constexpr int bound = 32;
    constexpr int beyond = 2;
    const auto server = BackgroundServer::Start({.listen = {.port = 0}, .connectionsPerAddress = bound});
    const NetAddress address = server->Address();
    HonestPair pair(address);
    const IdleCrowd party(address, bound + beyond, 1);
    party.AwaitAnswers();
    EXPECT_EQ(party.ClosedWith(DisconnectCause::TooManyConnectionsFromAddress), beyond);
    // The first refusal is written, and those that follow it are counted when the log's period is over.
    std::vector<std::string> reports;
    const auto isCount = [](const std::string& line) {
        return line.starts_with("refused a connection") && line.ends_with("since the first");
    };
    const double deadline = SteadySeconds() + 2 * RefusalLog::periodSeconds;
    while (std::ranges::none_of(reports, isCount) && SteadySeconds() < deadline) {
        pair.Talk();
        std::ranges::copy(server->TakeReports(), std::back_inserter(reports));
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(party.Open(), bound);
    EXPECT_THAT(reports, testing::Contains(testing::HasSubstr("TooManyConnectionsFromAddress")).Times(2));
    EXPECT_THAT(reports,
                testing::Contains("refused a connection from 127.0.0.2: TooManyConnectionsFromAddress, "
                                  "and 1 more times since the first"));
    pair.ExpectUnharmed();
}

/// Shakes hands itself, so that it can take its time.
TEST(Admission, WaitsLongerForAHandshakeWhileTheDoorIsQuiet) {
    constexpr double slowSeconds = 3.0;
    const auto server = Transport::Listen({.host = "127.0.0.1", .port = 0}, 8, 4);
    RawPeer slow({"127.0.0.1", server->Port()}, CrowdHost(0, 1));
    slow.Knock(1);
    const double answerAt = SteadySeconds() + slowSeconds;
    while (SteadySeconds() < answerAt) {
        EXPECT_THAT(server->Poll(10ms), testing::IsEmpty());
    }
    ASSERT_TRUE(slow.FinishHandshake());
    std::vector<TransportEvent> events;
    const double deadline = SteadySeconds() + 2.0;
    while (events.empty() && SteadySeconds() < deadline) {
        events = server->Poll(10ms);
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, TransportEvent::Kind::Connected);
}

std::optional<DisconnectCause> EndingWithin(RemotePlayer& player, double seconds) {
    const double deadline = SteadySeconds() + seconds;
    while (!player.Ending() && SteadySeconds() < deadline) {
        std::this_thread::sleep_for(50ms);
    }
    return player.Ending();
}

/// The server looks at where its guests are once a second: the idler goes at its second look at the latest,
/// and the leaver some three looks later, so that a slow machine cannot let both go at the same look.
TEST(Admission, LetsGoOfAPlayerWhoStaysOutOfTheLobbyAndTheRooms) {
    const auto server =
        BackgroundServer::Start({.listen = {.port = 0}, .secondsToSettle = 1.0, .secondsOutside = 4.0});
    const NetAddress address = server->Address();
    RemotePlayer idler(address, "Idler");
    RemotePlayer leaver(address, "Leaver");
    RemotePlayer browser(address, "Browser");
    RemotePlayer driver(address, "Driver");
    browser.Send(EnterLobby{});
    leaver.Send(EnterLobby{});
    leaver.Send(ExitLobby{});
    driver.Enter("Dock");
    driver.Send(ExitRoom{});
    driver.Enter("Dock");
    EXPECT_EQ(EndingWithin(idler, 3.0), DisconnectCause::DroppedByServer);
    EXPECT_EQ(leaver.Ending(), std::nullopt);
    EXPECT_EQ(EndingWithin(leaver, 5.0), DisconnectCause::DroppedByServer);
    EXPECT_EQ(browser.Ending(), std::nullopt);
    EXPECT_EQ(driver.Ending(), std::nullopt);
    const std::vector<std::string> reports = server->TakeReports();
    EXPECT_THAT(reports, testing::Contains(
                             testing::AllOf(testing::HasSubstr("Idler"),
                                            testing::HasSubstr("entered neither the lobby nor a room"))));
    EXPECT_THAT(reports, testing::Contains(
                             testing::AllOf(testing::HasSubstr("Leaver"),
                                            testing::HasSubstr("stayed out of the lobby and the rooms"))));
}

}  // namespace
}  // namespace driftline::net
