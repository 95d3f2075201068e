/*
 * Plays the parts of the game in which the player leaves the car: getting out and in, walking,
 * traffic, touch controls and other players' characters. Most tests open the city through
 * StartCity(), press the same buttons and keys a player would, and measure where the car, the
 * walker and the camera end up. The online tests enter a room with a second player before they
 * open the city. The last two use the TamselCity sample, which has its own character controller
 * and joins a room by itself.
 */
#include <ranges>

#include "career/career_assets.h"
#include "career/saved_progress.h"
#include "content/people/walkers.h"
#include "engine/net/client/network_view.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "online/online_test.h"
#include "traffic/roadwise/vehicle_ai.h"
#include "vehicle/car_controller.h"
#include "vehicle/effects/lights.h"
#include "vehicle/scene_manager.h"
#include "vehicle/settings.h"
#include "world/on_foot/character_controll.h"
#include "world/on_foot/go_out_car.h"
#include "world/on_foot/touch_controls.h"
#include "world/tamsel_city/controller.h"

namespace driftline {
namespace {

using Update = net::Relayed<net::StateUpdate>;

class OnFootTest : public OnlineTest {
protected:
    void StartCity(bool online = false) {
        // The mode is saved before the scene opens, so that the scene finds it when it starts. The
        // second afterwards lets the car settle.
        saved::SetMultiplayer(online);
        Open("City");
        RunSeconds(1.0f);
    }

    void HoldFor(Key key, float seconds) {
        Feed(KeyEvent{key, true});
        RunSeconds(seconds);
        Feed(KeyEvent{key, false});
    }

    // Drags with the button held, so the total movement is pixels times frames. The last two
    // frames let the camera catch up.
    void Look(Vec2 pixels, int frames) {
        MoveMouse({700, 300});
        SetMouseDown(true);
        for (int frame = 0; frame < frames; ++frame) {
            MoveMouse(Input().Mouse().position + pixels);
        }
        SetMouseDown(false);
        RunFrames(2);
    }

    /// Leaves only the one that is farthest from a junction ahead.
    static RigidBody& LoneTrafficCarAtFullSpeed() {
        // Sorted by the waypoint each driver is heading for, the lowest comes first. The others
        // are destroyed so that no other car can be what makes this one stop.
        std::vector<Roadwise::VehicleAI*> drivers = FindComponents<Roadwise::VehicleAI>();
        std::ranges::sort(drivers, {}, [](const auto* driver) { return driver->currentTarget.waypoint; });
        for (const Roadwise::VehicleAI* other : drivers | std::views::drop(1)) {
            other->Object().Destroy();
        }
        RigidBody& body = *drivers.front()->Get<RigidBody>();
        body.velocity = body.Object().Forward() * 12.0f;
        return body;
    }

    static SceneObject& Car() { return VKTA_SceneManager::PlayerVehicle()->Object(); }
    // Finds the character by name, so a test must not call this after renaming it.
    static SceneObject& Walker() { return *FindObject("Player_idle"); }
    // In the car's own frame: a negative x is the left side and a positive one the right.
    static Vec3 WalkerFromCar() { return Car().PointToLocal(Walker().Position()); }
    static Vec3 View() { return Camera::Main()->Object().Forward(); }
};

TEST_F(OnFootTest, GetsOutBesideAWaitingCarAndGetsInOnlyAtIt) {
    StartCity();
    const Vec3 parked = Car().Position();
    Press("GetOut");
    EXPECT_NEAR(WalkerFromCar().x, -2.0f, 0.05f);
    EXPECT_TRUE(Camera::Main()->Object().IsWithin(Walker()));

    // Walking forward alone leaves the walker too far from the car. D then takes it up to the
    // car's side, where the button appears, and A takes it out of reach again.
    HoldFor(Key::W, 0.2f);
    EXPECT_FALSE(IsShown("CarEnter_Button"));
    HoldFor(Key::D, 1.0f);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown("CarEnter_Button"));
    HoldFor(Key::A, 0.3f);
    EXPECT_FALSE(IsShown("CarEnter_Button"));
    // The walker has just been pressed against the car for a while and must not have shifted it.
    EXPECT_TRUE(IsNear(Car().Position(), parked, 0.05f));

