/*
 * Registers the probes that read the shooter player's stats, movement and held weapon, and the
 * health of an enemy by name. Subjects are looked up again at each reading, so the probes can be
 * registered before the scene has them and give null while they are absent. AddShooterProbes is
 * the way in and calls the two local helpers.
 */
#include "autoplay/probes/areas.h"
#include "engine/scene/find.h"
#include "shooter/enemies/enemy.h"
#include "shooter/movement/player_movement.h"
#include "shooter/player/player_stats.h"
#include "shooter/weapons/weapon_controller.h"

namespace driftline {
namespace {

using namespace fennic;

void AddMovementProbes(ProbeTable& table) {
    const auto player = FindComponent<PlayerMovement>;
    // Height does not count: a velocity of (3, 10, 4) is flattened to (3, 0, 4) and reads as 5.
    table.AddFor(player, "shooter.speed",
                 [](const PlayerMovement& body) { return body.rb->velocity.WithY(0.0f).Length(); });
    // AddFor calls its reader through std::invoke, so a pointer to a member serves as well as a
    // lambda.
    table.AddFor(player, "shooter.yaw", &PlayerMovement::desiredX);
    table.AddFor(player, "shooter.grounded", &PlayerMovement::grounded);
    table.AddFor(player, "shooter.wallRunning", &PlayerMovement::wallRunning);
    table.AddFor(player, "shooter.crouching", &PlayerMovement::isCrouching);
    table.AddFor(player, "shooter.jumps", &PlayerMovement::jumpCount);
    table.AddFor(player, "shooter.dashes", &PlayerMovement::currentDashes);
    table.AddFor(player, "shooter.stamina", &PlayerMovement::stamina);
}

void AddWeaponProbes(ProbeTable& table) {
    // Gives null without a controller or without a weapon in hand, which AddFor turns into a null
    // value. The readers below therefore get an identification that exists.
    const auto held = []() -> const WeaponIdentification* {
        const WeaponController* weapons = FindComponent<WeaponController>();
        return weapons != nullptr && weapons->weapon ? weapons->id.Get() : nullptr;
    };
    table.AddFor(held, "shooter.weapon", [](const WeaponIdentification& id) { return id.weapon->_name; });
    table.AddFor(held, "shooter.bullets", &WeaponIdentification::bulletsLeftInMagazine);
    table.AddFor(held, "shooter.reserve", &WeaponIdentification::totalBullets);
}

}  // namespace

void AddShooterProbes(ProbeTable& table) {
    const auto stats = FindComponent<PlayerStats>;
    table.AddFor(stats, "shooter.health", &PlayerStats::health);
    table.AddFor(stats, "shooter.shield", &PlayerStats::shield);
    table.AddFor(stats, "shooter.damageMultiplier", &PlayerStats::damageMultiplier);
    table.AddFor(stats, "shooter.healMultiplier", &PlayerStats::healMultiplier);
    AddMovementProbes(table);
    AddWeaponProbes(table);
    // "health:NAME" gives null both when no object is found and when the object is no Enemy.
    table.AddFamily("health", [](const std::string& name) {
        const SceneObject* object = FindObject(name);
        const Enemy* enemy = object != nullptr ? object->Get<Enemy>() : nullptr;
        return enemy != nullptr ? ProbeValue(enemy->health) : ProbeValue();
    });
}

}  // namespace driftline
