#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "shooter/player/damageable.h"

namespace driftline {
class Image;
class Label;
class Slider;
}  // namespace driftline

namespace driftline::fennic {

class PlayerMovement;

/// The player's health and shield, their place on the HUD, and whether the player is in control.
class PlayerStats : public Component, public IDamageable {
public:
    struct Events {
        Event<> OnDeath, OnDamage, OnHeal;
    };

    float health = 0.0f;
    float maxHealth = 0.0f;
    float shield = 0.0f;
    float maxShield = 0.0f;
    float damageMultiplier = 0.0f;  ///< On the damage dealt, not on the damage taken.
    float healMultiplier = 0.0f;

    Ref<Image> healthStatesEffect;
    Color damageColor;
    Color healColor;
    float fadeOutTime = 0.0f;  ///< The alpha that the tint loses in a second.

    bool takesFallDamage = false;
    float minimumHeightDifferenceToApplyDamage = 0.0f;
    float fallDamageMultiplier = 0.0f;

    bool barHealthDisplay = false;
    bool numericHealthDisplay = false;
    Ref<Slider> healthSlider;
    Ref<Slider> shieldSlider;
    Ref<Label> healthTextDisplay;
    Ref<Label> shieldTextDisplay;

    std::optional<float> height;  ///< The highest point of the current fall.
    bool isDead = false;
    Events events;
    bool controllable = true;

    /// `controllable` as of the last frame, for code that has no link to the player.
    static bool& Controllable() { return *controllableCopy; }

    void Damage(float damage) override;
    /// What the health cannot take goes to the shield.
    void Heal(float healAmount);
    bool CanBeHealed() const { return maxShield != 0.0f ? shield < maxShield : health < maxHealth; }
    void Die();

    void LoseControl() { controllable = false; }
    void GrantControl() { controllable = true; }
    void ToggleControl() { controllable = !controllable; }
    void CheckIfCanGrantControl();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void ShowVitals() const;
    void ManageFallDamage();

    static inline RunStatic<bool> controllableCopy;
    Ref<PlayerMovement> player;
    Ref<PlayerStats> stats;
};

/// Keeps the player's visible model with the body.
class PlayerGraphics : public Component {
public:
    Ref<SceneObject> player;

private:
    void OnFrame() override { Object().SetPosition(player->Position()); }
};

}  // namespace driftline::fennic
