#pragma once

#include "engine/physics/contacts.h"
#include "engine/ui/image.h"

namespace driftline::fennic {

class PlayerStats;

/// Works on the player who stands in its trigger.
class PowerUp : public Component, public TriggerListener {
public:
    bool reappears = false;
    float reappearTime = 0.0f;
    Ref<Image> Timer;  ///< Fills until it is back. Without one it never comes back.
    bool used = false;

    virtual void Interact(PlayerStats& /*player*/) {}

protected:
    float timer = 0.0f;  ///< Seconds until it is back.

private:
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;
};

class DamageMultiplier : public PowerUp {
public:
    float damageMultiplierAddition = 0.0f;

    void Interact(PlayerStats& player) override;
};

class HealMultiplierPowerUp : public PowerUp {
public:
    float healMultiplierAddition = 0.0f;

    void Interact(PlayerStats& player) override;
};

/// Stays where it is for a player who has nothing to heal.
class Healthpack : public PowerUp {
public:
    float healAmount = 0.0f;

    void Interact(PlayerStats& player) override;
};

/// Hurts the player once for each time that they enter it.
class HurtTrigger : public Component, public TriggerListener {
public:
    float damage = 0.0f;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace driftline::fennic
