/*
 * Runs a career race against a real server, with the local player Ada in the game itself and Grace
 * as a bare RemotePlayer that sends network messages. The fixture loads the track, lets Grace
 * spawn a car and keeps a reference to both player managers. The tests then change points, names
 * or the connection, run some frames so that messages and the screens catch up, and read the score
 * rows, the end panel and the name tag. Free ride has no end, so a test that needs the result
 * screen turns the race into a countdown that is about to run out.
 */
#include <gmock/gmock.h>

#include "career/ui/player_name_tag.h"
#include "content/content.h"
#include "content/kit/widgets.h"
#include "content/screens/driving_hud.h"
#include "engine/render/camera.h"
#include "engine/ui/queries.h"
#include "net_support/network_test.h"
#include "test_track.h"
#include "vehicle/car_controller.h"
#include "vehicle/scene_manager.h"
#include "vehicle/settings.h"

namespace driftline {
namespace {

using testing::HasSubstr;
using testing::Not;

class OnlineRace : public NetworkTest {
protected:
    OnlineRace() {
        RegisterContent();
        RegisterTestTrack();
        Network::SetNickname("Ada");
        // The local player has to be in the room before the scene loads, since an online race
        // without a connection goes back to the menu and would leave no car to refer to.
        EnterRoom();
        Scenes::LoadNow("Track");
        RunSeconds(0.3f);
        mine = Race().currentPlayerCar->Get<ZK_PlayerManager>();

        other.Enter("Room");
        theirViewId = other.Spawn("Player Cars/Target", {{20, 1, 30}});
        RunFrames(2);
        // The car is announced twice and an id that belongs to no object once. Neither may upset
        // the list of players, and the lookup below throws if the real car did not get in.
        for (const int announced : {theirViewId, theirViewId, 987654}) {
            Race().NetworkPlayerSpawned(announced);
        }
        theirs = Race().allNetworkPlayers.at(theirViewId);
    }

    void EndTheRace() {
        // The type has to change as well as the timer, because a free ride ignores a timer that
        // runs out. Half a second then covers the last 0.01 and the building of the end rows.
        Race().gameType = ZK_GameplayManager::GameType::CountDown;
        Race().currentTimer = 0.01f;
        RunSeconds(0.5f);
    }

    static ZK_UI_NetworkPlayerScore& RowAt(int place) {
        // The rows' order among the children is the order shown, so place 0 is the leader.
        return *RaceHud().networkPlayerScoreContent->Child(place)->Get<ZK_UI_NetworkPlayerScore>();
    }

