/*
 * Drives a local car and a scripted second player against one server, and checks how the networked
 * copy of a car behaves on the updates it is sent. The second player takes the updates that the
 * local car sends, moves their position a lane aside and streams them back under the copy's id, so
 * the copy drives beside its original. SpawnCopy has to come before anything that reads `copy`,
 * which includes RestingRecord and Mirror. Some tests mirror the live stream, while others stream
 * one hand-edited record and look at what the copy makes of it.
 */
#include "online/vehicle/netplay_sync.h"

#include "content/cars/car_builder.h"
#include "content/cars/cars.h"
#include "content/content.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/world_text.h"
#include "net_support/network_test.h"
#include "support/screen_box.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/input.h"
#include "vehicle/scene_manager.h"
#include "vehicle_control/drivers/recorder.h"

namespace driftline {
namespace {

using Update = net::Relayed<net::StateUpdate>;

// Places in the record.
constexpr int nitrous = 4;
constexpr int clutch = 5;
constexpr int rpm = 6;
constexpr int gear = 7;
constexpr int direction = 11;
constexpr int leftOutput = 12;
constexpr int position = 19;

/// The other player mirrors the local car's own stream, a lane to the right.
class NetplaySyncTest : public NetworkTest {
protected:
    static constexpr Vec3 lane{6.0f, 0.0f, 0.0f};

    NetplaySyncTest() {
        RegisterContent();
        BuildAndWake([] {
            AddDrivingSystems(presets::stable);
            AddBoxCollider(SceneObject::Create("Ground"), {4000, 2, 4000}, {0, -1, 0});
        });
        VKTA_SceneManager::Instance().registerLastVehicleAsPlayer = false;
        EnterRoom();
        other.Enter("Room");
        mine = Network::Spawn("Netplay Vehicles/Target", start, {})->Get<VKTA_CarController>();
    }

    void SpawnCopy() {
        // The spawn has to arrive here before a view with that id can be found, so frames must run
        // between the two.
        copyId = other.Spawn("Netplay Vehicles/Target", {start + lane});
        RunFrames();
        copy = NetworkView::Find(copyId)->Get<VKTA_CarController>();
    }

    // Gives the latest update of a car that has had half a second to settle, as a base for tests
    // to edit.
    NetValues RestingRecord() {
        RunSeconds(0.5f);
        NetValues record = other.Take<Update>().back().message.values;
        // The record describes the local car. Left as it was, its position would call the copy
        // across to the local car, a lane away.
        record[position] = copy->Object().Position();
        return record;
    }

    /// Gives the farthest that the copy has been from its place beside the car.
    float Mirror(float seconds) {
        // The result is the worst distance of the whole run and not the last one, so a brief jump
        // counts too. It includes the delay of the stream, since it compares the copy with where
        // the local car is now.
        float farthest = 0.0f;
        for (const float end = Time::Now() + seconds; Time::Now() < end;) {
            RunFrames();
            // A frame may bring several updates or none. Each is passed on in the order in which
            // it came.
            for (Update& update : other.Take<Update>()) {
                std::get<Vec3>(update.message.values[position]) += lane;
                other.Stream(copyId, update.message.values);
            }
            farthest =
                std::max(farthest, Distance(copy->Object().Position(), mine->Object().Position() + lane));
        }
        return farthest;
    }

    static const std::string& NicknameOn(const VKTA_CarController& car) {
        return car.Get<VKTA_NetplaySync>()->nicknameText->text;
    }

