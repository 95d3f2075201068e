#pragma once

#include "content/weapons/player.h"
#include "content/weapons/weapons.h"
#include "engine/scene/find.h"
#include "shooter/inputs/input_manager.h"
#include "shooter/movement/player_movement.h"
#include "shooter/player/player_stats.h"
#include "shooter/weapons/weapon_controller.h"
#include "support/ui_test.h"

namespace driftline::fennic {

/// Counts what it is dealt.
class Dummy : public Component, public IDamageable {
public:
    float taken = 0.0f;
    int hits = 0;

    void Damage(float damage) override {
        taken += damage;
        ++hits;
    }
};

/// The range's player, on a bare floor that ends 100 m ahead.
class ShooterTest : public UiTest {
protected:
    static constexpr float floorEnd = 100.0f;
    static constexpr float eyeHeight = 1.65f;

    /// `adjust` runs before anything wakes. Afterwards the first weapon is ready to fire.
    void Start(const std::function<void()>& adjust = [] {}) {
        Restart();
        RegisterShooterAssets();
        BuildAndWake([&] {
            AddBox(Vec3::down, {2.0f * floorEnd, 2.0f, 2.0f * floorEnd}, surface::ground);
            player = AddShooterPlayer(Vec3::zero);
            movement = player->Get<PlayerMovement>();
            stats = player->Get<PlayerStats>();
            weapons = player->Get<WeaponController>();
            adjust();
        });
        RunSeconds(0.6f);
    }

    /// Starts with an adjusted copy of that weapon, which has no spread, and the pistol in the second slot.
    void StartWith(
        std::string_view name, const std::function<void(Weapon_SO&)>& adjust = [](Weapon_SO&) {}) {
        Start([&] {
            auto weapon = std::make_shared<Weapon_SO>(*LoadWeapon(name));
            weapon->spreadAmount = 0.0f;
            adjust(*weapon);
            weapons->initialWeapons = {weapon, LoadWeapon("pistol")};
            weapons->events.OnShoot.Subscribe(*this, [this] { ++shots; });
            shots = 0;
        });
    }

    static SceneObject& AddBox(Vec3 centre, Vec3 size, int layer) {
        SceneObject& box = SceneObject::Create("Box", {centre});
        box.SetLayer(layer);
        AddBoxCollider(box, size);
        return box;
    }

    static Dummy& AddDummy(Vec3 centre) {
        return AddBox(centre, {1.0f, 1.0f, 0.1f}, surface::enemy).Add<Dummy>();
    }
    static Dummy& AddDummyAhead(float distance) { return AddDummy({0.0f, eyeHeight, distance}); }

    static void Hold(Key key, bool down = true) { Input().Feed(KeyEvent{key, down}); }
    static void Hold(MouseButton button, bool down = true) { Input().Feed(MouseButtonEvent{button, down}); }

    template <class Control>
    void HoldFor(Control control, float seconds) {
        Hold(control);
        RunSeconds(seconds);
        Hold(control, false);
        RunFrames();
    }

    /// A short pull, and the time for its shot to land.
    void Fire() {
        HoldFor(MouseButton::Left, 0.05f);
        RunSeconds(0.3f);
    }

    Ref<SceneObject> player;
    Ref<PlayerMovement> movement;
    Ref<PlayerStats> stats;
    Ref<WeaponController> weapons;
    int shots = 0;
};

}  // namespace driftline::fennic
