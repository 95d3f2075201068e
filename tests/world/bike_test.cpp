/*
 * Rides the park bike over a flat floor and checks its gears, steering, boost, dust and crashes.
 * Start() builds a fresh world with one bike in it, and the tests then write straight to the
 * controller's input fields, such as accelFwd, accelBack and steerAmount, and step the simulation.
 * Those fields keep their values between steps, so each phase of a ride has to clear what the
 * previous one set. The keyboard is used just for the axis and for the manual gears.
 */
#include <fmt/core.h>

#include "content/bikes/park_bike.h"
#include "content/places/outdoors.h"
#include "engine/audio/audio_source.h"
#include "engine/input/named_axes.h"
#include "engine/physics/physics_wheel.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"
#include "support/ui_test.h"
#include "world/bike/bike_controll.h"
#include "world/bike/inverted_axis.h"

namespace driftline {
namespace {

class Bike : public UiTest {
protected:
    // The floor is 2 m thick and its centre lies 1 m down, so its top is at height 0. Its tag
    // tells the bike what it is riding on. The configure callback runs during the spawn, after
    // touch mode is set, so it can choose another control mode. The last half second lets the bike
    // settle on its wheels.
    void Start(const std::function<void(BikeControll&)>& configure = {},
               std::string_view ground = bike_grounds::street, float heading = 0.0f) {
        Restart();
        SceneObject& floor = SceneObject::Create("Ground");
        floor.SetTag(ground);
        AddBoxCollider(floor, {4000, 2, 4000}, Vec3::down);
        ParkBikeTemplate().Spawn({.worldPose = Pose{{}, Quat::Yaw(heading)}}, [&](SceneObject& root) {
            bike = root.Get<BikeControll>();
            bike->controlMode = BikeControll::ControlModee::touch;
            if (configure) {
                configure(*bike);
            }
        });
        RunSeconds(0.5f);
    }

    // The throttle stays fully open afterwards, so a test that wants to coast must set accelFwd
    // back to 0. The speed is in the controller's own unit, not in metres a second.
    void AccelerateTo(float speed) {
        bike->accelFwd = 1.0f;
        ASSERT_TRUE(RunUntil([&] { return bike->speed >= speed; }, 30.0f));
    }

    // Signed, in metres a second along the bike's own nose, so it goes negative in reverse.
    float Forward() const { return bike->myRigidbody->LocalVelocity().z; }
    bool RearThrowsDust() const { return bike->Particle[1]->Get<ParticleEmitter>()->emitting; }