    // Built before the constructor's body runs, because the body already has this player enter the
    // room. The ş makes the nickname checks cover text beyond ASCII.
    RemotePlayer other{ServerAddress(), "Ayşe"};
    Vec3 start = Vec3::up * 0.7f;
    Ref<VKTA_CarController> mine;
    Ref<VKTA_CarController> copy;
    int copyId = 0;
};

TEST_F(NetplaySyncTest, ACopyFollowsItsOwnerWithGearLightsAndNickname) {
    SpawnCopy();
    Input().Feed(KeyEvent{Key::W, true});
    Input().Feed(KeyEvent{Key::L, true});
    EXPECT_LT(Mirror(6.0f), 1.5f);

    // Shows that the car really drove. Two cars at rest would also have stayed close together.
    EXPECT_GT(mine->physicalSpeed, 60.0f);
    // Equal gears alone would prove little, as both cars could still be in gear 0.
    EXPECT_GT(copy->currentGear, 0);
    EXPECT_EQ(copy->currentGear, mine->currentGear);
    EXPECT_TRUE(copy->lowBeamLights);
    EXPECT_EQ(NicknameOn(*copy), "Ayşe");
    EXPECT_EQ(NicknameOn(*mine), "");
}

TEST_F(NetplaySyncTest, ACopyThatAppearsAtSpeedKeepsUp) {
    Input().Feed(KeyEvent{Key::W, true});
    ASSERT_TRUE(RunUntil([this] { return mine->physicalSpeed > 60.0f; }, 10.0f));
    // Drops the updates that piled up on the way to this speed. Mirror would otherwise begin by
    // sending the new copy through old positions.
    other.TakeAll();
    SpawnCopy();
    // The result is ignored, because these two seconds are only for catching up.
    Mirror(2.0f);
    // Its body starts at rest, and until that has picked up speed it is dragged a fifth of a second behind.
    EXPECT_LT(Mirror(1.0f), mine->Rigid().velocity.Length() * 0.2f);
}

TEST_F(NetplaySyncTest, BeforeItsFirstUpdateACopyStaysPutWhateverThePlayerPresses) {
    SpawnCopy();
    Input().Feed(KeyEvent{Key::W, true});
    // Mirror is not used here, so nothing is streamed to the copy and only its own behaviour can
    // move it.
    RunSeconds(2.0f);
    EXPECT_TRUE(IsNear(copy->Object().Position(), start + lane, 0.2f));
    EXPECT_GT(mine->Object().Position().z, 3.0f);
    EXPECT_FALSE(copy->GetInChildren<VKTA_Recorder>()->IsLive());
}

TEST_F(NetplaySyncTest, BlendsBelowFifteenMetresAndSnapsFromThere) {
    SpawnCopy();
    NetValues record = RestingRecord();
    // Pairs a jump with the distance covered right after it. Below 15 the copy goes a tenth of the
    // way, so 14.9 gives 1.49, and 15.1 is covered in one go.
    for (const auto& [jump, covered] : {std::pair{14.9f, 1.49f}, {15.1f, 15.1f}}) {
        // Read anew for each jump, since the one before has moved the copy.
        const Vec3 from = copy->Rigid().Position();
        record[position] = from + Vec3::right * jump;
        other.Stream(copyId, record);
        RunSteps();
        EXPECT_NEAR(copy->Rigid().Position().x - from.x, covered, 0.05f);
    }
}

TEST_F(NetplaySyncTest, KeepsNitrousAndClutchApartAndTamesWildValues) {
    SpawnCopy();
    NetValues record = RestingRecord();
    // The places at the top are plain indexes, so a record of another length means that they have
    // to be checked again.
    ASSERT_EQ(record.size(), 22U);
    // Two different values, so that a swap of the two places would show. Both are exact in binary,
    // which lets the checks below ask for equality.
    record[nitrous] = 0.25f;
    record[clutch] = 0.75f;
    record[gear] = 99;
    record[direction] = 0;
    record[rpm] = 3e38f;
    record[leftOutput] = -3e38f;
    other.Stream(copyId, record);
    RunSeconds(1.0f);

    EXPECT_EQ(copy->Inputs()->nosInput, 0.25f);
    EXPECT_EQ(copy->Inputs()->clutchInput, 0.75f);
    // Gear 99 is held to the last one there is, so six ratios would give gear 5.
    EXPECT_EQ(copy->currentGear, Count(copy->Gearbox()->gearRatios) - 1);
    EXPECT_TRUE(copy->Gearbox()->reverseGearEngaged);
    // The huge engine values must not fling the car away from the position in the same record.
    EXPECT_TRUE(IsNear(copy->Object().Position(), start + lane, 3.0f));
    EXPECT_TRUE(std::isfinite(copy->wheelRPM2Speed));
}

// A label that grew with the car would run off the screen close by, and hide the car far away.
TEST_F(NetplaySyncTest, ANicknameStaysWholeReadableAndAboveItsCarAtEveryDistance) {
    // Sent before the copy is spawned, so that its label is made for a player who already has the
    // long name.
    other.Send(net::SetProfile{"New Player 20491", {}});
    SpawnCopy();
    auto& eye = SceneObject::Create("Eye").Add<Camera>();
    eye.order = 99;
    const Rect screen = eye.PixelRect();
    const WorldText& label = *copy->Get<VKTA_NetplaySync>()->nicknameText;
    // Each pair is the distance back from the car and the shift to the side.
    const std::pair<float, float> views[] = {{4, 0},   {8, 0},    {25, 0},   {80, 0},
                                             {150, 0}, {4, 3.8f}, {6, -5.5f}};
    for (const auto& [metres, aside] : views) {
        eye.Object().SetPosition(copy->Object().Position() + Vec3{aside, 1.0f, -metres});
        RunFrames(2);
        ASSERT_EQ(label.text, "New Player 20491");
        const Rect tag = ScreenBoxOf(eye, label.WorldBounds());
        // The label is left out of the car's bounds. With it, the body would reach up to the top
        // of the tag, and the tag could never lie above it.
        const std::optional<Bounds> car = DrawnBoundsOf(copy->Object(), &label);
        ASSERT_TRUE(car);
        const Rect body = ScreenBoxOf(eye, *car);
        EXPECT_TRUE(screen.Contains(tag.corner) && screen.Contains(tag.FarCorner()))
            << metres << " m: " << testing::PrintToString(tag.corner) << " to "
            << testing::PrintToString(tag.FarCorner());
        EXPECT_GT(tag.size.y, 14.0f) << metres << " m";
        // On a screen 720 pixels high the tag may be at most about 57 pixels high.
        EXPECT_LT(tag.size.y, 0.08f * screen.size.y) << metres << " m";
        if (aside == 0) {
            EXPECT_GE(tag.corner.y, body.FarCorner().y - 1.0f) << metres << " m";
        }
    }
}

}  // namespace
}  // namespace driftline
