/*
 * Drives the weapon controller with mouse and keys and counts the shots, the bullets left and the
 * hits on a dummy. StartWith supplies an adjusted copy of a weapon, so the changes of one case do
 * not reach the next, and resets the shot count. Many tests let two actions overlap, such as a
 * reload with a change of weapon, so the order of presses and releases is what they examine.
 */
#include "shooter_test.h"

namespace driftline::fennic {
namespace {

using Weapons = ShooterTest;

// Five shots 0.2 s apart take 0.8 s, which fits into the 1.5 s that the burst tests wait.
void MakeBurst(Weapon_SO& weapon) {
    weapon.bulletsPerFire = 5;
    weapon.timeBetweenShots = 0.2f;
}

TEST_F(Weapons, EachTriggerMethodFiresAsOftenAsItShould) {
    struct Case {
        ShootingMethod method;
        float held;
        int whileHeld;
        int inAll;
    };
    using enum ShootingMethod;
    // Holding for 1.2 s at a rate of 0.3 s gives shots at about 0, 0.3, 0.6 and 0.9. For the
    // charging methods 0.4 s is too short; a full charge fires on release with HoldAndRelease, and
    // by itself, repeatedly, with HoldUntilReady.
    const Case cases[] = {
        {Press, 1.2f, 1, 1},          {PressAndHold, 1.2f, 4, 4},   {HoldAndRelease, 0.4f, 0, 0},
        {HoldAndRelease, 1.2f, 0, 1}, {HoldUntilReady, 0.4f, 0, 0}, {HoldUntilReady, 1.5f, 2, 2},
    };
    for (const Case& c : cases) {
        StartWith("rifle", [&](Weapon_SO& weapon) {
            weapon.shootMethod = c.method;
            weapon.fireRate = 0.3f;
            weapon.holdProgressSpeed = 200.0f;
        });
        Hold(MouseButton::Left);
        RunSeconds(c.held);
        EXPECT_EQ(shots, c.whileHeld) << static_cast<int>(c.method);
        Hold(MouseButton::Left, false);
        RunSeconds(0.5f);
        EXPECT_EQ(shots, c.inAll);
        EXPECT_EQ(weapons->id->bulletsLeftInMagazine, 30 - c.inAll);
    }
}

TEST_F(Weapons, AReloadTakesWhatTheReserveCanGive) {
    struct Case {
        bool limited;
        int reserve, magazineAfter, reserveAfter;
    };
    // Six bullets are missing from a magazine of 10 that holds 4. A reserve of 15 gives all six
    // and keeps 9; a reserve of 4 gives what it has, making 8. Without limited magazines the
    // reserve stays untouched.
    for (const Case c :
         {Case{true, 15, 10, 9}, Case{true, 4, 8, 0}, Case{true, 0, 4, 0}, Case{false, 10, 10, 10}}) {
        StartWith("rifle", [&](Weapon_SO& weapon) {
            weapon.magazineSize = 10;
            weapon.limitedMagazines = c.limited;
        });
        weapons->id->bulletsLeftInMagazine = 4;
        weapons->id->totalBullets = c.reserve;
        Tap(Key::R);
        // Looked at 0.1 s before and 0.1 s after the end, which shows that the bullets arrive
        // together when the reload is over.
        RunSeconds(weapons->weapon->reloadTime - 0.1f);
        EXPECT_EQ(weapons->id->bulletsLeftInMagazine, 4);
        RunSeconds(0.2f);
        EXPECT_EQ(weapons->id->bulletsLeftInMagazine, c.magazineAfter);
        EXPECT_EQ(weapons->id->totalBullets, c.reserveAfter);
    }
}

TEST_F(Weapons, ABurstMovesToTheNextWeaponButEndsWithItsOwn) {
    StartWith("rifle", MakeBurst);
    HoldFor(MouseButton::Left, 0.05f);
    // Scrolling away in mid-burst keeps the first weapon in its slot, so all five shots still
    // come. Dropping it, as below, ends the burst after the one shot already fired.
    Feed(ScrollEvent{{0.0f, 1.0f}});
    RunSeconds(1.5f);
    EXPECT_EQ(shots, 5);

    StartWith("rifle", MakeBurst);
    HoldFor(MouseButton::Left, 0.05f);
    Tap(Key::G);
    Feed(ScrollEvent{{0.0f, 1.0f}});
    RunSeconds(1.5f);
    EXPECT_EQ(shots, 1);
}

TEST_F(Weapons, AReloadEndsWithItsWeaponAndFillsNoOther) {
    StartWith("rifle");
    // Leaves the magazine short of a bullet, so that there is something to reload.
    Fire();
    Tap(Key::R);
    weapons->ReleaseCurrentWeapon();
    weapons->Equip(0, LoadWeapon("shotgun"), 2, 12);
    RunFrames(2);
    EXPECT_FALSE(weapons->Reloading());
    // Time enough for the rifle's reload to have run out; the shotgun must still hold the 2 it was
    // given.
    RunSeconds(3.0f);
    EXPECT_EQ(weapons->id->bulletsLeftInMagazine, 2);
}

TEST_F(Weapons, FiringWhileReloadIsAskedForIsOneShot) {
    StartWith("pistol");
    Fire();
    Hold(Key::R);
    Fire();
    EXPECT_EQ(shots, 2);
    EXPECT_TRUE(weapons->Reloading());
}

TEST_F(Weapons, DroppingAsTheTriggerIsPulledLeavesTheOtherSlotsUsable) {
    StartWith("rifle");
    // The drop key goes down before the trigger, so both are pressed together and the drop must
    // win without a shot.
    Hold(Key::G);
    HoldFor(MouseButton::Left, 0.1f);
    Feed(KeyEvent{Key::G, false});
    Feed(ScrollEvent{{0.0f, 1.0f}});
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(weapons->weapon, LoadWeapon("pistol"));
}

TEST_F(Weapons, APunchThrownWithTheTriggerDownLandsAndEnds) {
    StartWith("rifle");
    const Dummy& dummy = AddDummyAhead(1.2f);
    Hold(Key::F);
    HoldFor(MouseButton::Left, 0.05f);
    Hold(Key::F, false);
    RunSeconds(1.0f);
    // Exactly one punch: a bullet from the held trigger or a second blow would change the sum.
    EXPECT_EQ(dummy.taken, weapons->meleeAttackDamage);
    EXPECT_TRUE(weapons->CanMelee);
    EXPECT_FALSE(weapons->meleeObject->IsActive());
}

TEST_F(Weapons, EveryFirePointFiresAndSpends) {
    StartWith("pistol");
    // The same point is listed twice, so one pull hits twice and takes the magazine from 12 to 10.
    weapons->id->FirePoint.push_back(weapons->id->FirePoint.front());
    const Dummy& dummy = AddDummyAhead(5.0f);
    Fire();
    EXPECT_EQ(dummy.hits, 2);
    EXPECT_EQ(weapons->id->bulletsLeftInMagazine, 10);
}

TEST_F(Weapons, SlotsDoNotWrapAround) {
    Start();
    // Begins in slot 0, where scrolling down stays put; scrolling up stops at slot 2 in the same
    // way.
    for (const auto& [notches, slot] : {std::pair{-1.0f, 0}, {1.0f, 1}, {1.0f, 2}, {1.0f, 2}, {-1.0f, 1}}) {
        Feed(ScrollEvent{{0.0f, notches}});
        RunFrames();
        EXPECT_EQ(weapons->currentWeapon, slot);
    }
}

TEST_F(Weapons, ACustomWeaponWithoutAMethodIsReported) {
    StartWith("graviton");
    EXPECT_EQ(log.Take("Appropriate weapon scriptable object not found"), 1);
    // Pulled after the message was counted, to exercise a shot from a weapon that has no method of
    // its own.
    Fire();
}

}  // namespace

}  // namespace driftline::fennic
