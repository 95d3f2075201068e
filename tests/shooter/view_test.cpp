/*
 * Checks what the player sees: recoil, sway, bob, camera shake, aiming and the crosshair. The
 * moving parts are read as local offsets of named objects, the crosshair from the rectangles of a
 * painted overlay, and aiming from the camera's field of view and projection. Most tests compare a
 * state under input with the state at rest, so the waits between them are part of the check.
 */
#include "engine/render/overlay.h"
#include "shooter/camera/cam_shake.h"
#include "shooter/effects/weapon_bob.h"
#include "shooter/effects/weapon_sway.h"
#include "shooter_test.h"

namespace driftline::fennic {
namespace {

class View : public ShooterTest {
protected:
    // Gives the largest offset from the parent's origin during that time. The predicate never
    // holds, so the full time is watched and the expected result is false.
    float FurthestFromRest(std::string_view name, float seconds) {
        float furthest = 0.0f;
        const auto watch = [&] {
            furthest = std::max(furthest, FindObject(name)->LocalPosition().Length());
            return false;
        };
        EXPECT_FALSE(RunUntil(watch, seconds));
        return furthest;
    }
};

TEST_F(View, RecoilClimbsWhileFiringAndSettlesAfterwards) {
    StartWith("rifle");
    HoldFor(MouseButton::Left, 1.5f);
    // A forward y of 0.06 is a climb of about 3.4 degrees.
    EXPECT_GT(weapons->cameraPivot->Forward().y, 0.06f);
    EXPECT_GT(FurthestFromRest("Shake", 0.1f), 0.001f);
    RunSeconds(1.0f);
    EXPECT_TRUE(IsNear(weapons->cameraPivot->LocalRotation(), Quat::identity));
}

TEST_F(View, AimingCentresEachWeaponsSightsAndNarrowsTheView) {
    for (const char* name : {"pistol", "rifle", "sniper", "launcher"}) {
        StartWith(name);
        Hold(MouseButton::Right);
        RunSeconds(1.0f);
        const Vec3 sights = weapons->mainCamera->WorldToViewport(weapons->id->Object().Position());
        // The middle of the viewport is (0.5, 0.5), so the weapon object may be off by at most a
        // hundredth of the view.
        EXPECT_LT(Distance(Vec2{sights.x, sights.y}, {0.5f, 0.5f}), 0.01f) << name;
        EXPECT_NEAR(weapons->mainCamera->fieldOfView, weapons->weapon->aimingFOV, 0.1f);
        // The crosshair has to vanish while aiming, as the sights take its place.
        EXPECT_TRUE(PaintOverlay().rects.empty());

        Hold(MouseButton::Right, false);
        RunSeconds(1.0f);
        EXPECT_NEAR(weapons->mainCamera->fieldOfView, movement->normalFOV, 0.1f);
    }
}

TEST_F(View, AimingEndsWithAWeaponThatHasNoSightsAndWithAnEmptyHand) {
    for (const bool takesBlade : {true, false}) {
        StartWith("sniper");
        // Held to the end of the round, so aiming can stop only because the weapon in hand
        // changed, not because the button was let go.
        Hold(MouseButton::Right);
        RunSeconds(1.0f);
        weapons->ReleaseCurrentWeapon();
        if (takesBlade) {
            weapons->Equip(0, LoadWeapon("blade"), 1, 0);
        }
        RunSeconds(2.0f);
        EXPECT_FALSE(weapons->isAiming);
        EXPECT_NEAR(weapons->mainCamera->fieldOfView, movement->normalFOV, 0.1f);
    }
}

TEST_F(View, EveryKindOfSwayTrailsATurnAndEveryKindOfBobFollowsTheStride) {
    for (const bool second : {false, true}) {
        Start([&] {
            auto& sway = *movement->playerCam->GetInChildren<WeaponSway>();
            sway.swayMethod = second ? WeaponSway::SwayMethod::PivotBased : WeaponSway::SwayMethod::Simple;
            sway.pivot = weapons->weaponHolder;
            sway.swaySpeed = 6.0f;
            sway.swayMovementAmount = {0.1f, 0.1f};
            // False becomes the first bob method and true the second, so two rounds cover both
            // pairs of sway and bob.
            movement->playerCam->GetInChildren<WeaponBob>()->bobMethod =
                static_cast<WeaponBob::BobMethod>(second);
        });
        // Spread over ten small moves, so that the sway is read while the turn is still fresh.
        // Turning right must leave the weapon behind, to the left.
        for (int frame = 0; frame < 10; ++frame) {
            Feed(MouseMoveEvent{{}, {30.0f, 0.0f}});
        }
        EXPECT_LT(FindObject("Sway")->LocalPosition().x, -0.01f);
        EXPECT_LT(FurthestFromRest("Bob", 1.0f), 0.015f);
        Hold(Key::W);
        EXPECT_GT(FurthestFromRest("Bob", 2.0f), 0.02f);
    }
}

TEST_F(View, AnExplosionShakesByItsDistanceAndThePauseFreezesIt) {
    Start();
    CamShake& shake = *CamShake::instance();
    for (const auto& [distance, trauma] : {std::pair{0.0f, 1.0f}, {5.0f, 1.0f}, {20.0f, 0.5f}}) {
        // Reset each time, so that the trauma of one distance cannot carry over into the next.
        shake.SetTrauma(0.0f);
        shake.ExplosionShake(distance);
        EXPECT_EQ(shake.Trauma(), trauma);
    }
    Tap(Key::Escape);
    RunFrames();
    // Taken a frame after the pause with trauma still at 0.5; a shake that ignored the pause would
    // have moved on from this pose.
    const Pose frozen = shake.Object().LocalPose();
    RunSeconds(0.5f);
    EXPECT_EQ(shake.Object().LocalPose(), frozen);
    Tap(Key::Escape);
    EXPECT_TRUE(RunUntil([&] { return shake.Trauma() == 0.0f; }, 1.0f));
}

TEST_F(View, TheCrosshairOpensWithMovementAndTurnsRedOverAnEnemy) {
    Start();
    // The distance between the centres of the first two crosshair lines, which grows as the
    // crosshair opens.
    const auto gap = [] {
        const Overlay overlay = PaintOverlay();
        return Distance(overlay.rects.at(0).rect.Center(), overlay.rects.at(1).rect.Center());
    };
    // Colour and gap are noted before the enemy appears, as they are what the later values are
    // compared with.
    const Color usual = PaintOverlay().rects.at(0).color;
    const float atRest = gap();
    AddDummyAhead(30.0f).Object().SetTag(tags::enemy);
    RunFrames();
    EXPECT_NE(PaintOverlay().rects.at(0).color, usual);
    HoldFor(Key::W, 0.5f);
    EXPECT_GT(gap(), atRest + 5.0f);
}

}  // namespace

}  // namespace driftline::fennic
