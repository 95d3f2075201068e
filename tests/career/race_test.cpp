/*
 * Plays the offline race on the bare test track and checks drift scoring, crashes, the end of a
 * race, pausing and the way back from out of bounds. Most tests call Start, which loads the track
 * and fetches the fresh car, and then steer by overwriting the car's velocity, so speed and slip
 * angle are exact and do not depend on tyres. Expected points follow from the time spent sliding:
 * after a warm-up of one second, 200 points a second at multiplier 1. The fixture puts the store
 * into offline mode first, because the race reads that when it loads.
 */
#include "career/api.h"
#include "career/career_assets.h"
#include "career/saved_progress.h"
#include "career/zones.h"
#include "content/content.h"
#include "content/places/harbour/course_markers.h"
#include "engine/audio/listener.h"
#include "engine/store/settings_store.h"
#include "support/ui_test.h"
#include "test_track.h"
#include "vehicle/car_controller.h"
#include "vehicle/damage/damage.h"

namespace driftline {
namespace {

using GameType = ZK_GameplayManager::GameType;

class OfflineRace : public UiTest {
protected:
    OfflineRace() {
        RegisterContent();
        saved::SetMultiplayer(false);
        // The instance is shared, so the coin rates are set back to those of a default-constructed
        // object, on which the expected figures rest.
        ZK_Settings::Instance().driftCoinsMP = ZK_Settings{}.driftCoinsMP;
    }

    void Start(GameType type = GameType::FreeRide) {
        // The scene has to be registered again for each type, because the type is captured when
        // registering.
        RegisterTestTrack(type);
        Scenes::LoadNow("Track");
        RunSeconds(0.3f);
        car = Race().currentPlayerCar;
        player = car->Get<ZK_PlayerManager>();
    }

    /// Holds the car level and facing +z while it travels as told.
    void Glide(Vec3 velocity, float seconds) {
        // The motion is imposed anew before each frame, or tyres and collisions would bend it.
        // Vertical speed is kept so that gravity and the suspension go on working. However short
        // the time, at least one frame runs.
        for (const float end = Time::Now() + seconds; Time::Now() < end; RunFrames()) {
            car->Object().SetRotation({});
            car->Rigid().velocity = velocity.WithY(car->Rigid().velocity.y);
            car->Rigid().angularVelocity = {};
        }
    }

    // Slide and Cruise both move at 15 m/s, since 9 and 12 are the sides of a 9-12-15 triangle.
    // They differ in the angle between heading and travel, about 37 degrees against 0.
    void Slide(float seconds) { Glide({9, 0, 12}, seconds); }
    void Cruise(float seconds) { Glide({0, 0, 15}, seconds); }

    void Hit(float metresPerSecond, int layer = Layers::defaultLayer) {
        // The wall is 1 m thick, so its near face stands 2.7 m ahead of the car's position. It is
        // destroyed afterwards so that the next slide has a free road.
        SceneObject& wall = SceneObject::Create("Wall", {car->Object().Position() + Vec3::forward * 3.2f});
        wall.SetLayer(layer);
        AddBoxCollider(wall, {20, 4, 1});
        Glide(Vec3::forward * metresPerSecond, 0.5f);
        wall.Destroy();
    }