    HoldFor(Key::D, 1.0f);
    Press("CarEnter_Button");
    HoldFor(Key::W, 2.0f);
    EXPECT_GT(Distance(Car().Position(), parked), 5.0f);
    EXPECT_LT(Distance(Camera::Main()->Object().Position(), Car().Position()), 12.0f);

    // The handbrake stops the car first. The reset button then returns it to where it was parked
    // at the start.
    HoldFor(Key::Space, 3.0f);
    Press("SpawnButton");
    EXPECT_TRUE(IsNear(Car().Position().WithY(0), parked.WithY(0), 0.5f));
    Press("GetOut");
    EXPECT_FALSE(IsShown("CarEnter_Button"));
}

TEST_F(OnFootTest, ACarThatIsLeftAtSpeedRollsOnToAStopAndTakesNoCommandsMeanwhile) {
    StartCity();
    HoldFor(Key::W, 4.0f);
    const VKTA_CarController& car = *VKTA_SceneManager::PlayerVehicle();
    const float leftAt = car.physicalSpeed;
    ASSERT_GT(leftAt, 40.0f);
    Press("GetOut");
    RunSeconds(0.25f);
    // Getting out must not stop the car dead: a quarter of a second later it still has more than
    // 70 percent of its speed.
    EXPECT_GT(car.physicalSpeed, leftAt * 0.7f);

    // Q would switch on the left indicator if the car still listened to the keys.
    Tap(Key::Q);
    RunSeconds(5.0f);
    EXPECT_FALSE(car.Lights()->indicatorsLeft);
    EXPECT_NEAR(car.physicalSpeed, 0.0f, 0.5f);
    // The car is held by its handbrake and has no throttle, so it does not creep away once it has
    // stopped.
    EXPECT_EQ(car.handbrakeInput_V, 1.0f);
    EXPECT_EQ(car.throttleInput_P, 0.0f);
}

TEST_F(OnFootTest, GettingBackInAndTheResetButtonTurnAnOrbitedViewBackBehindTheCar) {
    StartCity();
    const auto orbit = [this] {
        // The event carries a movement of 300 pixels while the pointer's position stays the same.
        // The assertion makes sure that the view really has turned, as the checks below would
        // otherwise pass without any reset.
        Feed(MouseMoveEvent{Input().Mouse().position, {300, 0}});
        RunSeconds(0.5f);
        ASSERT_GT(Angle(View().WithY(0), Car().Forward()), 45.0f);
    };
    orbit();
    Press("GetOut");
    HoldFor(Key::D, 1.0f);
    RunSeconds(0.5f);
    Press("CarEnter_Button");
    RunSeconds(1.0f);
    EXPECT_LT(Angle(View().WithY(0), Car().Forward()), 3.0f);

    orbit();
    Press("SpawnButton");
    RunSeconds(1.0f);
    EXPECT_LT(Angle(View().WithY(0), Car().Forward()), 3.0f);
}

TEST_F(OnFootTest, TakesTheOtherDoorBesideAWallClimbsTheKerbAndStopsAtTheNextWall) {
    StartCity();
    // One wall stands where the walker would get out on the left. The other is on the right, and
    // its near face is at 4.25 m, as it is 0.5 m thick.
    for (const float side : {-2.0f, 4.5f}) {
        AddBoxCollider(SceneObject::Create("Wall", {Car().PointToWorld({side, 0, 0}), Car().Rotation()}),
                       {0.5f, 6, 20});
    }
    Press("GetOut");
    EXPECT_GT(WalkerFromCar().x, 1.0f);
    HoldFor(Key::D, 2.0f);
    // The walker's middle stops about 0.35 m short of that face. Its height shows that it got up
    // the kerb on the way and was not held there.
    EXPECT_NEAR(WalkerFromCar().x, 3.9f, 0.1f);
    EXPECT_GT(Walker().Position().y, 0.1f);
}

TEST_F(OnFootTest, TrafficStopsForThePlayersCarAndForTheWalkerAndThenDrivesOn) {
    for (const bool onFoot : {false, true}) {
        StartCity();
        if (onFoot) {
            Press("GetOut");
        }
        RigidBody& traffic = LoneTrafficCarAtFullSpeed();
        SceneObject& obstacle = onFoot ? Walker() : Car();
        const Pose aside = obstacle.WorldPose();
        // The obstacle goes 15 m ahead of the traffic car and slightly to the right of its middle,
        // but keeps its own height so that it neither drops nor sinks into the road.
        const Vec3 inLane = traffic.Object().PointToWorld({0.6f, 0, 15}).WithY(aside.position.y);
        obstacle.SetWorldPose({inLane, traffic.Object().Rotation() * Quat::Yaw(60)});
        RunSeconds(5.0f);
        // The car has to come down from 12 m/s over about 9 m, and the obstacle's unchanged place
        // shows that it was not pushed.
        EXPECT_LT(traffic.velocity.Length(), 0.1f) << onFoot;
        EXPECT_NEAR(Distance(traffic.Object().Position(), inLane), 6.0f, 2.5f) << onFoot;
        EXPECT_TRUE(IsNear(obstacle.Position(), inLane, 0.2f)) << onFoot;

        obstacle.SetWorldPose(aside);
        RunSeconds(1.0f);
        EXPECT_GT(traffic.velocity.Length(), 1.0f) << onFoot;
    }
}

TEST_F(OnFootTest, WhatIsMissingByNameIsSkippedUntilItIsThere) {
    StartCity();
    Press("GetOut");
    SceneObject& stick = *FindObject("Joystick");
    stick.SetActive(false);
    // The new component starts while the stick is inactive and cannot be found by name. It has to
    // get through those frames and pick the stick up once it is back.
    Walker().Get<MobileInput>()->Destroy();
    Walker().Add<MobileInput>();
    RunFrames(3);
    stick.SetActive(true);
    const Vec3 start = Walker().Position();
    HoldFor(Key::W, 0.5f);
    EXPECT_GT(Distance(Walker().Position(), start), 1.0f);

    // With this name gone, the door cannot find anybody to put on the street. It must then leave
    // the controls as they are, or the player would be stuck in the car without them.
    Walker().SetName("Stranger");
    const auto& door =
        SceneObject::Create("Door").Add<GoOutCar>([&](GoOutCar& added) { added.MobileControll = stick; });
    RunFrames();
    door.OneClick();
    EXPECT_TRUE(stick.IsActive()) << "with nobody to get out, the driving controls stay";
}

TEST_F(OnFootTest, TheStickAndTheRunButtonShowOnlyWithTouchControls) {
    StartCity();
    Press("GetOut");
    const Vec3 start = Walker().Position();
    HoldFor(Key::W, 0.5f);
    EXPECT_GT(Distance(Walker().Position(), start), 1.0f) << "the keys walk without the stick in sight";
    const auto showsOnlyWithTouch = [this](std::initializer_list<std::string_view> controls) {
        for (const bool touch : {false, true}) {
            VKTA_Settings::Instance().mobileControllerEnabled = touch;
            RunFrames();
            for (const std::string_view control : controls) {
                EXPECT_EQ(FindControl(control).has_value(), touch) << control;
            }
        }
    };
    showsOnlyWithTouch({"Joystick", "Run"});

    // The helper ends with touch switched on, so it is turned off again before the next scene
    // opens.
    VKTA_Settings::Instance().mobileControllerEnabled = false;
    Open("TamselCity");
    RunSeconds(0.5f);
    showsOnlyWithTouch({"Joystick"});
}

TEST_F(OnFootTest, TheStickIsAtMostOneLongAndLookingStopsAtItsLimit) {
    VKTA_Settings::Instance().mobileControllerEnabled = true;
    StartCity();
    Press("GetOut");
    const JoyStick& stick = *FindComponent<JoyStick>();
    MoveMouse(FindControl("Joystick")->centre);
    SetMouseDown(true);
    // Pressing the exact middle is no deflection, even though the stick is being touched.
    EXPECT_TRUE(IsNear(stick.InputDirection, Vec3::zero));
    MoveMouse(Input().Mouse().position + Vec2{300, 400});
    // The offset of 300 by 400 pixels is 500 long, and scaled down to a length of 1 it becomes 0.6
    // by 0.8.
    EXPECT_TRUE(IsNear(stick.InputDirection, {0.6f, 0.8f, 0}));
    SetMouseDown(false);
    EXPECT_EQ(stick.InputDirection, Vec3::zero);

    const Vec3 before = Walker().Forward();
    Look({15, 12}, 30);
    // The drag is 450 pixels to the side, which at 0.2 degrees a pixel turns the walker by 90. The
    // 360 pixels upwards would make 72 degrees at that rate, but the view stops at 45. The pitch
    // belongs to the camera alone, so it is measured against the walker's forward.
    EXPECT_NEAR(SignedAngle(before, Walker().Forward(), Vec3::up), 90.0f, 0.5f);
    EXPECT_NEAR(Angle(View(), Walker().Forward()), 45.0f, 0.1f);
}

TEST_F(OnFootTest, OnlineEachWalksTheirOwnCharacterAndIsSeenOnlyOnFoot) {
    RemotePlayer other(ServerAddress());
    other.Enter("Room");
    EnterRoom();
    // The other character is there before the city opens. It stays hidden, since its player has
    // not sent a state on foot yet.
    const int theirs = other.Spawn(walkerPath);
    StartCity(true);
    const SceneObject& copy = *FindObject("Walker(Clone)");
    EXPECT_FALSE(copy.FindChild("Figure")->IsActive());
    EXPECT_FALSE(Camera::Main()->Object().IsWithin(copy));

    Press("GetOut");
    other.Stream(theirs, {Vec3{3, 0, 4}, Quat{}});
    HoldFor(Key::W, 0.5f);
    EXPECT_TRUE(copy.FindChild("Figure")->IsActive());
    EXPECT_EQ(copy.Position(), (Vec3{3, 0, 4}));

    // The walker now stands still, so the last update sent has to match its position.
    RunSeconds(0.2f);
    std::vector<Update> updates = other.Take<Update>();
    // Keeps the updates that hold two values, as the walker's do, and drops those of other objects
    // such as the car.
    std::erase_if(updates, [](const Update& update) { return update.message.values.size() != 2; });
    EXPECT_TRUE(IsNear(std::get<Vec3>(updates.back().message.values[0]), Walker().Position()));
}

TEST_F(OnFootTest, OnlineTheResetButtonMovesThePlayersOwnCarAndNotAnotherOfItsModel) {
    RemotePlayer other(ServerAddress());
    other.Enter("Room");
    EnterRoom();
    const int theirs = other.Spawn(std::string(ZK_PlayerCars::templateFolder) + "Target", {{6.5f, 0.5f, 40}});
    StartCity(true);
    const SceneObject& copy = NetworkView::Find(theirs)->Object();
    // Both cars must share a name, or the test would not notice a reset that finds the car by name
    // and takes the wrong one.
    ASSERT_EQ(copy.Name(), Car().Name());

    Press("SpawnButton");
    EXPECT_LT(Distance(Car().Position(), FindObject("SpawnPoint_4")->Position()), 1.0f);
    EXPECT_NEAR(copy.Position().z, 40, 0.5f);
}

TEST_F(OnFootTest, AWalkerWhoRunsIntoTheSamplesParkedCarLeavesItStanding) {
    Open("TamselCity");
    RunSeconds(0.5f);
    SceneObject& runner = FindComponent<TamselCity::Controller>()->Object();
    const SceneObject& car = *FindObject("ParkedCar");
    struct Approach {
        std::string_view name;
        Vec3 from;  ///< In the car's frame, but for the height above the road.
    };
    for (const auto& [name, from] :
         {Approach{"from the pavement", {2.5f, 0.15f, 0.5f}}, Approach{"from behind", {0.3f, 0.05f, -3.5f}},
          Approach{"from ahead", {-0.3f, 0.05f, 3.5f}}}) {
        SCOPED_TRACE(name);
        // Taken anew for each approach, so a small shift from one run is not counted against the
        // next.
        const Pose parked = car.WorldPose();
        // The height is measured from the road and not from the car's origin, hence it replaces
        // the converted one.
        const Vec3 start = car.PointToWorld(from).WithY(from.y);
        runner.SetPosition(start);
        // Without this the runner would carry the speed of the previous approach into the new one.
        runner.Get<RigidBody>()->velocity = {};
        auto& controller = *runner.Get<TamselCity::Controller>();
        // Turns the runner's view towards the car, so that pushing the stick forward runs straight
        // at it.
        controller.InputRotationX = SignedAngle(Vec3::forward, (car.Position() - start).WithY(0), Vec3::up);
        FindComponent<JoyStick>()->Deflect({0, 1});
        float nearest = infinity;
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames();
            nearest = std::min(nearest, Distance(runner.Position().WithY(0), car.Position().WithY(0)));
        }
        FindComponent<JoyStick>()->Deflect({});
        RunSeconds(0.5f);
        // A car that was not reached would trivially stay in place, so the closest approach is
        // checked as well.
        EXPECT_LT(nearest, 2.5f) << "the runner never reached the car";
        EXPECT_LT(Distance(car.Position(), parked.position), 0.05f);
        EXPECT_LT(Angle(car.Forward(), parked.rotation * Vec3::forward), 1.0f);
    }
}

