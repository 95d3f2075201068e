/*
 * Colliders resting in a trigger are checked for the player tag, and Interact runs on the player
 * until an effect sets used. The frame update then either destroys the used object or counts it
 * down to its return. The hurt trigger shares only the player lookup.
 */
#include "shooter/extra/power_ups.h"

#include "shooter/player/player_stats.h"

namespace driftline::fennic {
namespace {

PlayerStats* PlayerOf(const Collider& collider) {
    return collider.Object().HasTag(tags::player) ? collider.Get<PlayerStats>() : nullptr;
}

}  // namespace

void PowerUp::OnTriggerStay(Collider& other) {
    PlayerStats* player = PlayerOf(other);
    if (player != nullptr && !used) {
        Interact(*player);
    }
}

void PowerUp::OnFrame() {
    if (used && !reappears) {
        Object().Destroy();
    }
    if (!Timer) {
        return;
    }
    Timer->Object().SetActive(used);
    if (used) {
        timer -= Time::Delta();
        // The fill runs opposite to the countdown: with a reappearTime of 10 and 4 seconds left it
        // is (4 - 10) / (0 - 10) = 0.6.
        Timer->SetFillAmount(InverseLerp(reappearTime, 0.0f, timer));
        used = timer > 0.0f;
    }
}

// These two count as used at once: a slow frame holds several physics steps before the object goes.

void DamageMultiplier::Interact(PlayerStats& player) {
    player.damageMultiplier += damageMultiplierAddition;
    used = true;
    Object().Destroy();
}

void HealMultiplierPowerUp::Interact(PlayerStats& player) {
    player.healMultiplier += healMultiplierAddition;
    used = true;
    Object().Destroy();
}

void Healthpack::Interact(PlayerStats& player) {
    if (player.CanBeHealed()) {
        used = true;
        // OnFrame runs this down only while used holds and a Timer is set.
        timer = reappearTime;
        player.Heal(healAmount);
    }
}

void HurtTrigger::OnTriggerEnter(Collider& other) {
    if (PlayerStats* player = PlayerOf(other)) {
        player->Damage(damage);
    }
}

}  // namespace driftline::fennic
