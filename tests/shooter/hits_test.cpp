/*
 * These tests fire weapons at dummies, walls, barrels and enemies placed at known distances, and
 * check the damage each one took. Most of them start a fresh scene with StartWith(), which can
 * adjust the weapon first, then place the targets and fire. The loops over frame rates repeat a
 * shot with coarse and fine steps, as the outcome must not depend on them.
 */
#include "content/scenes/shooter_range/targets.h"
#include "shooter/enemies/destructible.h"
#include "shooter/enemies/enemy.h"
#include "shooter_test.h"

namespace driftline::fennic {
namespace {

class Hits : public ShooterTest {
protected:
    // A null owner gives a weak spot that has the tag but nobody to pass its damage to.
    static SceneObject& AddWeakSpot(SceneObject* owner, float distance) {
        SceneObject& spot = AddBox({0.0f, eyeHeight, distance}, {1.0f, 1.0f, 0.1f}, surface::enemy);
        spot.SetTag(tags::critical);
        spot.SetParent(owner);
        return spot;
    }

    // Turns the launcher's rocket into a plain projectile: one per press, no blast, and 10 damage,
    // so that a hit is easy to tell from a miss.
    void StartWithDart(float speed) {
        StartWith("launcher", [speed](Weapon_SO& weapon) {
            weapon.shootMethod = ShootingMethod::Press;
            weapon.explosionOnHit = false;
            weapon.damagePerBullet = 10.0f;
            weapon.speed = speed;
        });
    }
};

TEST_F(Hits, DamageFallsOffBeyondTheFullRange) {
    // Damage is still the full 25 at 19 metres, and down to 15 at 30.
    for (const auto& [distance, damage] : {std::pair{19.0f, 25.0f}, std::pair{30.0f, 15.0f}}) {
        StartWith("pistol");
        const Dummy& dummy = AddDummyAhead(distance);
        Fire();
        EXPECT_NEAR(dummy.taken, damage, 0.05f);
    }
}

TEST_F(Hits, ABulletPassesThroughOneObjectWithinItsReach) {
    // The first dummy takes 30. Half a metre behind it the second takes 24, which is 0.8 of that,
    // and the third takes nothing, since one object is the limit. With a gap of 2.5 metres the
    // bullet does not reach even the second.
    for (const auto& [gap, damage] : {std::pair{0.5f, 24.0f}, std::pair{2.5f, 0.0f}}) {
        StartWith("rifle");
        stats->damageMultiplier = 1.5f;
        const Dummy& first = AddDummyAhead(10.0f);
        const Dummy& second = AddDummyAhead(10.0f + gap);
        const Dummy& third = AddDummyAhead(10.5f + gap);
        Fire();
        EXPECT_EQ(first.taken, 30.0f);
        EXPECT_EQ(second.taken, damage);
        EXPECT_EQ(third.taken, 0.0f);
    }
}

TEST_F(Hits, PelletsScatterAcrossAndUpTheViewAtEveryHeading) {
    constexpr float spread = 0.04f;
    for (const float yaw : {0.0f, 45.0f, 135.0f}) {
        StartWith("shotgun", [](Weapon_SO& weapon) {
            weapon.spreadAmount = spread;
            weapon.bulletsPerFire = 20;
        });
        Feed(MouseMoveEvent{{}, {yaw * 10.0f, 0.0f}});  // A tenth of a degree a pixel.
        RunSeconds(0.5f);
        const SceneObject& view = weapons->mainCamera->Object();
        // Turned with the view, so that the wall stands square to it at each heading and is wide
        // enough to catch every pellet.
        AddBox(view.Position() + view.Forward() * 10.0f, {40.0f, 40.0f, 0.5f}, surface::wood)
            .SetRotation(view.Rotation());

        // Each pellet as its offset across and up the view, per metre ahead. The view kicks between
        // pellets, so each is measured against the view it left.
        std::vector<Vec2> offsets;
        weapons->events.OnHit.Subscribe(*this, [&] {
            // Dividing by the distance ahead makes the offsets independent of the wall: 0.3 across
            // at 10 ahead is 0.03.
            const Vec3 along = weapons->hit->point - view.Position();
            offsets.push_back(Vec2{Dot(along, view.Right()), Dot(along, view.Up())} /
                              Dot(along, view.Forward()));
        });
        Fire();
        // Has to stop here on a wrong count, as front() needs at least one offset.
        ASSERT_EQ(offsets.size(), 20U) << yaw;
        Vec2 low = offsets.front();
        Vec2 high = offsets.front();
        for (const Vec2 offset : offsets) {
            low = {std::min(low.x, offset.x), std::min(low.y, offset.y)};
            high = {std::max(high.x, offset.x), std::max(high.y, offset.y)};
        }
        // No offset may exceed 0.04 either way, so a width above 0.04 needs pellets on both sides
        // of the middle.
        EXPECT_GT(high.x - low.x, spread) << yaw;
        EXPECT_GT(high.y - low.y, spread) << yaw;
        // The margin of a thousandth is for rounding.
        EXPECT_LE(std::max({-low.x, -low.y, high.x, high.y}), spread * 1.001f) << yaw;
    }
}

TEST_F(Hits, AWeakSpotMultipliesShotsButNotStrikes) {
    for (const auto& [name, damage] : {std::pair{"pistol", 50.0f}, std::pair{"blade", 55.0f}}) {
        StartWith(name);
        // Far off to the side, so that whatever the owner takes has come through its weak spot.
        const Dummy& owner = AddDummy({30.0f, 1.0f, 0.0f});
        const Dummy& spot = AddWeakSpot(&owner.Object(), 1.2f).Add<Dummy>();
        Fire();
        // The pistol's 25 is doubled to 50, while the blade's 55 arrives as it is. The spot's own
        // Dummy must take nothing, or the hit would count twice.
        EXPECT_EQ(owner.taken, damage);
        EXPECT_EQ(spot.taken, 0.0f);
    }
}

TEST_F(Hits, AnOrphanedWeakSpotAndMissingEffectsAreSkipped) {
    StartWith("rifle", [](Weapon_SO& weapon) { weapon.bulletHoleImpact = {}; });
    weapons->effects = {};
    // The bullet meets this one first and has to carry on to the dummy behind it.
    AddWeakSpot(nullptr, 5.0f);
    const Dummy& behind = AddDummyAhead(6.0f);
    Fire();
    EXPECT_EQ(behind.hits, 1);
}

TEST_F(Hits, AFastProjectileStopsAtAThinWall) {
    for (const double rate : {30.0, 144.0}) {
        for (const bool walled : {false, true}) {
            framesPerSecond = rate;
            StartWithDart(400.0f);
            const Dummy& dummy = AddDummyAhead(20.3f);
            AddBox({0.0f, 2.0f, 20.0f}, {4.0f, 4.0f, 0.02f}, surface::wood).SetActive(walled);
            Fire();
            EXPECT_EQ(dummy.taken, walled ? 0.0f : 10.0f) << rate;
            EXPECT_EQ(FindObject("Rocket(Clone)"), nullptr);
        }
    }
}

// The dummy at the point of impact takes about 180, the one 2.5 metres aside half of that, and the
// one 6 metres aside nothing. A single hit on the first shows that impact and blast are not both
// counted.
TEST_F(Hits, ARocketExplodesOnceWhereItStrikesAndFadesWithDistance) {
    for (const double rate : {30.0, 144.0}) {
        framesPerSecond = rate;
        StartWith("launcher");
        AddBox({0.0f, 2.0f, 20.0f}, {4.0f, 4.0f, 0.02f}, surface::wood);
        const Dummy& struck = AddDummyAhead(19.9f);
        const Dummy& halfway = AddDummy({2.5f, eyeHeight, 19.9f});
        const Dummy& clear = AddDummy({6.0f, eyeHeight, 19.9f});
        HoldFor(MouseButton::Left, 0.4f);
        RunSeconds(1.0f);
        EXPECT_EQ(struck.hits, 1);
        EXPECT_NEAR(struck.taken, 180.0f, 5.0f) << rate;
        EXPECT_NEAR(halfway.taken, 90.0f, 3.0f);
        EXPECT_EQ(clear.hits, 0);
    }
}

TEST_F(Hits, ARocketThatRunsOutExplodesAndHurtsThePlayerOnlyIfItMay) {
    for (const bool hurts : {false, true}) {
        StartWith("launcher", [hurts](Weapon_SO& weapon) {
            weapon.hurtsPlayer = hurts;
            // Short enough for the rocket to run out near the player, with nothing placed in its
            // way.
            weapon.bulletDuration = 0.05f;
        });
        HoldFor(MouseButton::Left, 0.5f);
        EXPECT_NE(FindObject("Explosion(Clone)"), nullptr);
        EXPECT_EQ(stats->shield < stats->maxShield, hurts);
    }
}

// Damage is divided by distance: 40 / 2 = 20 for the dummy beside the barrel. The one at its very
// centre would get an infinite amount, and takes 400 instead, as if it were 0.1 away.
TEST_F(Hits, ABarrelHurtsByDistanceAndNeverInfinitely) {
    Start();
    constexpr Vec3 ground{0.0f, 0.0f, 30.0f};
    ExplosiveBarrel& barrel = *AddBarrel(ground).Get<ExplosiveBarrel>();
    const Dummy& inside = AddDummy(barrel.Object().Position());
    const Dummy& beside = AddDummy(barrel.Object().Position() + Vec3::right * 2.0f);
    barrel.damage = 40.0f;
    RunFrames();
    barrel.Damage(barrel.health);
    RunFrames(2);
    EXPECT_FLOAT_EQ(inside.taken, 400.0f);
    EXPECT_FLOAT_EQ(beside.taken, 20.0f);
}

TEST_F(Hits, BarrelsGoOffOneFrameApart) {
    Start();
    for (const float x : {0.0f, 3.0f, 6.0f}) {
        AddBarrel({x, 0.0f, 30.0f});
    }
    RunFrames();
    FindComponent<ExplosiveBarrel>()->Damage(100.0f);
    // One barrel is set off by hand, and the others follow from its blast, so the count goes 2, 1,
    // 0 over three frames.
    for (const std::size_t left : {2U, 1U, 0U}) {
        RunFrames();
        EXPECT_EQ(FindObjects("Barrel").size(), left);
    }
}

TEST_F(Hits, AnEnemyLosesItsShieldFirstShowsTheFigureAndDies) {
    Start();
    // Held as a Ref, which turns false once the enemy is destroyed; a plain reference could not be
    // asked.
    const Ref<Enemy> drone = AddDrone({0.0f, 3.0f, 10.0f}).Get<Enemy>();
    RunFrames();
    for (const auto& [damage, figure] : {std::pair{70.0f, "70"}, std::pair{12.5f, "12.5"}}) {
        drone->Damage(damage);
        // Earlier figures may still be showing, so the newest is read. A whole number is shown
        // without decimals.
        EXPECT_EQ(TextOf(*FindObjects("DamageFigure").back()), figure);
    }
    // 82.5 damage has been dealt by now, and what the shield did not absorb has come off the
    // health.
    EXPECT_EQ(drone->health, 47.5f);
    drone->Damage(47.5f);
    RunFrames();
    EXPECT_FALSE(drone);
    EXPECT_EQ(TextOf(*FindObject("Killfeed")), "You killed: Drone");
}

TEST_F(Hits, ATargetTakesNothingWhileItIsDown) {
    Start();
    TrainingTarget& target = *AddTrainingTarget("Target", {0.0f, 0.0f, 10.0f}).Get<TrainingTarget>();
    RunFrames();
    target.Damage(target.health);
    RunSeconds(1.0f);
    // The target's up direction is close to level, so it is lying down.
    EXPECT_LT(target.Object().Up().y, 0.1f);
    target.Damage(30.0f);
    EXPECT_EQ(FindObject("DamageFigure"), nullptr);
    // A second has already passed since the fall, which leaves the target that second to stand up
    // again.
    RunSeconds(target.timeToRevive);
    EXPECT_GT(target.Object().Up().y, 0.99f);
    EXPECT_EQ(target.health, target.maxHealth);
}

}  // namespace

}  // namespace driftline::fennic
