/*
 * Checks the scripts that lift a bike's front, limit its roll and push it along its own up
 * direction. The scripts find their partners by object name, so the names given to the objects
 * here are part of each test.
 */
#include "content/cars/cars.h"
#include "content/content.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "support/ui_test.h"
#include "world/bike/front_lift.h"
#include "world/bike/lift_forces.h"
#include "world/bike/roll_limit.h"

namespace driftline {
namespace {

using BikeLift = UiTest;

TEST_F(BikeLift, TheRelayWorksTheAnimatorOnceTheBikeIsThere) {
    const auto& relay = SceneObject::Create("Button").Add<OnKaldırı_Cagır>();
    RunFrames();
    relay.bastı();
    EXPECT_EQ(log.Take("Uyguladı"), 0);

    SceneObject::Create("Main").Add<MotorunOnKaldırması>();
    RunFrames();
    // The animator does not exist yet, so this call must pass without effect. No frame runs
    // between creating the animator and the next call, which therefore has to find it by itself.
    relay.bastı();
    const auto& animator = SceneObject::Create("MotorBike (1)(Clone)").Add<Animator>();
    relay.cekti();
    EXPECT_TRUE(animator.Bool("Indir"));
    relay.bastı();
    EXPECT_FALSE(animator.Bool("Indir"));
    // Three calls were made since Main appeared, but just the two that had an animator are logged.
    EXPECT_EQ(log.Take("Uyguladı"), 2);
}

TEST_F(BikeLift, TheCareerBikesRollIsBroughtBackToItsLimitOnTheSameSide) {
    RegisterContent();
    SceneObject& bike = *CarTemplate("MotorBike (1)").Spawn();
    // Kinematic, so that physics does not turn the bike between setting the roll and reading it.
    bike.Get<RigidBody>()->isKinematic = true;
    // Rolls within 45 degrees stay as they are, and larger ones come back to 45 on their own side.
    // Pitch and yaw must survive the correction.
    const std::pair<float, float> cases[] = {{10, 10}, {-10, -10}, {60, 45}, {-60, -45}, {170, 45}};
    for (const auto& [roll, limited] : cases) {
        bike.SetRotation(Quat::Euler(20, 130, roll));
        RunFrames();
        EXPECT_TRUE(IsNear(bike.Rotation(), Quat::Euler(20, 130, limited), 0.1f)) << roll;
    }
}

TEST_F(BikeLift, TheForcesPushAlongTheObjectsOwnUpOnceAFrame) {
    const auto floating = [](Vec3 position) -> RigidBody& {
        // Turned by -90 degrees about z, the body's own up points along +x, so a push along the
        // world's up would show in the wrong component.
        auto& body = SceneObject::Create("Body", {position, Quat::Euler(0, 0, -90)}).Add<RigidBody>();
        body.useGravity = false;
        body.mass = 500.0f;
        return body;
    };
    RigidBody& keyed = floating({});
    keyed.Object().Add<MotorKontrol>();
    RigidBody& steady = floating({0, 0, 9});
    auto& push = steady.Object().Add<NRD_MotorTorque>();
    push.body = steady;
    push.force = 500.0f;

    RunSeconds(1.0f);
    EXPECT_EQ(keyed.velocity, Vec3::zero);
    Feed(KeyEvent{Key::Space, true});
    RunSeconds(1.0f);
    EXPECT_TRUE(IsNear(keyed.velocity, {1.2f, 0, 0}, 0.05f));
    // A force of 500 on a mass of 500 would give 2.0 after two seconds. The 2.4 comes from adding
    // it once a frame, as there are more frames than physics steps. The keyed body was pushed for
    // the second half only.
    EXPECT_TRUE(IsNear(steady.velocity, {2.4f, 0, 0}, 0.05f));
}

}  // namespace
}  // namespace driftline