    RemotePlayer other{ServerAddress(), "Grace"};
    int theirViewId = 0;
    Ref<ZK_PlayerManager> mine;
    Ref<ZK_PlayerManager> theirs;
};

TEST_F(OnlineRace, RowsFollowTheRankingAndKeepAPlayerWhoHasLeft) {
    // Ranking counts banked and running points together: Grace has 200 + 150 = 350 against Ada's
    // 300 and leads. Her row still shows the banked 200 alone.
    mine->totalDriftPoints = 300;
    theirs->n_totalDriftPoints = 200;
    theirs->n_currentDriftPoints = 150;
    RunSeconds(0.2f);
    ASSERT_EQ(Count(RaceHud().allNetworkPlayerScores), 2);
    EXPECT_EQ(RowAt(0).playerName->text + RowAt(0).playerScore->text, "Grace200");
    EXPECT_EQ(RowAt(1).playerPlace->text + RowAt(1).playerName->text, "2Ada");
    EXPECT_EQ(RowAt(1).background->color, Color::green);
    // Grace's car was spawned after the local one and must not have taken over as the active
    // vehicle.
    EXPECT_EQ(VKTA_SceneManager::Instance().activePlayerVehicle, mine->CarController());

    other.Send(net::ExitRoom{});
    RunSeconds(0.2f);
    // The reference is empty once the car is destroyed, so what follows rests on what the
    // standings kept of her.
    ASSERT_FALSE(theirs);
    EXPECT_EQ(RowAt(0).background->color, Color::red);
    EXPECT_EQ(Race().RankOf(*mine), 1);
    // One point above the 350 with which Grace left. Her row still competes, and both rows stay.
    mine->totalDriftPoints = 351;
    RunFrames(2);
    EXPECT_EQ(RowAt(0).playerName->text, "Ada");
    EXPECT_EQ(Count(RaceHud().allNetworkPlayerScores), 2);
}

TEST_F(OnlineRace, PausingLeavesTimeAloneAndQuittingLeadsToTheMenuEvenWithNoConnection) {
    Race().Pause();
    EXPECT_TRUE(RaceHud().optionsPanel->IsActive());
    // The other players drive on, so an online pause opens the panel but must not stop the clock
    // as the offline one does.
    EXPECT_EQ(Time::Scale(), 1);
    Network::Disconnect();
    RunFrames(3);
    Race().Quit();
    RunFrames(2);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

template <class Row>
std::vector<std::string> NamesIn(const std::vector<Ref<Row>>& rows) {
    std::vector<std::string> names;
    for (const Row* row : rows) {
        names.push_back(row->playerName->text);
    }
    // Sorted, so that a comparison does not depend on the ranking.
    std::ranges::sort(names);
    return names;
}

std::string ShownText(std::string_view object) {
    const SceneObject* shown = FindObject(object);
    // A lookup that finds nothing becomes a readable word, so an expectation can compare it like
    // any other text.
    return shown != nullptr ? TextOf(*shown).value_or("") : "(hidden)";
}

// The room tells the namesake who joined last by a number after her name.
TEST_F(OnlineRace, APlayerWhomTheRoomRenamedSeesHerOwnRowsUnderThatName) {
    Network::SetNickname("Grace");
    // Gives the server time to answer with the name it settled on.
    RunSeconds(0.2f);
    ASSERT_EQ(Network::Nickname(), "Grace 2");
    EndTheRace();
    const std::vector<std::string> both{"Grace", "Grace 2"};
    EXPECT_EQ(NamesIn(RaceHud().allNetworkPlayerScores), both);
    EXPECT_EQ(NamesIn(RaceHud().allNetworkPlayerEndScores), both);
}

// Out of the room the player goes by the typed name again, which would make two of her once more.
TEST_F(OnlineRace, ALostConnectionIsToldAndTheEndPanelKeepsThePlayersOwnRow) {
    Network::SetNickname("Grace");
    mine->totalDriftPoints = 420;
    RunSeconds(0.2f);
    EXPECT_EQ(ShownText("ConnectionLost"), "(hidden)");
    // Destroying the server cuts the connection from outside, without the client having asked to
    // leave. The client notices in its own time, hence the wait.
    server.reset();
    ASSERT_TRUE(WaitUntil([] { return !Network::IsConnected(); }));
    RunFrames(2);
    EXPECT_EQ(ShownText("ConnectionLost"), "Connection lost");
    EXPECT_EQ(NamesIn(RaceHud().allNetworkPlayerScores), (std::vector<std::string>{"Grace", "Grace 2"}));

    EndTheRace();
    ASSERT_TRUE(RaceHud().gameOverPanel->IsActive());
    EXPECT_EQ(ShownText("EndConnectionLost"), "Connection lost");
    // The other car went with the connection, and its row shows how it last stood.
    std::vector<std::string> rows;
    for (const ZK_UI_NetworkPlayerEndScore* row : RaceHud().allNetworkPlayerEndScores) {
        rows.push_back(row->playerPlace->text + " " + row->playerName->text + " " + row->playerScore->text);
    }
    std::ranges::sort(rows);
    // Place, name and score are joined by blanks: "1 Grace 2 420" is place 1, the name "Grace 2"
    // and 420 points.
    EXPECT_EQ(rows, (std::vector<std::string>{"1 Grace 2 420", "2 Grace 0"}));
}

Rect OnScreen(std::string_view objectName) {
    const auto corners = FindObject(objectName)->Get<UiRect>()->WorldCorners();
    // Corners 0 and 2 lie diagonally opposite each other, so their difference is the size.
    const Vec2 low{corners[0].x, corners[0].y};
    return {low, Vec2{corners[2].x, corners[2].y} - low};
}

bool Apart(const Rect& one, const Rect& other) {
    // One separating axis is enough. Edges that merely touch count as apart: a rectangle ending at
    // x = 100 does not overlap one that starts there.
    return one.FarCorner().x <= other.corner.x || other.FarCorner().x <= one.corner.x ||
           one.FarCorner().y <= other.corner.y || other.FarCorner().y <= one.corner.y;
}

std::string Describe(const Rect& rect) {
    return testing::PrintToString(rect.corner) + " to " + testing::PrintToString(rect.FarCorner());
}

// Online the end panel is at its widest, with the other players' scores beside the player's own.
TEST_F(OnlineRace, TheEndPanelLeavesTheInstrumentsAndThePedalsInSight) {
    BuildAndWake(AddDrivingHud);
    Race().gameType = ZK_GameplayManager::GameType::CountDown;
    Race().currentTimer = 0.01f;
    RunSeconds(0.5f);
    ASSERT_TRUE(RaceHud().gameOverPanel->IsActive());
    const Rect screen{{}, {1280, 720}};
    for (const bool touch : {false, true}) {
        VKTA_Settings::Instance().mobileControllerEnabled = touch;
        RunFrames(2);
        const Rect panel = OnScreen("GameOverPanelBody");
        // The far corner is moved in by one unit so that a panel flush with the edge passes: 1280
        // is tested as 1279.
        EXPECT_TRUE(screen.Contains(panel.corner) && screen.Contains(panel.FarCorner() - Vec2::one))
            << Describe(panel);
        // The pedals are looked for just in the touch pass, while the instruments must stay clear
        // in both.
        std::vector<std::string_view> inSight = {"Instruments"};
        if (touch) {
            inSight.insert(inSight.end(), {"TouchThrottle", "TouchBrake", "TouchHandbrake", "TouchNitro"});
        }
        for (const std::string_view name : inSight) {
            ASSERT_NE(FindObject(name), nullptr) << name;
            EXPECT_TRUE(Apart(panel, OnScreen(name)))
                << name << (touch ? " with touch controls" : "") << " at " << Describe(OnScreen(name))
                << ", the panel at " << Describe(panel);
        }
    }
}

TEST_F(OnlineRace, ANameTagFadesWithDepthAndHidesBehindTheCamera) {
    auto& eye = SceneObject::Create("Eye").Add<Camera>();
    eye.order = 99;
    Label& label = BodyText(ScreenCanvas("Tags"), "");
    auto& tag = label.Object().Add<ZK_PlayerNameTag>([&](ZK_PlayerNameTag& added) {
        added.playerName = label;
        added.cGroup = label.Object().Add<CanvasGroup>();
        added.Initialize(*theirs);
    });
    const auto lookFrom = [&](float metresBefore) {
        // A positive distance puts the camera behind the car, looking along +z towards it. A
        // negative one puts it past the car, which is then behind the camera.
        eye.Object().SetPosition(theirs->Object().Position() + Vec3::back * metresBefore);
        RunFrames();
    };
    lookFrom(45);
    EXPECT_EQ(label.text, "Grace");
    EXPECT_NEAR(tag.cGroup->Alpha(), 0.5f, 0.02f);
    EXPECT_LT(Distance(label.Rectangle().ScreenCentre(), {640, 360}), 3);
    lookFrom(-5);
    // The tag is hidden by moving it far below the screen, so its position is what tells.
    EXPECT_LT(label.Rectangle().ScreenCentre().y, -1000);
}

// The other car's record is made from the local car's, whose banked points stand out in it. The running
// points go just before them.
TEST_F(OnlineRace, PointsBeyondAnyRaceFromAnotherPlayerStillAddUpToAFigure) {
    // A quarter is exact in a float, so the value comes back unchanged from the network and can be
    // found by equality.
    mine->totalDriftPoints = 6789.25f;
    RunSeconds(0.3f);
    NetValues record = other.Take<net::Relayed<net::StateUpdate>>().back().message.values;
    const auto banked = std::ranges::find(record, NetValue(6789.25f)) - record.begin();
    ASSERT_LT(banked, std::ssize(record));
    const auto running = banked - 1;
    const auto shown = [](const auto& rows) {
        std::vector<std::string> texts;
        for (const auto& row : rows) {
            texts.push_back(row->playerScore->text);
        }
        return testing::PrintToString(texts);
    };
    // Either figure fits in a float, whose limit is about 3.4e38, but banked plus running would be
    // 6e38 and overflow to infinity.
    for (const float extreme : {3e38f, -3e38f}) {
        record[running] = extreme;
        record[banked] = extreme;
        other.Stream(theirViewId, record);
        RunSeconds(0.2f);
        EXPECT_TRUE(std::isfinite(theirs->SubTotalPoints())) << extreme;
        EXPECT_EQ(Race().RankOf(*theirs), extreme > 0 ? 0 : 1) << extreme;
        EXPECT_THAT(shown(RaceHud().allNetworkPlayerScores), Not(HasSubstr("inf"))) << extreme;
    }
    EndTheRace();
    EXPECT_THAT(shown(RaceHud().allNetworkPlayerEndScores), Not(HasSubstr("inf")));
}

// A player who starts afresh takes their car away and brings another, and a hostile one does so in a flood;
// some cars go before the frame that would give them a row.
TEST_F(OnlineRace, TheStandingsHoldTheCarsThatArePresentAndTheLastCarOfAPlayerWhoLeft) {
    const int race = FindObject("Race")->Get<NetworkView>()->ViewId();
    int car = theirViewId;
    for (int flood = 0; flood < 40; ++flood) {
        other.Send(net::DestroyObject{car});
        // The remainders by 2 and 3 vary the frames between the messages over a cycle of six
        // rounds. With 0 frames, destroying, spawning and announcing can arrive together.
        RunFrames(flood % 2);
        car = other.Spawn("Player Cars/Target", {{20, 1, 30}});
        other.Send(net::Call{race, "NetworkPlayerSpawned", {car}, true});
        RunFrames(flood % 3);
    }
    RunFrames(3);
    EXPECT_EQ(Race().allNetworkPlayers.size(), 2U);
    EXPECT_EQ(NamesIn(RaceHud().allNetworkPlayerScores), (std::vector<std::string>{"Ada", "Grace"}));
    // Counting the children as well shows that no row of a destroyed car is left on the screen.
    EXPECT_EQ(Count(RaceHud().networkPlayerScoreContent->Children()), 2);

    other.Send(net::ExitRoom{});
    RunFrames(3);
    EXPECT_EQ(NamesIn(RaceHud().allNetworkPlayerScores), (std::vector<std::string>{"Ada", "Grace"}));
    EndTheRace();
    EXPECT_EQ(NamesIn(RaceHud().allNetworkPlayerEndScores), (std::vector<std::string>{"Ada", "Grace"}));
}

}  // namespace
}  // namespace driftline
