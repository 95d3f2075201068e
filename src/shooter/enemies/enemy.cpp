/*
 * Runs enemies and training targets, from spawning through hits to death. Damage changes shield
 * and health at once, while OnFrame eases the bars toward them and calls Die when the health is
 * gone. The HUD that receives hitmarkers and killfeed entries is reached through the player's
 * movement component. A training target overrides Die to stay in the scene and revive itself after
 * a delay.
 */
#include "shooter/enemies/enemy.h"

#include "engine/animation/animator.h"
#include "engine/core/number_format.h"
#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "shooter/extra/compass.h"
#include "shooter/managers/utilities.h"
#include "shooter/movement/player_movement.h"
#include "shooter/player/vitals.h"
#include "shooter/ui/ui_controller.h"

namespace driftline::fennic {
namespace {

constexpr float healthBarRate = 6.0f;
constexpr float shieldBarRate = 4.0f;

// Accepts a null part or one without an animator, so callers need no checks of their own.
void PlayOn(const Component* part, std::string_view state) {
    if (Animator* animator = part != nullptr ? part->Get<Animator>() : nullptr) {
        animator->Play(state);
    }
}

void SetUpBar(Slider* bar, float maximum, bool wanted) {
    if (bar == nullptr) {
        return;
    }
    bar->maxValue = maximum;
    if (!wanted) {
        bar->Destroy();
    }
}

void EaseBar(Slider* bar, float value, float rate) {
    if (bar != nullptr) {
        // Covers a share of the remaining gap: at a rate of 6 and a frame of 0.02 s, 12 percent.
        bar->SetValue(Lerp(bar->Value(), value, rate * Time::Delta()));
    }
}

}  // namespace

void Enemy::OnFirstFrame() {
    health = maxHealth;
    shield = maxShield;
    // Handlers find health and shield full, but run before player and UI are looked up.
    events.OnSpawn.Raise();
    player = FindPlayer();
    SetUpBar(healthSlider, maxHealth, showUI);
    SetUpBar(shieldSlider, maxShield, showUI);
    UI = player->Get<PlayerMovement>()->UI;
}

void Enemy::OnFrame() {
    EaseBar(healthSlider, health, healthBarRate);
    EaseBar(shieldSlider, shield, shieldBarRate);
    if (health <= 0.0f) {
        Die();
    }
}

void Enemy::Damage(float damage) {
    // The health bar's animation depends on the result of AbsorbDamage; the shield bar's is
    // requested on each hit.
    if (!AbsorbDamage(damage, shield, health)) {
        PlayOn(healthSlider, "UIDamageEnemy");
    }
    PlayOn(shieldSlider, "UIDamageShieldEnemy");
    events.OnDamaged.Raise();
    UI->Get<UIController>()->Hitmarker();
    if (showUI) {
        PopUp(damage);
    }
}

void Enemy::PopUp(float damage) const {
    const Vec3 place = Object().Position() + Vec3::right * Random().Range(-xVariation, xVariation);
    if (const SceneObject* popUp = damagePopUp.Spawn(place, Quat::identity)) {
        // Whole figures show no decimals and others show one, as in 25 and 12.5.
        Ref(popUp->GetInChildren<Label>())->text = FormatFixed(damage, damage == std::floor(damage) ? 0 : 1);
    }
}

void Enemy::Die() {
    events.OnDeath.Raise();
    AddToKillfeed(_name);
    Object().Destroy();
}

void Enemy::AddToKillfeed(std::string_view name) const {
    const Ref<UIController> hud = UI->Get<UIController>();
    if (hud->displayEvents) {
        hud->AddKillfeed(name);
    }
}

void TrainingTarget::Damage(float damage) {
    if (!isDead) {
        Enemy::Damage(damage);
        PlayOn(this, "Target_Hit");
    }
}

void TrainingTarget::Die() {
    // Enemy::OnFrame keeps calling this while health is zero or below. The flag stops one fall
    // from raising OnDeath and starting the revival timer again in each frame.
    if (isDead) {
        return;
    }
    isDead = true;
    events.OnDeath.Raise();
    CallAfter(timeToRevive, &TrainingTarget::Revive);
    ShowMarkers(false);
    // A target is listed under its object's name, where a plain enemy uses _name.
    AddToKillfeed(Object().Name());
    PlayOn(this, "Target_Die");
}

void TrainingTarget::Revive() {
    isDead = false;
    PlayOn(this, "Target_Revive");
    // Health has to be back before the next OnFrame, or the target would fall again at once.
    health = maxHealth;
    shield = maxShield;
    ShowMarkers(true);
}

void TrainingTarget::ShowMarkers(bool shown) const {
    ShowIfPresent(healthSlider, shown);
    ShowIfPresent(shieldSlider, shown);
    const SceneObject* stand = Object().Parent();
    // The compass marker sits on the parent; a target without a parent or a marker skips this
    // step.
    if (CompassElement* marker = stand != nullptr ? stand->Get<CompassElement>() : nullptr) {
        shown ? marker->Add() : marker->Remove();
    }
}

}  // namespace driftline::fennic