    Ref<VKTA_CarController> car;
    Ref<ZK_PlayerManager> player;
};

TEST_F(OfflineRace, OnlyAFastSlideThatLastsScores) {
    Start();
    Cruise(3);
    // The angle is 45 degrees but the speed just 5.7 m/s, too slow to count as a drift.
    Glide({4, 0, 4}, 3);
    EXPECT_EQ(player->totalDriftDistance, 0);
    EXPECT_FALSE(RaceHud().comboSlider->Object().IsActive()) << "an empty bar stands on the road";
    Slide(0.9f);
    EXPECT_EQ(player->SubTotalPoints(), 0);
    // 15 m/s for 0.9 seconds is about 13.5 m, so distance counts during the warm-up although
    // points do not.
    EXPECT_NEAR(player->totalDriftDistance, 13, 1.5f);
    EXPECT_FALSE(RaceHud().currentPointsPanel->IsActive());
    // The bar tells a warming slide how far it has to go.
    EXPECT_TRUE(RaceHud().comboSlider->Object().IsActive());
    EXPECT_NEAR(RaceHud().comboSlider->Value(), 0.9f, 0.05f);

    Slide(2.1f);
    // The slide has now lasted 3 seconds, one of them warm-up: 2 x 200 points and 2 x 10 coins.
    EXPECT_NEAR(player->currentDriftPoints, 400, 15);
    EXPECT_NEAR(player->currentDriftCoins, 20, 1);
    EXPECT_TRUE(RaceHud().currentPointsPanel->IsActive());
    Cruise(4);
    EXPECT_GT(player->totalDriftPoints, 0);
    EXPECT_FALSE(RaceHud().comboSlider->Object().IsActive());
}

TEST_F(OfflineRace, TheMultiplierClimbsInStepsWhileCoinsSlowDown) {
    struct Case {
        float points;
        int multiplier;
        float coinsPerSecond;
    };
    // The multiplier holds between its steps, as 3000 and 4200 both give 3. Coins per second are
    // the whole part of 10 divided by the multiplier, so 3 gives 3 and 4 gives 2.
    const Case cases[] = {{1, 1, 10},   {1000, 2, 5}, {2200, 2, 5},  {3000, 3, 3},
                          {4200, 3, 3}, {5000, 4, 2}, {10000, 5, 2}, {20000, 10, 1}};
    Start();
    Slide(1.5f);
    for (const Case& c : cases) {
        player->currentDriftPoints = c.points;
        // A single short glide lets the multiplier follow the points just set before the
        // measurement begins.
        Slide(0.01f);
        const float points = player->currentDriftPoints;
        const float coins = player->currentDriftCoins;
        const float start = Time::Now();
        Slide(0.5f);
        // Glide stops at the end of a frame, so the true time is a little over 0.5 and the rates
        // are divided by what really passed.
        const float seconds = Time::Now() - start;
        EXPECT_EQ(RaceHud().currentMP->text, std::to_string(c.multiplier) + " X");
        EXPECT_NEAR((player->currentDriftPoints - points) / seconds, 200 * c.multiplier, 1) << c.points;
        EXPECT_NEAR((player->currentDriftCoins - coins) / seconds, c.coinsPerSecond, 0.01f) << c.points;
    }
}

TEST_F(OfflineRace, AComboOutlastsAShortBreakAndIsThenBankedOnce) {
    Start();
    int banked = 0;
    ZK_PlayerManager::OnDriftScoreAchieved.Subscribe(*this, [&banked] { ++banked; });
    Slide(8);
    // A break of 1.4 seconds is still forgiven, and 2.4 in total is not. The points read here
    // equal those banked later, so nothing is added during the break.
    Cruise(1.4f);
    const float points = player->currentDriftPoints;
    EXPECT_GT(points, 1000);
    EXPECT_EQ(banked, 0);

    Cruise(1);
    EXPECT_EQ(banked, 1);
    EXPECT_EQ(player->totalDriftPoints, points);
    EXPECT_EQ(player->currentDriftPoints, 0);
    EXPECT_EQ(player->currentMP, 1);
    EXPECT_EQ(TextOf(*FindObject("BankedTotal")), std::to_string(RoundToInt(points)));
}

TEST_F(OfflineRace, AConeFliesOffAndCostsNeitherTheComboNorADent) {
    Start();
    Slide(3);
    AddCone(car->Object().Position().WithY(0) + Vec3::forward * 8);
    const SceneObject& cone = *FindObject("Cone");
    const Vec3 stood = cone.Position();
    // 20 m of travel passes the cone 8 m ahead. The 0.8 seconds without sliding are too short to
    // end the combo by themselves.
    Glide(Vec3::forward * 25, 0.8f);
    EXPECT_GT(Distance(cone.Position(), stood), 3);
    EXPECT_GT(player->SubTotalPoints(), 0);
    EXPECT_TRUE(car->Damage()->repaired);
}

TEST_F(OfflineRace, ANoDriftZoneLeavesScoringAlone) {
    Start();
    SceneObject& zone = SceneObject::Create("Zone");
    AddBoxCollider(zone, Vec3::one * 400).SetTrigger(true);
    // The limit lies below the slide's 15 m/s, and the 45 m covered stay inside the zone, yet the
    // score is the same 400 as without it.
    zone.Add<ZK_NoDriftZone>().speedLimit = 10;
    Slide(3);
    EXPECT_NEAR(player->currentDriftPoints, 400, 15);
}

TEST_F(OfflineRace, AHardHitLosesTheCombosPointsAndKeepsItsCoins) {
    struct Case {
        float speed;
        int layer;
        bool hasClips;
        bool loses;
    };
    constexpr int cones = 20;
    const Case cases[] = {
        {3, 0, true, false}, {12, cones, true, false}, {12, 0, false, true}, {12, 0, true, true}};
    Start();
    ZK_Settings& settings = ZK_Settings::Instance();
    settings.ignoreLayers = LayerMask::Of({cones});
    const std::vector<AudioClipPtr> clips = settings.crashedAudioClips;
    // The cases build on one another. The half second of each hit is too short to bank the combo,
    // so a lost one brings the subtotal to exactly 0.
    for (const Case& c : cases) {
        settings.crashedAudioClips = c.hasClips ? clips : std::vector<AudioClipPtr>{};
        Slide(3);
        Hit(c.speed, c.layer);
        EXPECT_EQ(player->SubTotalPoints() == 0, c.loses) << &c - cases;
        EXPECT_EQ(FindObject("Crashed SFX") != nullptr, c.loses && c.hasClips) << &c - cases;
        EXPECT_GT(player->currentDriftCoins, 10);
    }
}

TEST_F(OfflineRace, TheEndBanksWholeCoinsOnceAndShowsTheResult) {
    Start(GameType::CountDown);
    EXPECT_EQ(RaceHud().countDown->text, "1:40");
    Slide(2);
    // Banked and running amounts are made to add up to 30000 points and 12.9 coins. Scoring is
    // then switched off so that the sums hold until the end.
    player->totalDriftPoints = 30000 - player->currentDriftPoints;
    player->totalDriftCoins = 12.9f - player->currentDriftCoins;
    player->canScore = false;
    Race().currentTimer = 0.01f;
    RunSeconds(1.4f);
    const float counted = std::stof(*TextOf(*FindObject("EndPoints")));
    // The figure counts up on the end screen, and this catches it on the way to 30000.
    EXPECT_TRUE(counted > 5000 && counted < 25000) << counted;

    RunSeconds(3);
    EXPECT_EQ(log.Take("Race Completed"), 1);
    // The 12.9 coins are cut to 12, not rounded to 13, and added to the starting 50000.
    EXPECT_EQ(ZK_API::GetCurrency(), 50012);
    EXPECT_FALSE(car->canControl || RaceHud().gamePlayPanel->IsActive());
    EXPECT_EQ(TextOf(*FindObject("EndPoints")), "30000");
    EXPECT_EQ(TextOf(*FindObject("EndCoins")), "12 $");
    EXPECT_EQ(FindObject("EndCoinsLine")->Get<UiRect>()->AnchoredPosition(), Vec2::zero);
}

TEST_F(OfflineRace, AFreeRideNeverEndsAndRestartingFromThePauseRunsAgain) {
    Start();
    Race().targetTime = Race().currentTimer = 0.1f;
    RunSeconds(1);
    EXPECT_EQ(Race().currentTimer, -1);
    EXPECT_TRUE(Race().raceStarted);

    Tap(Key::Escape);
    EXPECT_TRUE(Time::Scale() == 0 && Listener().paused);
    Click("Restart");
    RunSeconds(0.2f);
    // Restarting loads the scene again, so the reference to the old car is empty.
    EXPECT_FALSE(car);
    EXPECT_TRUE(Race().raceStarted && !Listener().paused);
}

TEST_F(OfflineRace, AStoredCarThatDoesNotExistGivesTheFirstStandingOnItsWheels) {
    Store().SetInt(career_key::selectedCar, 99);
    Start();
    EXPECT_EQ(car->Object().Name(), "Target(Clone)");
    EXPECT_EQ(car->Get<NetworkView>(), nullptr);
    EXPECT_TRUE(car->IsGrounded() && car->engineRunning);
    EXPECT_LT(car->Rigid().velocity.Length(), 0.2f);
}

TEST_F(OfflineRace, ACarThatLeavesTheBoundsIsPutBackAtRest) {
    Start();
    SceneObject& bounds = SceneObject::Create("Bounds", {{0, 1, 30}});
    AddBoxCollider(bounds, {50, 5, 5}).SetTrigger(true);
    bounds.Add<ZK_CheckOutOfBounds>();
    // 22.5 m of cruising ends short of the box, which begins at z = 27.5. The car rolls in on its
    // own, and a z below 1 then means it is back at its start.
    Cruise(1.5f);
    ASSERT_TRUE(RunUntil([this] { return car->Object().Position().z < 1; }, 2));
    EXPECT_LT(std::abs(car->Rigid().velocity.z), 0.5f);
    EXPECT_TRUE(car->canControl);
}

TEST_F(OfflineRace, AnOnlineRaceWithNoConnectionGoesBackToTheMenu) {
    saved::SetMultiplayer(true);
    // Start cannot be used here, as it reads the player's car and this race spawns none.
    RegisterTestTrack();
    Scenes::LoadNow("Track");
    RunFrames(2);
    EXPECT_EQ(log.Take("Not connected to the server! Returning back to the lobby..."), 1);
    EXPECT_EQ(log.Take("Spawning player"), 0);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace driftline
