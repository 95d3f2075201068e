/*
 * Checks how a car driven by another player follows its packets, and how the reset script moves
 * vehicles back. The follower first gets a packet through the server and then some directly from
 * the test, which gives control over the time between them.
 */
#include "net_support/network_test.h"
#include "world/car_inside.h"
#include "world/reset_car.h"

namespace driftline {
namespace {

class CarInsideTest : public NetworkTest {
protected:
    CarInsideTest() {
        // Differs from the 10 that the first test expects, so that test can tell that the
        // component sets the rate itself.
        Network::SetSerializationRate(20);
        car.Add<NetworkView>();
        follower = car.Add<Car_Inside>([](Car_Inside& inside) { inside.teleportIfFarDistance = 20.0f; });
        follower->View()->Observe(*follower);
        // The remote player enters first, and this client joins the room after it.
        master.Enter("Room");
        EnterRoom();
    }

    // Skips the network and passes the follower a state with a send time chosen by the test.
    void Receive(float x, double sentAt) {
        StateStream stream({Vec3{x, 0, 0}, Quat::Yaw(90)});
        follower->ReadState(stream, {1, sentAt});
    }

    RemotePlayer master{ServerAddress()};
    SceneObject& car = SceneObject::Create("Car", {{5, 0, 0}});
    Ref<Car_Inside> follower;
};

TEST_F(CarInsideTest, StaysPutUntilItsFirstPacketAndThenFollowsOnePacketBehind) {
    EXPECT_EQ(Network::SerializationRate(), 10);
    RunSteps(5);
    EXPECT_EQ(car.WorldPose(), (Pose{{5, 0, 0}}));

    master.Stream(follower->View()->ViewId(), {Vec3{50, 0, 0}, Quat{}});
    ASSERT_TRUE(RunUntil([this] { return car.Position().x > 49.999f; }, 60.0f));

    // The server stamps a packet by the wall clock, so from here on the test hands them over itself.
    Receive(60, follower->currentPacketTime + 0.1);
    RunSteps(2);
    // The packets are 0.1 s apart and two steps take 0.04 s, so the car has covered 40 percent of
    // the way from 50 to 60.
    EXPECT_NEAR(car.Position().x, 54.0f, 2e-3f);
    RunSteps(5);
    EXPECT_TRUE(IsNear(car.Rotation(), Quat::Yaw(90)));

    // The same send time again makes the interval 0. The car must jump to the target and not
    // divide by it.
    Receive(65, follower->currentPacketTime);
    RunSteps();
    EXPECT_EQ(car.Position().x, 65.0f) << "an interval of 0";

    // The target is 85 m away, beyond the 20 m of teleportIfFarDistance, so the car jumps although
    // the interval is a normal one.
    Receive(150, follower->currentPacketTime + 0.1);
    RunSteps();
    EXPECT_EQ(car.Position().x, 150.0f) << "too far to glide";
}

using ResetCarTest = WorldTest;

TEST_F(ResetCarTest, MovesOnlyTheListedVehiclesThatWereThereAtTheStart) {
    SceneObject::Create("SpawnPoint_4", {{1, 2, 3}});
    const SceneObject& tractor = SceneObject::Create("Tractor(Clone)", {{9, 0, 0}, Quat::Yaw(40)});
    const SceneObject& stranger = SceneObject::Create("Bus(Clone)");
    const auto& reset = SceneObject::Create("Reset").Add<ResetCar>();
    // The script looks for its vehicles in this frame, so whatever is created after it is left
    // alone.
    RunFrames();
    const SceneObject& latecomer = SceneObject::Create("Target(Clone)");

    reset.ResetCarPOS();
    EXPECT_EQ(tractor.Position(), (Vec3{1, 2, 3}));
    EXPECT_TRUE(IsNear(tractor.Rotation(), Quat::Yaw(40)));
    EXPECT_EQ(stranger.Position(), Vec3::zero);
    EXPECT_EQ(latecomer.Position(), Vec3::zero);
}

}  // namespace
}  // namespace driftline
