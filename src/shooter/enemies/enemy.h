#pragma once

#include "engine/core/event.h"
#include "engine/scene/template.h"
#include "engine/ui/slider.h"
#include "shooter/player/damageable.h"

namespace driftline::fennic {

/// Something to shoot at, with a shield and health, bars above it and figures that pop up when it is hit.
class Enemy : public Component, public IDamageable {
public:
    struct Events {
        Event<> OnSpawn, OnShoot, OnDamaged, OnDeath;
    };

    std::string _name;
    float health = 0.0f;
    float maxHealth = 0.0f;
    float shield = 0.0f;
    float maxShield = 0.0f;
    Ref<Slider> healthSlider;
    Ref<Slider> shieldSlider;
    bool showUI = false;
    Template damagePopUp;  ///< Its first child holds a label.
    Color shieldColor;
    Color healthColor;
    float xVariation = 0.0f;
    Events events;

    void Damage(float damage) override;
    virtual void Die();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

    void AddToKillfeed(std::string_view name) const;

private:
    void PopUp(float damage) const;

    Ref<SceneObject> player;
    Ref<SceneObject> UI;
};

/// Falls over instead of dying, and stands up again.
class TrainingTarget : public Enemy {
public:
    float timeToRevive = 0.0f;
    bool isDead = false;

    void Damage(float damage) override;
    void Die() override;
    void Revive();

private:
    void ShowMarkers(bool shown) const;
};

}  // namespace driftline::fennic
