/*
 * Keeps the player's health and shield, displays them and turns long falls into damage. Each frame
 * publishes whether the player has control and then, while the player lives, refreshes the
 * display, tests for death and checks for a landing. Damage and Heal just change the values; death
 * is noticed by the frame update, so a fatal landing takes effect on the following frame.
 */
#include "shooter/player/player_stats.h"

#include "engine/core/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "shooter/managers/pause_menu.h"
#include "shooter/movement/player_movement.h"
#include "shooter/player/vitals.h"

namespace driftline::fennic {
namespace {

void ShowOn(Slider* bar, float value, float maximum) {
    if (bar != nullptr) {
        bar->maxValue = maximum;
        bar->SetValue(value);
    }
}

void ShowOn(Label* label, float value) {
    if (label != nullptr) {
        label->text = FormatFixed(value);
    }
}

}  // namespace

void PlayerStats::OnFirstFrame() {
    player = Get<PlayerMovement>();
    stats = this;
    if (PauseMenu::Instance) {
        PauseMenu::Instance->stats = stats;
    }
    damageMultiplier = healMultiplier = 1.0f;
    health = maxHealth;
    shield = maxShield;
    if (shield == 0.0f && shieldSlider) {
        shieldSlider->Object().SetActive(false);
    }
}

void PlayerStats::OnFrame() {
    // Copied before the death test, so readers of the static Controllable() also learn that a dead
    // player has lost control.
    Controllable() = controllable;
    if (isDead) {
        return;
    }
    ShowVitals();
    if (health <= 0.0f) {
        Die();
    }
    if (takesFallDamage) {
        ManageFallDamage();
    }
}

void PlayerStats::ShowVitals() const {
    if (barHealthDisplay) {
        ShowOn(healthSlider, health, maxHealth);
        ShowOn(shieldSlider, shield, maxShield);
    }
    if (numericHealthDisplay) {
        ShowOn(healthTextDisplay, health);
        ShowOn(shieldTextDisplay, shield);
    }
    float& tint = healthStatesEffect->color.a;
    // fadeOutTime works as a rate: at 2, a fully opaque tint is gone in half a second.
    tint = MoveToward(tint, 0.0f, Time::Delta() * fadeOutTime);
}

// Tracks the highest point while airborne and charges the drop from there. A peak at 5 and a
// landing at 1 make a drop of 4; with a minimum of 2 and a multiplier of 10 that is 40 damage.
// Resetting the height keeps one landing from being charged twice.
void PlayerStats::ManageFallDamage() {
    const float now = Object().Position().y;
    if (!player->grounded) {
        height = std::max(height.value_or(now), now);
    } else if (height && *height > now) {
        const float drop = *height - now;
        height.reset();
        if (drop > minimumHeightDifferenceToApplyDamage) {
            Damage(drop * fallDamageMultiplier);
        }
    }
}

void PlayerStats::Damage(float damage) {
    if (player->canDash && player->dashing && player->damageProtectionWhileDashing) {
        return;
    }
    // Raised before the values change, so listeners still see the old health and shield.
    events.OnDamage.Raise();
    AbsorbDamage(damage, shield, health);
    healthStatesEffect->color = damageColor;
}

void PlayerStats::Heal(float healAmount) {
    if (!CanBeHealed()) {
        return;
    }
    events.OnHeal.Raise();
    const float healed = health + healMultiplier * healAmount;
    health = std::min(healed, maxHealth);
    // Healing beyond full health spills into the shield, which needs health to be capped first. At
    // 90 of 100, a heal of 30 makes 120: health becomes 100 and the shield gains 20, up to its
    // maximum.
    shield = std::min(shield + healed - health, maxShield);
    healthStatesEffect->color = healColor;
}

void PlayerStats::Die() {
    // Set before the event, so a listener that calls CheckIfCanGrantControl cannot hand control
    // back, and OnFrame does not call Die again.
    isDead = true;
    events.OnDeath.Raise();
}

void PlayerStats::CheckIfCanGrantControl() {
    if (!PauseMenu::isPaused() && !isDead) {
        GrantControl();
    }
}

}  // namespace driftline::fennic
