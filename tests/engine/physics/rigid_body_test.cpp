/*
 * Covers how rigid bodies move, collide, rest and wake, with expected values worked out by hand
 * from mass, gravity and a step of 0.02 s. Tests with several cases call Restart at the start of
 * each one, so that nothing is left over from the case before. Those about single forces use a
 * floating crate, whose velocity then comes from the test alone, and the others drop bodies onto a
 * surface or drive them into a wall. Many change a body after it has settled, because a sleeping
 * body has to notice such changes.
 */
#include "engine/physics/physics_test.h"
#include "engine/scene/template.h"

namespace driftline {
namespace {

using Body = WorldTest;

TEST_F(Body, EachForceModeActsForOneStep) {
    struct Case {
        ForceMode mode;
        float speed, spin;
    };
    // A cube of 6 kg and 1 m has an inertia of 1.
    const Case cases[] = {{ForceMode::Force, 0.01f, 0.06f},
                          {ForceMode::Acceleration, 0.06f, 0.06f},
                          {ForceMode::Impulse, 0.5f, 3.0f},
                          {ForceMode::VelocityChange, 3.0f, 3.0f}};
    for (const Case& c : cases) {
        Restart();
        RigidBody& crate = AddFloatingCrate({});
        crate.mass = 6.0f;
        // The quarter turn makes local z point along world x, so both forces add up to 3 along x
        // and the torque of 3 acts about x as well.
        crate.Object().SetRotation(Quat::Yaw(90));
        crate.AddForce({1, 0, 0}, c.mode);
        crate.AddRelativeForce({0, 0, 2}, c.mode);
        crate.AddRelativeTorque({0, 0, 3}, c.mode);
        // A force is spent in the first step: 3 N on 6 kg for 0.02 s gives 0.01 m/s. If it lasted
        // for all three steps, the result would be 0.03.
        RunSteps(3);
        EXPECT_TRUE(IsNear(crate.velocity, {c.speed, 0, 0}));
        EXPECT_TRUE(IsNear(crate.angularVelocity, {c.spin, 0, 0}));
    }
}

TEST_F(Body, TurnsAboutItsCenterOfMassUnlessThatAxisIsFrozen) {
    RigidBody& crate = AddFloatingCrate({});
    crate.mass = 6.0f;
    crate.SetCenterOfMass({0, -1, 0});
    crate.frozenRotation.z = true;
    crate.frozenPosition = FrozenAxes::All();
    // The push acts 1 m above the centre of mass, which gives a turning impulse of (2, 0, -2). The
    // frozen z axis drops the last part, and an inertia of 1 leaves a spin of 2 about x.
    crate.AddForceAtPosition({2, 0, 2}, {}, ForceMode::Impulse);
    RunSteps(20);
    EXPECT_TRUE(IsNear(crate.angularVelocity, {2, 0, 0}));
    EXPECT_TRUE(IsNear(crate.WorldCenterOfMass(), {0, -1, 0}));
}

TEST_F(Body, DragScalesTheVelocityAndNonsenseIsDropped) {
    RigidBody& crate = AddFloatingCrate({});
    crate.drag = 5.0f;
    crate.velocity = {10, 0, 0};
    // The invalid force and the infinite position below must both be ignored; either one taken in
    // would spoil the results.
    crate.AddForce({NAN, 0, 0});
    crate.Object().SetPosition({infinity, 0, 0});
    RunSteps(2);
    // Each step multiplies the velocity by 1 - 5 * 0.02 = 0.9, so 10 becomes 9 and then 8.1. The
    // position uses the reduced speeds: (9 + 8.1) * 0.02 = 0.342.
    EXPECT_TRUE(IsNear(crate.velocity, {8.1f, 0, 0}));
    EXPECT_TRUE(IsNear(crate.Object().Position(), {0.342f, 0, 0}));
}

TEST_F(Body, KeepsWhatItIsGivenBeforeItIsEnabled) {
    struct Thrower : Component {
        // The thrower is added before the body in the template, so this works only if creation
        // callbacks wait until all components of the copy exist.
        void OnCreate() override {
            Get<RigidBody>()->velocity = {1, 0, 0};
            Get<RigidBody>()->AddForceAtPosition({0, 0, 2}, Object().Position(), ForceMode::Impulse);
        }
    };
    const Template ball("Ball", [](SceneObject& root) {
        root.Add<Thrower>();
        root.Add<SphereCollider>();
        root.Add<RigidBody>().useGravity = false;
    });
    const SceneObject* copy = ball.Spawn({5, 5, 5}, {});
    RunSteps(1);
    // The velocity set early is kept, and the impulse of 2 on 1 kg adds 2 m/s along z. It acts at
    // the centre, so none of it goes into spin.
    EXPECT_TRUE(IsNear(copy->Get<RigidBody>()->velocity, {1, 0, 2}));
}

TEST_F(Body, EveryShapeComesToRestOnEveryGround) {
    const std::function<void()> grounds[] = {[] { AddGround(); }, [] { AddTerrain(0.0f); },
                                             [] {
                                                 AddMeshCollider(SceneObject::Create("Slab", {{0, -0.5f, 0}}),
                                                                 CubeMesh())
                                                     .Object()
                                                     .SetLocalScale({30, 1, 30});
                                             }};
    const std::function<void(SceneObject&)> shapes[] = {
        [](SceneObject& o) { o.Add<BoxCollider>(); }, [](SceneObject& o) { o.Add<SphereCollider>(); },
        [](SceneObject& o) { o.Add<CapsuleCollider>().SetDirection(Axis::Z); },
        [](SceneObject& o) { AddMeshCollider(o, CubeMesh()); }};
    for (int g = 0; g < Count(grounds); ++g) {
        for (int s = 0; s < Count(shapes); ++s) {
            SCOPED_TRACE(testing::Message() << "ground " << g << ", shape " << s);
            Restart();
            grounds[g]();
            SceneObject& object = SceneObject::Create("Thing", {{3.3f, 2, 0.4f}});
            shapes[s](object.AddChild("Shape"));
            // The scale is set on the parent after the child has its collider, so the shape has to
            // pick it up. It doubles the half height from 0.5 to 1, which is the height at which
            // every shape must rest.
            object.SetLocalScale(Vec3::one * 2.0f);
            RigidBody& body = object.Add<RigidBody>();
            body.angularDrag = 3.0f;  // Nothing else stops a ball.
            RunSeconds(5);
            EXPECT_NEAR(object.Position().y, 1.0f, 0.02f);
            EXPECT_TRUE(IsNear(object.Position(), {3.3f, 1, 0.4f}, 0.4f));
            EXPECT_TRUE(body.IsSleeping());
        }
    }
}

TEST_F(Body, MaterialsSetFrictionAndBounce) {
    AddGround();
    RigidBody& plain = AddCrate({0, 0.5f, 0});
    RigidBody& icy = AddCrate({5, 0.5f, 0});
    RigidBody& rubber =
        AddSphereCollider(SceneObject::Create("Ball", {{10, 3.5f, 0}}), 0.5f).Object().Add<RigidBody>();
    // Combining by minimum makes the contact frictionless whatever the ground's own friction is.
    // The ball below uses maximum in the same way, so that its 0.8 prevails.
    icy.Get<Collider>()->material = std::make_shared<PhysicsMaterial>(
        PhysicsMaterial{.friction = 0.0f, .frictionCombine = Combine::Minimum});
    rubber.Get<Collider>()->material = std::make_shared<PhysicsMaterial>(
        PhysicsMaterial{.bounciness = 0.8f, .bounceCombine = Combine::Maximum});
    plain.velocity = icy.velocity = {0, 0, 5};
    ASSERT_TRUE(RunUntil([&] { return rubber.velocity.y > 0.0f; }, 2));
    // The ball's underside starts 3 m up, so it lands at about 7.7 m/s and leaves at 0.8 of that.
    EXPECT_NEAR(rubber.velocity.y, 0.8f * std::sqrt(2 * 9.81f * 3), 0.4f);
    RunSeconds(1);
    // This is the stopping distance v² / (2 * friction * g), about 2.1 m from 5 m/s with a
    // friction of 0.6. The crate needs about 0.85 s for it, so it has stopped by now.
    EXPECT_NEAR(plain.Position().z, 25 / (2 * 0.6f * 9.81f), 0.15f);
    EXPECT_NEAR(icy.velocity.z, 5.0f, 0.01f);
}

TEST_F(Body, SleepsUntilItIsDisturbed) {
    const std::function<void(RigidBody&, Collider&)> disturbances[] = {
        [](RigidBody& crate, Collider&) {
            crate.AddForce({0, 0, 1});
        },
        [](RigidBody& crate, Collider&) {
            crate.velocity = {0, 0, 1};
        },
        [](RigidBody& crate, Collider&) {
            crate.Object().Move({0, 0, 3});
        },
        [](RigidBody&, Collider& shelf) { shelf.SetEnabled(false); },
        [](RigidBody&, Collider& shelf) {
            shelf.Object().Move({9, 0, 0});
        },
        [](RigidBody&, Collider&) {
            AddCrate({0, 1.2f, 0});
        }};
    for (const auto& disturb : disturbances) {
        Restart();
        // The shelf supports only the outer 0.1 m of the crate, which would tip over if it were
        // awake. Sleep alone holds it, so even a slight disturbance that wakes it ends in a fall.
        Collider& shelf = AddBlock("Shelf", {0.9f, -1, 0}, Vec3::one);
        RigidBody& crate = AddCrate({});
        crate.Sleep();
        RunSeconds(0.5f);
        // The comparison is exact, since a sleeping body must not drift at all.
        EXPECT_EQ(crate.Object().Position(), Vec3::zero);
        disturb(crate, shelf);
        RunSeconds(1.5f);
        EXPECT_LT(crate.Object().Position().y, -1.0f);
    }
}

TEST_F(Body, InterpolationGlidesAndLosesNoWayToWritesOfTheRotation) {
    // Frames now come faster than steps, so many frames show a position between two steps. At 14.4
    // m/s each of them should advance by 0.1 m.
    framesPerSecond = 144.0;
    RigidBody& crate = AddFloatingCrate({});
    crate.interpolate = true;
    crate.velocity = {14.4f, 0, 0};
    RunSteps(2);
    for (int frame = 0; frame < 50; ++frame) {
        const float before = crate.Object().Position().x;
        // Writing the rotation in each frame must not throw the position back to that of the last
        // step, which would show as a jerk.
        crate.MoveRotation(Quat::Yaw(static_cast<float>(frame)));
        RunFrames(1);
        ASSERT_NEAR(crate.Object().Position().x - before, 0.1f, 0.001f);
    }
    crate.Object().SetPosition({0, 50, 0});
    RunFrames(1);
    // A direct write of the position shows at once instead of being glided to. The tolerance
    // leaves room for one step of travel, 0.288 m.
    EXPECT_TRUE(IsNear(crate.Object().Position(), {0, 50, 0}, 0.3f));
}

TEST_F(Body, AKinematicBodyPushesAndFallsOnceItIsReleased) {
    RigidBody& pusher = AddCrate({});
    pusher.isKinematic = true;
    RigidBody& crate = AddFloatingCrate({1.5f, 0, 0});
    crate.Sleep();
    for (int step = 0; step < 50; ++step) {
        // Moving 0.04 m per step amounts to 2 m/s, and the sleeping crate must be woken and take
        // on that speed although the pusher's velocity is never set.
        pusher.Object().Move({0.04f, 0, 0});
        RunSteps(1);
    }
    EXPECT_TRUE(IsNear(pusher.Position(), {2, 0, 0}));
    EXPECT_NEAR(crate.velocity.x, 2.0f, 0.2f);
    pusher.isKinematic = false;
    RunSeconds(1);
    EXPECT_LT(pusher.Position().y, -4.0f);
}

TEST_F(Body, DoesNotTunnel) {
    // These speeds cover 0.8, 2.6 and 8 m in one step, against a pebble of 0.2 m and a wall of
    // 0.05 m. Checking only the positions at the ends of steps would miss the wall.
    for (const float speed : {40.0f, 130.0f, 400.0f}) {
        Restart();
        AddBlock("Wall", {0, 0, 20}, {50, 50, 0.05f});
        RigidBody& pebble = AddFloatingCrate({});
        pebble.Object().SetLocalScale(Vec3::one * 0.2f);
        pebble.velocity = {0, 0, speed};
        RunSeconds(1);
        EXPECT_LT(pebble.Position().z, 20.0f) << speed;
    }
}

TEST_F(Body, AHullThatHitsAWallSquarelyDoesNotSpin) {
    AddBlock("Wall", {0, 0, 5}, {9, 9, 2});
    RigidBody& body = AddConvexCollider(SceneObject::Create("Hull"), CubeMesh()).Object().Add<RigidBody>();
    body.Object().SetLocalScale({2, 1, 4});
    body.useGravity = false;
    body.velocity = {0, 0, 30};
    RunSeconds(0.5f);
    EXPECT_LT(body.velocity.Length(), 2.0f);
    // A flat hit should be balanced across the whole front face. Taking it up at one corner would
    // turn the hull.
    EXPECT_LT(body.angularVelocity.Length(), 1.0f);
}

TEST_F(Body, ItsShapeFollowsItsChildren) {
    AddGround();
    RigidBody& crate = AddCrate({0, 1.5f, 0});
    crate.frozenRotation = FrozenAxes::All();
    SceneObject& foot = crate.Object().AddChild("Foot", Vec3::down);
    foot.Add<BoxCollider>();
    RunSeconds(1);
    // The foot's underside is 1.5 m below the crate's centre, so the crate stands at 1.5. Raising
    // the foot by half a metre lowers that to 1.0, and removing it leaves 0.5.
    EXPECT_NEAR(crate.Position().y, 1.5f, 0.02f);
    foot.SetLocalPosition({0, -0.5f, 0});
    RunSeconds(1);
    EXPECT_NEAR(crate.Position().y, 1.0f, 0.02f);
    foot.Destroy();
    RunSeconds(1);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f);

