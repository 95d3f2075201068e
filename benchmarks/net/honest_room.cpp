#include "net/honest_room.h"

#include <thread>

#include "net/attacks.h"
#include "net/honest_player.h"
#include "net/process_measures.h"
#include "net_support/lossy_relay.h"

namespace driftline::net {
namespace {

constexpr int roomSize = 8;
constexpr int staying = roomSize - 2;
constexpr double reentrySeconds = 3.0;
/// 64 kbit/s each way, with a home line's buffer of a second, and nothing lost or delayed on the way beyond.
constexpr LineQuality slowLine{.loss = 0.0f, .delay = 0.0, .bytesPerSecond = 8e3, .queueSeconds = 1.0};
constexpr double secondsToGather = 30.0;
/// For what is on its way when the room stops, through the slow link's buffer too.
constexpr double drainSeconds = 2.0;

/// 0 of nothing, where a room that never gathered sent nothing.
double Share(double part, double whole) {
    return whole > 0.0 ? part / whole : 0.0;
}

class Room : public Game {
public:
    explicit Room(const NetAddress& server) : link(server, slowLine) {
        const Seat stays{.room = std::string(honestRoom), .maxPlayers = roomSize, .wholeCar = true};
        for (int i = 0; i < staying; ++i) {
            players.push_back(std::make_unique<HonestPlayer>(server, stays));
        }
        Seat comesBack = stays;
        comesBack.reentrySeconds = reentrySeconds;
        players.push_back(std::make_unique<HonestPlayer>(server, comesBack));
        // Its own pongs would take an eighth of its link.
        Seat slow = stays;
        slow.pings = false;
        players.push_back(std::make_unique<HonestPlayer>(link.Address(), slow));
    }

    bool Gather() override {
        const double deadline = SteadySeconds() + secondsToGather;
        while (!std::ranges::all_of(players, &HonestPlayer::IsInRoom) && SteadySeconds() < deadline) {
            Step(false);
        }
        return std::ranges::all_of(players, &HonestPlayer::IsInRoom);
    }

    void Play() override { Step(true); }

    void StartCounting() override {
        for (const auto& player : players) {
            player->StartCounting();
        }
    }

    Figures Tally() override {
        const double end = SteadySeconds() + drainSeconds;
        while (SteadySeconds() < end) {
            Step(false);
        }
        const HonestPlayer& comesBack = *players[staying];
        const HonestPlayer& slow = *players[staying + 1];
        Figures figures{
            {"dropped", static_cast<double>(std::ranges::count_if(
                            players, [](const auto& player) { return !player->IsConnected(); }))},
            {"slowDropped", slow.IsConnected() ? 0 : 1},
            {"slowDroppedAfter", slow.IsConnected() ? 0.0 : slow.secondsConnected},
            {"entries", comesBack.entries},
            {"slowChatsSent", SaidBeside(slow, &HonestPlayer::chatsSaid)},
            {"slowChatsHeard", slow.chatsHeard},
            {"slowCarsHeard", Share(slow.updatesHeard, SaidBeside(slow, &HonestPlayer::updatesSent))},
        };
        double chatsLost = 0.0;
        double updatesHeard = 0.0;
        double updatesSent = 0.0;
        std::vector<double> roundTrips;
        for (int i = 0; i < staying; ++i) {
            const HonestPlayer& player = *players[i];
            chatsLost += SaidBeside(player, &HonestPlayer::chatsSaid) - player.chatsHeard;
            updatesHeard += player.updatesHeard;
            updatesSent += SaidBeside(player, &HonestPlayer::updatesSent);
            roundTrips.insert(roundTrips.end(), player.roundTrips.begin(), player.roundTrips.end());
        }
        figures["chatsLost"] = chatsLost;
        figures["carsHeard"] = Share(updatesHeard, updatesSent);
        figures["pingP99Ms"] = Milliseconds(roundTrips, 99.0);
        return figures;
    }

private:
    void Step(bool acting) {
        const double now = SteadySeconds();
        for (const auto& player : players) {
            player->Pump(now);
            if (acting) {
                player->Act(now);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    /// What all but `listener` sent while counting.
    double SaidBeside(const HonestPlayer& listener, int HonestPlayer::*sent) const {
        double said = 0.0;
        for (const auto& player : players) {
            said += player.get() != &listener ? (*player).*sent : 0;
        }
        return said;
    }

    LossyRelay link;
    std::vector<std::unique_ptr<HonestPlayer>> players;
};

}  // namespace

HonestRoomProcess::HonestRoomProcess(const NetAddress& server)
    : process([&server] { return std::make_unique<Room>(server); }) {}

}  // namespace driftline::net
