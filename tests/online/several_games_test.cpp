/*
 * Starts whole games as child processes, feeds each a script and judges them by the lines they
 * print and by their exit codes. A script waits for the others through what it sees of the room,
 * such as the number of players or cars, and most waits carry a time limit in seconds. Where one
 * game must be ready before the next starts, it prints a line and the test blocks on it. The order
 * in which games are started, read and waited for is therefore part of each test.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "engine/core/vector.h"
#include "net_support/child_process.h"
#include "net_support/lossy_relay.h"
#include "net_support/remote_player.h"

// Real game processes on the wall clock, around a real server. They wait for each other through the room.
namespace driftline {
namespace {

using Json = nlohmann::json;

// One game process that plays a script. The "-" argument goes with Feed, which hands over the
// script after the start, and what the script prints comes back line by line.
class Game : public ChildProcess {
public:
    Game(const NetAddress& server, const char* scene, const std::string& script)
        : ChildProcess("driftline-autoplay",
                       {"--realtime", "--server", server.ToString(), "--scene", scene, "-"}) {
        Feed(script);
    }

    /// Waits until the script gets to its next `print`.
    bool Reaches() { return ReadLine().has_value(); }

    // Blocks until the output ends. Lines that Reaches or ReadLine has already taken are missing
    // from the result, and a line that is not JSON throws.
    std::vector<Json> PrintedToTheEnd() {
        std::vector<Json> lines;
        while (const std::optional<std::string> line = ReadLine()) {
            lines.push_back(Json::parse(*line));
        }
        return lines;
    }
};

std::string Repeated(std::string_view lines, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += lines;
    }
    return text;
}

Vec3 ToPoint(const Json& list) {
    return {list[0], list[1], list[2]};
}

/// The median distance between where the watcher saw the car, and where its driver had it at that moment.
float TypicalLag(const std::vector<Json>& driven, const std::vector<Json>& watched) {
    std::vector<float> lags;
    for (const Json& seen : watched) {
        // Starts at 1, since each step looks at a pair of neighbouring driver samples.
        for (std::size_t i = 1; i < driven.size(); ++i) {
            const float from = driven[i - 1]["clock"];
            const float to = driven[i]["clock"];
            // The interval is half open, so a moment that falls exactly on a driver's sample is
            // counted once. A moment outside the driver's samples adds nothing. The clocks of both
            // processes must agree for this to mean anything.
            if (from <= seen["clock"] && seen["clock"] < to) {
                // With driver samples at 10.00 and 10.05, a sighting at 10.02 is compared with the
                // point two fifths of the way between them.
                const Vec3 real =
                    Lerp(ToPoint(driven[i - 1]["position:Target(Clone)"]),
                         ToPoint(driven[i]["position:Target(Clone)"]), InverseLerp(from, to, seen["clock"]));
                lags.push_back(Distance(real, ToPoint(seen["remote.position"])));
            }
        }
    }
    std::ranges::sort(lags);
    // Without any overlap the lag is infinite, so the test fails instead of passing on no data.
    // For an even number of lags this takes the upper of the middle two.
    return lags.empty() ? infinity : lags[lags.size() / 2];
}

// One kind of connection for the watcher. The name becomes part of the test's name, so it has to
// keep to letters and digits.
struct Line {
    const char* name;
    bool bad;
    float lagAllowed;
};

class FollowingTest : public testing::TestWithParam<Line> {};

TEST_P(FollowingTest, ACopyFollowsACarAtSixtyWithItsGearLightsAndNickname) {
    const ServerProcess server(ChildProcess::Log::Discarded);
    // Started for both kinds of line, but only the watcher ever goes through it. The driver is
    // always connected directly.
    const LossyRelay relay(server.address);
    // Its first print tells the test that the room and the car exist. It then waits for the
    // watcher, gets up to speed, lets go of the key and prints 40 samples about 0.05 seconds
    // apart. The last wait keeps the car in the room until the watcher has left.
    Game driver(server.address, "VKTA_Scene_NetplayLobby",
                R"(
        click Nickname
        key tap end
        type " Şu"
        click Connect
        until active:CreateRoom == true 60
        click CreateRoom
        until active:Spawn == true 60
        click Spawn
        key tap l
        print scene
        until room.players == 2 90
        wait 2
        key down w
        until car.speed >= 62 20
        key up w
    )" + Repeated("print clock position:Target(Clone) car.gear\nwait 0.05\n", 40) +
                    "until room.players == 1 60");
    // The watcher's scene needs a room to join, so it is started only now.
    ASSERT_TRUE(driver.Reaches());
    Game watcher(GetParam().bad ? relay.Address() : server.address, "VKTA_Scene_Blank_Netplay", R"(
        until remote.speed >= 55 90
        expect remote.lowBeam == true
        expect remote.name contains Şu
    )" + Repeated("print clock remote.position remote.gear\nwait 0.05\n", 40));

    // The watcher finishes first, because the driver's script ends only when the watcher is gone.
    const std::vector<Json> watched = watcher.PrintedToTheEnd();
    const std::vector<Json> driven = driver.PrintedToTheEnd();
    ASSERT_EQ(watcher.Wait(), 0);
    ASSERT_EQ(driver.Wait(), 0);
    const float lag = TypicalLag(driven, watched);
    RecordProperty("lag", fmt::format("{:.2f} m", lag));
    EXPECT_LT(lag, GetParam().lagAllowed);
    EXPECT_EQ(watched.back()["remote.gear"], driven.back()["car.gear"]);
}

INSTANTIATE_TEST_SUITE_P(SeveralGames, FollowingTest,
                         testing::Values(Line{"Direct", false, 3.0f}, Line{"BadLine", true, 6.0f}),
                         [](const auto& line) { return line.param.name; });

// The opening steps shared by games that start in the main menu. The level is the player's own
// choice, which counts for the room only if that player opens it.
std::string LoggedIn(std::string_view nickname, std::string_view level) {
    return fmt::format(R"(
        click BuyCar
        click SelectCar
        click Level_{}
        click Nickname
        type {}
        click Login
        until active:QuickMatch == true 60
    )",
                       level, nickname);
}

// The host leaves first and the server goes next, with two games still running. Each step is
// released by something the games have seen, so nothing depends on how fast they start.
TEST(SeveralGames, ThreePlayersMeetInTheHostsLevelAndOutlastTheHostAndTheServer) {
    ServerProcess server(ChildProcess::Log::Discarded);
    // Stays until it sees two other cars and the late player's chat line. The end of its script is
    // what hands the room to the guest.
    Game host(server.address, "MainMenu", LoggedIn("Host", "Harbour") + R"(
        click QuickMatch
        until scene == Harbour 60
        print scene
        until remote.cars == 2 120
        until text:ChatInputText contains "Late: Görüşürüz" 60
    )");
    ASSERT_TRUE(host.Reaches());
    // Prints twice: after its restart in the host's level, and once it has become the host. The
    // test reads one line for each, and the rest of the script needs the server to be gone.
    Game guest(server.address, "MainMenu", LoggedIn("Guest", "City") + R"(
        click ShowRooms
        until text:ListedMap == Harbour 60
        expect text:ListedPlayers == "1 / 4"
        click JoinRoom
        until scene == Harbour 60
        until text:NameTagText == Host 60
        click Pause
        click Restart
        wait 0.5
        until remote.cars == 1 60
        print scene
        until room.master == true 120
        expect text:ToastText == "You are the host now"
        expect remote.cars == 1
        print scene
        until net.state == Disconnected 60
        key down w
        until car.speed > 15 20
        click Pause
        click MainMenu
        until scene == MainMenu 5
    )");
    ASSERT_TRUE(guest.Reaches());
    // Chooses another level than the host's, yet has to land in Harbour. Its chat line is the
    // signal for the host to leave.
    Game late(server.address, "MainMenu", LoggedIn("Late", "CityNight") + R"(
        click QuickMatch
        until remote.cars == 2 60
        wait 0.5
        expect scene == Harbour
        expect count:Player == 3
        click OpenChat
        click JoinChat
        click ChatInput
        type Görüşürüz
        key tap enter
        until net.state == Disconnected 120
    )");
    // The host has to be gone before the guest can print its second line.
    EXPECT_EQ(host.Wait(), 0);
    ASSERT_TRUE(guest.Reaches());
    // Only now may the server stop, as the guest has reported that it took over. Both remaining
    // games are waiting for the connection to end.
    server.Signal(SIGTERM);
    EXPECT_EQ(guest.Wait(), 0);
    EXPECT_EQ(late.Wait(), 0);
}

// Player numbers are never reused in a room, so newcomers to a room that has seen many players come and go
// carry numbers beyond the level's last start.
TEST(SeveralGames, NewcomersToAWellUsedRoomStartApartAndKeepTheirStarts) {
    constexpr int harbour = 2;
    const ServerProcess server(ChildProcess::Log::Discarded);
    // Stays in the room throughout, which keeps the room alive between the passing players. It is
    // also one of the three players that the scripts wait for.
    RemotePlayer host(server.address, "Host");
    ASSERT_EQ(host.Enter("Dock"), 1);
    host.Send(net::SetLevel{harbour});
    // Uses up the numbers 2 to 7, so the two games below become players 8 and 9.
    for (int number = 2; number <= 7; ++number) {
        RemotePlayer passing(server.address, "Passing");
        ASSERT_EQ(passing.Enter("Dock"), number);
        passing.Send(net::ExitRoom{});
    }
    // Each prints where it starts, then again after a restart with the other in the room.
    const auto script = [](std::string_view nickname, int playersAtTheEnd) {
        return LoggedIn(nickname, "Harbour") + fmt::format(R"(
        click QuickMatch
        until scene == Harbour 60
        wait 0.5
        print car.x car.z
        until room.players == 3 60
        click Pause
        click Restart
        until race.started == true 60
        print car.x car.z
        until room.players == {} 60
    )",
                                                           playersAtTheEnd);
    };
    // Waits at the end until two players are left, so it outlasts the ninth. The ninth's own last
    // wait, for three players, already holds, and it leaves first.
    Game eighth(server.address, "MainMenu", script("Eighth", 2));
    // This line proves that the eighth is in the room before the ninth is started, which fixes
    // their numbers.
    const std::optional<std::string> eighthFirst = eighth.ReadLine();
    ASSERT_TRUE(eighthFirst);
    Game ninth(server.address, "MainMenu", script("Ninth", 3));
    std::vector<Json> starts = ninth.PrintedToTheEnd();
    EXPECT_EQ(ninth.Wait(), 0);
    // The order is now the ninth's two starts, then the eighth's two. The indexes below rely on
    // it.
    starts.push_back(Json::parse(*eighthFirst));
    std::ranges::move(eighth.PrintedToTheEnd(), std::back_inserter(starts));
    EXPECT_EQ(eighth.Wait(), 0);
    ASSERT_EQ(starts.size(), 4U);

    const auto at = [&](int start) { return Vec2{starts[start]["car.x"], starts[start]["car.z"]}; };
    EXPECT_LT(Distance(at(0), at(1)), 0.5f) << "the ninth's restart";
    EXPECT_LT(Distance(at(2), at(3)), 0.5f) << "the eighth's restart";
    EXPECT_GT(Distance(at(0), at(2)), 3.0f) << starts[0] << " and " << starts[2];
}

}  // namespace
}  // namespace driftline
