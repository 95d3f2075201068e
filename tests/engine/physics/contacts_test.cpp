/*
 * Checks which contact and trigger events the physics world sends, to whom, how often and in what
 * order. Each test builds a scene, attaches Witness components that log what their object is told,
 * runs some steps and compares the logs with the expected text. The steps last 0.02 s, which the
 * expected numbers of stay events depend on. Several tests change the scene between or during
 * steps, to pin down which changes count as parting and which pass in silence.
 */
#include "engine/physics/physics_test.h"

namespace driftline {
namespace {

using Contacts = WorldTest;
using TriggerVolumes = WorldTest;

TEST_F(Contacts, TellBothSidesOfTheImpactFromTheirOwnSide) {
    Witness& wall = AddBlock("Wall", {0, 0, 3}, {9, 9, 1}).Object().Add<Witness>();
    SceneObject& car = SceneObject::Create("Car");
    // This box sits 1 m further back than the nose, so the nose alone meets the wall and must be
    // the collider that is reported.
    Collider& left = AddBoxCollider(car.AddChild("Left", Vec3::left), Vec3::one, {0, 0, -1});
    Collider& nose = AddBoxCollider(car.AddChild("Nose"), Vec3::one);
    RigidBody& body = car.Add<RigidBody>();
    body.mass = 100.0f;
    body.useGravity = false;
    body.frozenRotation = FrozenAxes::All();
    body.velocity = {0, 0, 11};
    Witness& driver = car.Add<Witness>();
    // A disabled component is still told about contacts, as the expectations on the driver show.
    driver.SetEnabled(false);
    const Witness& child = left.Object().Add<Witness>();
    RunSeconds(1);

    EXPECT_EQ(driver.events, Events{"begin Wall"});
    EXPECT_EQ(wall.events, Events{"begin Car"});
    // Contacts go to the object that holds the body, not to the child that holds a collider.
    EXPECT_TRUE(child.events.empty());
    EXPECT_TRUE(IsNear(driver.firstPoint.normal, Vec3::back));
    EXPECT_NEAR(driver.firstPoint.point.z, 2.5f, 0.15f);
    // Stopping 100 kg at 11 m/s takes an impulse of 1100. The car sees it pointing backwards and
    // the wall sees the same amount forwards, so each side gets the push that acted on itself.
    EXPECT_TRUE(IsNear(driver.firstCollision.impulse, {0, 0, -1100}, 20.0f));
    EXPECT_TRUE(IsNear(driver.firstCollision.relativeVelocity, {0, 0, -11}));
    EXPECT_TRUE(IsNear(wall.firstPoint.normal, Vec3::forward));
    EXPECT_TRUE(IsNear(wall.firstCollision.impulse, {0, 0, 1100}, 20.0f));
    EXPECT_EQ(wall.firstCollision.collider, &nose);
    EXPECT_EQ(wall.firstCollision.body, &body);
}

TEST_F(Contacts, StayThroughSleepAndEndOnlyByParting) {
    Collider& ground = AddGround();
    RigidBody& crate = AddCrate({0, 0.5f, 0});
    Witness& witness = crate.Object().Add<Witness>();
    RunSteps(200);
    EXPECT_TRUE(crate.IsSleeping());
    // The first step gives the begin event and each of the other 199 gives one stay, including
    // those during which the crate sleeps.
    EXPECT_EQ(witness.stays, 199);

    crate.velocity = {0, 3, 0};
    RunSeconds(1);
    ground.SetEnabled(false);
    RunSeconds(1);
    // Jumping at 3 m/s keeps the crate in the air for about 0.6 s, which gives an end and a new
    // begin. Disabling the ground afterwards adds no end event.
    EXPECT_EQ(witness.events, (Events{"begin Ground", "end Ground", "begin Ground"}));
}

TEST_F(Contacts, AHandlerMayTearDownWhatItIsToldAbout) {
    AddGround();
    AddBlock("Zone", {0, 0, 0}, {3, 3, 30}).SetTrigger(true);
    const std::function<void(SceneObject&)> reactions[] = {
        [](SceneObject& o) { o.Destroy(); }, [](SceneObject& o) { o.SetActive(false); },
        [](SceneObject& o) { o.Get<RigidBody>()->SetEnabled(false); },
        [](SceneObject& o) { o.Get<BoxCollider>()->SetSize(Vec3::one * 0.9f); },
        [](SceneObject& o) {
            o.SetParent(&AddCrate({9, 9, 9}).Object());
        }};
    int told = 0;
    // Each reaction is used twice: even crates stand inside the zone and odd ones outside it, at x
    // = 5. For example, crates 4 and 5 both use reaction 2.
    for (int i = 0; i < 2 * Count(reactions); ++i) {
        SceneObject& crate = AddCrate({i % 2 == 0 ? 0.0f : 5.0f, 0.5f, static_cast<float>(i)}).Object();
        crate.Add<Witness>().reaction = [&, i, first = true]() mutable {
            // The flag is cleared before the reaction runs, so later events of the same crate do
            // nothing and ten crates give a count of ten.
            if (std::exchange(first, false)) {
                ++told;
                reactions[i / 2](crate);
                // The result is ignored; the query has to work on a world that was changed while
                // its events are being delivered.
                Physics::OverlapSphere({}, 50);
            }
        };
    }
    RunSeconds(1);
    EXPECT_EQ(told, 10);
}

TEST_F(TriggerVolumes, TellTheCollidersAndTheirBodies) {
    AddGround();
    Collider& zone = AddBlock("Zone", {3, 0, 0}, {1, 9, 1});
    zone.SetTrigger(true);
    const Witness& atZone = zone.Object().Add<Witness>();
    RigidBody& car = AddFloatingCrate({0, 2, 5}, "Car");
    SceneObject& sensor = car.Object().AddChild("Sensor", {0, 0, -5});
    AddBoxCollider(sensor, {1, 1, 10}).SetTrigger(true);
    const Witness& atCar = car.Object().Add<Witness>();
    const Witness& atSensor = sensor.Add<Witness>();
    car.velocity = {5, 0, 0};
    RunSeconds(2);

    EXPECT_EQ(atZone.events, (Events{"enter Sensor", "exit Sensor"}));
    EXPECT_EQ(atSensor.events, (Events{"enter Zone", "exit Zone"}));
    EXPECT_EQ(atCar.events, atSensor.events);
    // The sensor overlaps the zone from x = 2 to x = 4, which takes 0.4 s at 5 m/s, or 20 steps.
    // The first gives the enter event and about 19 are left as stays.
    EXPECT_NEAR(atZone.stays, 19, 1);
    EXPECT_TRUE(IsNear(car.velocity, {5, 0, 0}));
}

TEST_F(TriggerVolumes, SendNoExitForWhatIsSwitchedOffAndEnterAgainWhenItIsBack) {
    SphereCollider& zone = AddSphereCollider(SceneObject::Create("Zone"), 3);
    zone.SetTrigger(true);
    const Witness& witness = zone.Object().Add<Witness>();
    SceneObject& crate = AddFloatingCrate({2, 0, 0}).Object();
    RunSteps(2);
    crate.SetActive(false);
    RunSteps(2);
    crate.SetActive(true);
    RunSteps(2);
    // Both sides are still active here, so shrinking the zone away from the crate does count as
    // leaving, unlike the deactivation above.
    zone.SetRadius(0);
    RunSteps(2);
    EXPECT_EQ(witness.events, (Events{"enter Crate", "enter Crate", "exit Crate"}));
}

TEST_F(TriggerVolumes, AShotMeetsWhatItPassesInOrderAndATeleportMeetsNothing) {
    AddBlock("Far", {0, 0, 6}, {5, 5, 0.05f});
    AddBlock("Near", {0, 0, 4}, {5, 5, 0.05f});
    SceneObject& shot = SceneObject::Create("Shot");
    AddSphereCollider(shot, 0.05f).SetTrigger(true);
    shot.Add<RigidBody>().isKinematic = true;
    SceneObject& car = AddFloatingCrate({2, 0, 0}).Object();
    AddSphereCollider(car, 0.6f).SetTrigger(true);
    const Witness& atShot = shot.Add<Witness>();
    const Witness& atCar = car.Add<Witness>();
    // Moving a kinematic body sweeps it along its path, while the same call on the dynamic car
    // below is a jump that reports nothing in between.
    shot.Move({0, 0, 10});
    car.Move({0, 0, 10});

    RunSteps(1);
    // Both walls lie on the path of this single step, yet only the first event is sent now. The
    // rest follow in order over the next steps.
    EXPECT_EQ(atShot.events, Events{"enter Near"});
    RunSteps(5);
    EXPECT_EQ(atShot.events, (Events{"enter Near", "exit Near", "enter Far", "exit Far"}));
    EXPECT_TRUE(atCar.events.empty());
}

}  // namespace
}  // namespace driftline