TEST_F(OnFootTest, TheSampleCharacterRunsWhereTheCameraLooksAndACopyRunsOnBetweenPackets) {
    Open("TamselCity");
    RunSeconds(0.5f);
    ASSERT_TRUE(Network::InRoom());
    const SceneObject& runner = FindComponent<TamselCity::Controller>()->Object();
    const Vec3 facing = View();
    Look({-10, 0}, 12);
    EXPECT_GT(Angle(View(), facing), 15.0f);

    const Vec3 start = runner.Position();
    // The key and the stick are held together, and the runner still covers 2 m in 0.2 s, in the
    // direction of the view after the drag.
    Feed(KeyEvent{Key::W, true});
    FindComponent<JoyStick>()->Deflect({0, 1});
    RunSeconds(0.2f);
    const Vec3 way = (runner.Position() - start).WithY(0);
    EXPECT_LT(Angle(way, View().WithY(0)), 1.0f);
    EXPECT_NEAR(way.Length(), 2.0f, 0.3f);

    RemotePlayer other(ServerAddress());
    // The scene has already put this client in the room, so the newcomer is number 2.
    ASSERT_EQ(other.Enter("TamselCity"), 2);
    const Vec3 road = FindObject("ParkedCar")->PointToWorld({0, 0, 5}).WithY(0.05f);
    const int theirs = other.Spawn(runnerPath);
    // A single packet is sent. During the next 0.4 s the copy must carry on by itself, 2 m along
    // +z from the place in the packet, while it faces +x.
    other.Stream(theirs, {0.0f, 0.5f, 1.0f, 0.0f, road, Quat{}});
    RunSeconds(0.4f);
    const SceneObject& copy = NetworkView::Find(theirs)->Object();
    EXPECT_TRUE(IsNear(copy.Position(), road + Vec3::forward * 2.0f, 0.3f));
    EXPECT_TRUE(IsNear(copy.Forward(), Vec3::right));
}

}  // namespace
}  // namespace driftline