    // Only the body is destroyed. The box stays behind as a fixed collider with its top at 1.0, so
    // the lid comes to rest at 1.5.
    crate.Destroy();
    const RigidBody& lid = AddCrate({0, 2, 0});
    RunSeconds(1);
    EXPECT_NEAR(lid.Position().y, 1.5f, 0.03f);
}

TEST_F(Body, IgnoredPairsAndLayersPassThroughEvenAfterTheyHaveTouched) {
    Collider& ground = AddGround();
    RigidBody& byPair = AddCrate({0, 0.5f, 0});
    RigidBody& byLayer = AddCrate({3, 0.5f, 0});
    const RigidBody& carrier = AddCrate({6, 0.5f, 0});
    RigidBody& throughBody = AddCrate({6, 1.5f, 0});
    // The crates get four seconds to settle, so the rules below apply to contacts that already
    // exist and to bodies that may be asleep.
    RunSeconds(4);
    Physics::IgnoreCollision(ground, *byPair.Get<Collider>());
    Physics::IgnoreCollision(*carrier.Get<Collider>(), *throughBody.Get<Collider>());
    byLayer.Object().SetLayer(9);
    Physics::IgnoreLayerCollision(9, Layers::defaultLayer);
    RunSeconds(1);
    EXPECT_LT(byPair.Position().y, -3.0f);
    EXPECT_LT(byLayer.Position().y, -3.0f);
    EXPECT_NEAR(carrier.Position().y, 0.5f, 0.02f);
    // Only the pair with the carrier is ignored, so this crate sinks through it and stops on the
    // ground, in the same place as the carrier.
    EXPECT_NEAR(throughBody.Position().y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace driftline
