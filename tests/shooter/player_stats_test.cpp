/*
 * Checks how damage, healing, falls, dashes and death change health and shield. The player starts
 * with 100 health and 50 shield, which is where the sums of 150 come from.
 */
#include "shooter/player/player_state/dead_state.h"
#include "shooter_test.h"

namespace driftline::fennic {
namespace {

using Vitals = ShooterTest;

TEST_F(Vitals, TheShieldTakesDamageFirstAndHealingLast) {
    struct Case {
        float health, shield, change, healthAfter, shieldAfter;
    };
    // Healing 50 at health 80 and shield 10 puts 20 into health and 30 into the shield. At 90 and
    // 45 the shield stops at 50 and the rest is lost.
    const Case cases[] = {
        {100, 20, -30, 90, 0}, {100, 20, -20, 100, 0}, {80, 10, 50, 100, 40},
        {40, 0, 50, 90, 0},    {90, 45, 50, 100, 50},  {60, 50, 20, 60, 50},
    };
    Start();
    for (const Case& c : cases) {
        stats->health = c.health;
        stats->shield = c.shield;
        c.change < 0.0f ? stats->Damage(-c.change) : stats->Heal(c.change);
        EXPECT_EQ((Vec2{stats->health, stats->shield}), (Vec2{c.healthAfter, c.shieldAfter}));
    }
}

TEST_F(Vitals, OnlyALongFallHurtsAndOnlyOnce) {
    for (const auto& [drop, damage] : {std::pair{6.0f, 0.0f}, std::pair{12.0f, 84.0f}}) {
        Start();
        player->Move(Vec3::up * drop);
        RunSeconds(3.0f);
        EXPECT_NEAR(150.0f - stats->health - stats->shield, damage, 1.5f);
    }
}

TEST_F(Vitals, ADashProtects) {
    Start();
    HoldFor(MouseButton::Middle, 0.05f);
    // Far more than the 150 the player has, so the full shield shows that nothing got through.
    stats->Damage(500.0f);
    EXPECT_EQ(stats->shield, 50.0f);
}

TEST_F(Vitals, DeathIsFinalAlsoAcrossAPause) {
    Start();
    int deaths = 0;
    stats->events.OnDeath.Subscribe(*this, [&] { ++deaths; });
    stats->Damage(150.0f);
    RunFrames(2);
    // One press pauses and the next resumes; neither may bring the player back to life or let the
    // shot spend a bullet.
    Tap(Key::Escape);
    Tap(Key::Escape);
    Fire();
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(PlayerStates::instance()->IsIn<PlayerDeadState>());
    EXPECT_EQ(weapons->id->bulletsLeftInMagazine, 12);
}

}  // namespace

}  // namespace driftline::fennic