    Ref<BikeControll> bike;
};

TEST_F(Bike, ItShiftsUpToItsSpeedLimitThenBrakesShiftsDownAndReverses) {
    Start([](BikeControll& added) { added.bikeSetting.LimitForwardSpeed = 80.0f; });
    AccelerateTo(79);
    // Reaching 79 is not enough to judge the limit. Five more seconds at full throttle show that
    // the speed holds at 80 and that the bike has got into top gear.
    RunSeconds(5.0f);
    EXPECT_EQ(bike->currentGear, 5);
    EXPECT_NEAR(bike->speed, 80, 1);
    EXPECT_LT(bike->bikeLights.brakeLights.front()->intensity, 0.1f);
    EXPECT_GT(bike->bikeSounds.HighEngine->volume, 0.9f);

    // Pulling back is a negative value. The same input first brakes, with the light on, and then
    // reverses once the bike has stopped, in gear 0.
    bike->accelFwd = 0.0f;
    bike->accelBack = -1.0f;
    RunSeconds(1.0f);
    EXPECT_GT(bike->bikeLights.brakeLights.front()->intensity, 7.0f);
    EXPECT_GT(bike->bikeSounds.LowEngine->volume, 0.9f);
    EXPECT_TRUE(RunUntil([&] { return Forward() < -1.0f; }, 8.0f));
    EXPECT_EQ(bike->currentGear, 0);

    // accelBack is still at -1 here, so this also checks that the throttle wins when both are
    // held.
    bike->accelFwd = 1.0f;
    EXPECT_TRUE(RunUntil([&] { return Forward() > 3.0f; }, 4.0f));
}

TEST_F(Bike, TheKeyboardsVerticalAxisIsInvertedUnlessTheSceneTurnsItRound) {
    Start([](BikeControll& added) { added.controlMode = BikeControll::ControlModee::simple; });
    // Holds W for half a second and returns the acceleration the bike makes of the axis, which is
    // the axis negated. The axis is read before the key is released.
    const auto accelWithW = [&] {
        Feed(KeyEvent{Key::W, true});
        RunSeconds(0.5f);
        const float axis = Axes().Value("Vertical");
        Feed(KeyEvent{Key::W, false});
        return -axis;
    };
    // W puts the axis at 1, which becomes -1, so the bike goes backwards.
    EXPECT_EQ(accelWithW(), -1.0f);
    EXPECT_LT(Forward(), 0.0f);

    auto& inverted = bike->Object().Add<InvertedAxis>();
    // The first press has to undo the backward roll from before, and the second builds up the
    // forward speed.
    accelWithW();
    accelWithW();
    EXPECT_GT(Forward(), 1.0f);
    inverted.SetEnabled(false);
    EXPECT_EQ(accelWithW(), -1.0f);
}

TEST_F(Bike, ManualGearsRunFromReverseThroughNeutralToTop) {
    Start([](BikeControll& added) { added.bikeSetting.automaticGear = false; });
    bike->accelFwd = 1.0f;
    RunSeconds(1.0f);
    EXPECT_LT(bike->speed, 0.5f) << "it starts in neutral";
    bike->accelFwd = 0.0f;

    const auto gearsAfter = [&](Key key, int presses) {
        std::string gears;
        for (int i = 0; i < presses; ++i) {
            Tap(key);
            // Neutral is a flag of its own and not a value of currentGear, so it is asked first.
            // Otherwise gear 0 reads as R and gears 1 to 5 as their numbers.
            gears += bike->NeutralGear ? 'N' : "R12345"[bike->currentGear];
        }
        return gears;
    };
    // From neutral, one press down gives reverse and a second changes nothing. Seven presses up
    // then pass through neutral to fifth, where the last one has no effect either.
    EXPECT_EQ(gearsAfter(Key::PageDown, 2), "RR");
    EXPECT_EQ(gearsAfter(Key::PageUp, 7), "N123455");
    EXPECT_EQ(gearsAfter(Key::PageDown, 6), "4321NR");
}

TEST_F(Bike, SteeringTurnsAndLeansItThatWayAndShrinksWithSpeed) {
    Start([](BikeControll& added) { added.bikeSetting.maxSteerAngle = 30.0f; });
    AccelerateTo(55);
    bike->steerAmount = 0.5f;
    AccelerateTo(60);
    // Half of the 30 degree limit would be 15 degrees at low speed. At 60 just half of that is
    // left, which makes 7.5.
    EXPECT_NEAR(bike->wheels.front().collider->steerAngle, 7.5f, 0.2f);
    EXPECT_GT(bike->Object().Position().x, 0.5f);
    // The lean belongs to MainBody, which must tip at least 11 degrees or so to the right, while
    // the root object that carries the physics stays upright.
    EXPECT_GT(Dot(bike->bikeSetting.MainBody->Up(), bike->Object().Right()), 0.2f);
    EXPECT_GT(bike->Object().Up().y, 0.99f);
}

TEST_F(Bike, TheBoostLiftsTheFrontDrainsInFiveSecondsAndRefillsAtRest) {
    Start();
    AccelerateTo(6);
    RunSeconds(2.5f);
    // Half the charge is gone after 2.5 seconds, so it drains by about 20 a second from 100. After
    // 5.1 seconds it is empty and the torque falls back to bikePower.
    EXPECT_NEAR(bike->powerShift, 50, 3);
    EXPECT_EQ(bike->curTorque, bike->bikeSetting.shiftPower);
    EXPECT_GT(bike->wheels.front().wheel->Position().y, bike->wheels.back().wheel->Position().y + 0.1f);
    RunSeconds(2.6f);
    EXPECT_EQ(bike->curTorque, bike->bikeSetting.bikePower);

    bike->accelFwd = 0.0f;
    ASSERT_TRUE(RunUntil([&] { return !bike->shifting; }, 20.0f));
    RunSeconds(3.0f);
    // Three seconds bring back 30, so it refills at 10 a second, half as fast as it drains.
    EXPECT_NEAR(bike->powerShift, 30, 1);
    EXPECT_EQ(bike->Wheelie, 0.0f);
    // The floor's top is at 0, so a front wheel that is back on the ground has its centre one
    // radius up.
    EXPECT_NEAR(bike->wheels.front().wheel->Position().y, bike->bikeWheels.setting.Radius, 0.02f);
}

TEST_F(Bike, LooseGroundIsStirredUpByRollingAndAStreetOnlyBySkidding) {
    Start({}, bike_grounds::sand);
    AccelerateTo(20);
    EXPECT_TRUE(RearThrowsDust());

    Start();
    AccelerateTo(20);
    EXPECT_FALSE(RearThrowsDust());
    // Rolling alone has just been shown to raise nothing here, so the dust after two steps comes
    // from the locked wheel.
    bike->brake = true;
    RunSteps(2);
    EXPECT_TRUE(RearThrowsDust());
    EXPECT_EQ(bike->Particle[1]->Get<AudioSource>()->clip, bike->bikeSetting.hitGround.front().brakeSound);
}

TEST_F(Bike, AZeroSlipOrSpeedNeverReachesThePhysicsAsInfinity) {
    Start();
    bike->slip = 0.0f;
    bike->shifting = true;
    bike->speed = 0.0f;
    bike->brake = true;
    // This is not 0, so a plain check for zero lets it through, yet dividing anything above about
    // 3.4 by it overflows a float.
    bike->accelFwd = 1e-38f;
    RunFrames(3);
    EXPECT_LT(bike->wheels.back().collider->forwardFriction.stiffness, 1000.0f);
    EXPECT_TRUE(std::isfinite(bike->Wheelie));
    EXPECT_TRUE(IsFinite(bike->Object().Position()));
}

TEST_F(Bike, ACrashedBikeFallsOver) {
    Start();
    AccelerateTo(20);
    bike->crash = true;
    RunSteps(2);
    // VelocityChange ignores the mass, so this adds a roll of 3 radians a second whatever the bike
    // weighs. An Up().y below 0.5 means that it has tipped by more than 60 degrees.
    bike->myRigidbody->AddRelativeTorque(Vec3::forward * 3.0f, ForceMode::VelocityChange);
    EXPECT_TRUE(RunUntil([&] { return bike->Object().Up().y < 0.5f; }, 3.0f));
    EXPECT_EQ(bike->Wheelie, 0.0f);
}

TEST_F(Bike, AHardHitThrowsItDownAndTheRiderGetsGoingAgainFromBesideTheWall) {
    Vec3 ahead;
    Vec3 wallFace;
    // Each ride starts in a new world and gets its wall 6 m ahead once the speed is reached. The
    // wall's centre lies half its thickness behind the face, and the collider is raised by half
    // its height so that it stands on the floor. The direction and the face are kept outside the
    // lambda, because the bike's own heading is no longer a measure after a crash.
    const auto rideAtWall = [&](float speed) {
        Start();
        AccelerateTo(speed);
        ahead = bike->Object().Forward().WithY(0).Normalized();
        wallFace = bike->Object().Position() + ahead * 6.0f;
        AddBoxCollider(SceneObject::Create("Wall", {wallFace + ahead * 0.5f, Quat::Look(ahead)}), {30, 3, 1},
                       Vec3::up * 1.5f);
    };
    rideAtWall(15);
    bike->accelFwd = 0.0f;
    RunSeconds(3.0f);
    EXPECT_FALSE(bike->crash) << "a bump at a walking pace";
    // Without this check a bike that stopped short of the wall would pass as one that survived the
    // bump.
    EXPECT_LT(Dot(wallFace - bike->Object().Position(), ahead), 1.5f) << "it never reached the wall";

    rideAtWall(90);
    ASSERT_TRUE(RunUntil([&] { return bike->crash; }, 2.0f)) << "the hit left it on its wheels";
    EXPECT_TRUE(RunUntil([&] { return bike->Object().Up().y < 0.5f; }, 3.0f)) << "it never fell";

    ASSERT_TRUE(RunUntil([&] { return !bike->crash; }, 10.0f)) << "it never stood up again";
    EXPECT_GT(bike->Object().Up().y, 0.95f);
    // The throttle has been open since the run-up. It is closed here so that the bike can back
    // away, by more than 3 m from the face.
    bike->accelFwd = 0.0f;
    bike->accelBack = -1.0f;
    RunSeconds(2.0f);
    EXPECT_GT(Dot(wallFace - bike->Object().Position(), ahead), 3.0f) << "still pinned at the wall";
    bike->accelBack = 0.0f;
    bike->accelFwd = 1.0f;
    bike->steerAmount = 1.0f;
    const Vec3 turnedFrom = bike->Object().Forward();
    RunSeconds(1.5f);
    EXPECT_GT(Angle(bike->Object().Forward().WithY(0), turnedFrom.WithY(0)), 30.0f) << "it does not steer";
    EXPECT_GT(bike->Object().Up().y, 0.9f);
    EXPECT_FALSE(bike->crash);
}

TEST_F(Bike, AHitOfEightMetresASecondOrMoreIntoTheFenceThrowsItDownAndASofterOneLeavesItUp) {
    const struct {
        float metresASecond;
        float offSquare;  ///< Degrees between the ride and the fence's normal.
        bool falls;
    } rides[] = {
        {9.0f, 0.0f, true},  {12.5f, 0.0f, true},   {14.0f, 0.0f, true},
        {16.4f, 0.0f, true}, {14.0f, 50.0f, true},   // 9 m/s of it into the fence.
        {5.0f, 0.0f, false}, {16.4f, 75.0f, false},  // A touch, and a brush at 4.2 m/s into it.
    };
    for (const auto& ride : rides) {
        SCOPED_TRACE(fmt::format("{} m/s at {} degrees off square", ride.metresASecond, ride.offSquare));
        // Held there by its limit, so that it hits at that speed.
        const float speed = ride.metresASecond * BikeControll::speedPerMetrePerSecond;
        Start([&](BikeControll& added) { added.bikeSetting.LimitForwardSpeed = speed; }, bike_grounds::street,
              ride.offSquare);
        // Stopping half a unit short avoids waiting for a limit that the speed may only approach.
        // The second after it closes the gap.
        AccelerateTo(speed - 0.5f);
        RunSeconds(1.0f);
        const Vec3 at = bike->Object().Position();
        constexpr float ahead = 4.0f;
        // The fence's near side is put 4 m ahead along z, whatever the bike's heading. The other
        // sides are 80 m away, far out of reach: at 75 degrees off square the bike covers about 13
        // m sideways before it touches the front.
        AddFenceAround(Rect{{at.x - 80.0f, at.z - 80.0f}, {160.0f, 80.0f + ahead}});
        const float fenceFace = at.z + ahead - 0.5f;

        // The highest speed is kept because the hit itself takes speed away, and the smallest gap
        // proves that there was a hit. The result of the wait is dropped, since the soft rides are
        // meant to run out the time without a crash.
        float hitSpeed = 0.0f;
        float closest = ahead;
        (void)RunUntil(
            [&] {
                hitSpeed = std::max(hitSpeed, bike->myRigidbody->velocity.Length());
                closest = std::min(closest, fenceFace - bike->Object().Position().z);
                return bike->crash;
            },
            1.5f);
        EXPECT_NEAR(hitSpeed, ride.metresASecond, 0.6f);
        EXPECT_LT(closest, 2.0f) << "it never reached the fence";
        // For a ride that should stay up, this waits the full 2 seconds and expects the wait to
        // fail.
        EXPECT_EQ(RunUntil([&] { return bike->Object().Up().y < 0.5f; }, 2.0f), ride.falls);
        EXPECT_EQ(bike->crash, ride.falls);
    }
}

}  // namespace
}  // namespace driftline
