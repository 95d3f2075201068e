/*
 * Couples a car to a trailer and checks towing, dropping and release. A trailer is hitched either
 * by backing the car onto it or by connecting its joint while it is spawned. Its legs show the
 * state: folded while it is towed, out once it stands alone.
 */
#include "content/cars/trailer.h"

#include "support/car_test.h"
#include "vehicle/truck_trailer.h"

namespace driftline {
namespace {

class Trailer : public CarTest {
protected:
    // The trailer stands 8 m behind, and S reverses the car until the two couple. A failed ASSERT
    // leaves only this helper, so the calling test would go on with S still down.
    void BackOntoTrailer(std::string_view model) {
        Start({.car = model});
        trailer = TrailerTemplate().Spawn({0, 0, -8}, {})->Get<VKTA_TruckTrailer>();
        Hold(Key::S);
        ASSERT_TRUE(RunUntil([&] { return trailer->attached; }, 6));
        Release(Key::S);
    }

    float HitchAngle() const { return Angle(trailer->Object().Forward(), car->Object().Forward()); }

    Ref<VKTA_TruckTrailer> trailer;
};

TEST_F(Trailer, IsTowedCalmlyThroughASwerveAtSixty) {
    for (const std::string_view model : {"Target", "Target1", "Van"}) {
        SCOPED_TRACE(model);
        BackOntoTrailer(model);
        EXPECT_FALSE(trailer->legs->IsActive());
        AccelerateTo(60);
        Release(Key::W);
        HoldFor(Key::A, 0.5f);
        HoldFor(Key::D, 0.5f);
        RunSeconds(2);
        // Expects the wait to run out: for three seconds the trailer may neither swing beyond 1.5
        // degrees nor tilt.
        EXPECT_FALSE(RunUntil([&] { return HitchAngle() > 1.5f || trailer->Object().Up().y < 0.99f; }, 3));
        EXPECT_GT(trailer->rigid->velocity.Length() * kmhPerMetrePerSecond, 35.0f);
    }
}

TEST_F(Trailer, StaysBrakedWhereItIsDroppedAndRefusesToHitchForASecond) {
    BackOntoTrailer("Target");
    HoldFor(Key::Space, 2);
    Tap(Key::T);
    // Asks for the hitch again right after T has released it, which must be refused.
    trailer->AttachTrailer(*car);
    const Vec3 parked = trailer->Object().Position();
    HoldFor(Key::W, 3);
    EXPECT_FALSE(trailer->attached);
    EXPECT_TRUE(trailer->legs->IsActive());
    // The trailer has to stay in place while the car drives away from it.
    EXPECT_TRUE(IsNear(trailer->Object().Position(), parked, 0.1f));
    EXPECT_GT(Distance(Position(), parked), 15.0f);
}

TEST_F(Trailer, StartsHitchedWhenItsJointIsConnectedAndIsFreedWhenTheCarGoes) {
    Start();
    const auto connect = [&](SceneObject& root) {
        // Set while the trailer is being spawned, so it finds the car on its joint from the start.
        root.Get<ConfigurableJoint>()->connectedBody = car->Rigid();
    };
    trailer = TrailerTemplate().Spawn({.worldPose = Pose{{0, 0, -5.1f}}}, connect)->Get<VKTA_TruckTrailer>();
    RunSteps(2);
    EXPECT_EQ(trailer->carController, car);
    car->Object().Destroy();
    RunSteps(3);
    EXPECT_TRUE(trailer->legs->IsActive());
    // With its car gone, the joint must no longer hold the trailer to anything.
    EXPECT_TRUE(trailer->joint->motions == JointMotions::All(JointMotion::Free));
}

}  // namespace
}  // namespace driftline
