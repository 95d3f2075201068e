/*
 * These tests feed key, mouse and gamepad input to the shooter and check what the player, the
 * weapon and the listeners make of it. Most go through the whole scene, while the last drives a
 * PlayerActions of its own and counts callbacks.
 */
#include "engine/ui/label.h"
#include "shooter/inputs/player_actions.h"
#include "shooter_test.h"

namespace driftline::fennic {
namespace {

using ShooterInput = ShooterTest;

TEST_F(ShooterInput, AToggledStanceFlipsOncePerPress) {
    Start([&] { movement->alternateCrouch = weapons->alternateAiming = true; });
    for (const bool expected : {true, false}) {
        // Held for many frames on purpose: a toggle that looked at the key's state instead of the
        // press would flip again and again.
        HoldFor(Key::LeftCtrl, 0.2f);
        HoldFor(MouseButton::Right, 0.2f);
        EXPECT_EQ(InputManager::crouching, expected);
        EXPECT_EQ(weapons->isAiming, expected);
    }
}

TEST_F(ShooterInput, AGamepadLooksMovesAndChangesTheKeyHint) {
    Start();
    FindObject("ShooterHud")->FindDescendant("InteractKey")->SetParent(FindObject("ShooterHud"));
    Feed(GamepadAxisEvent{GamepadAxis::RightY, 1.0f});
    Feed(GamepadAxisEvent{GamepadAxis::LeftY, 1.0f});
    RunSeconds(0.3f);
    // Pushing the right stick up raises the view, and the left one walks the player forward along
    // z.
    EXPECT_GT(movement->playerCam->Forward().y, 0.3f);
    EXPECT_GT(player->Position().z, 0.8f);
    EXPECT_EQ(TextOf(*FindObject("InteractKey")), "Button North");
}

TEST_F(ShooterInput, ASecondManagerLeavesAndTheFirstKeepsWorking) {
    Start();
    Templates::Load(InputManager::templateName).Spawn();
    RunFrames();
    EXPECT_EQ(FindComponents<InputManager>().size(), 1U);
    Fire();
    // A single shot has been taken from the magazine, though two managers were spawned.
    EXPECT_EQ(weapons->id->bulletsLeftInMagazine, 11);
}

class ReloadListener : public Tracked, public IGameControlsActions {
public:
    // Counts every phase of the reload action, not every press.
    int heard = 0;

    void OnReloading(const InputAction&) override { ++heard; }
    void OnJumping(const InputAction&) override {}
    void OnDashing(const InputAction&) override {}
    void OnMelee(const InputAction&) override {}
    void OnCrouching(const InputAction&) override {}
    void OnSprinting(const InputAction&) override {}
    void OnFiring(const InputAction&) override {}
    void OnScrolling(const InputAction&) override {}
    void OnAiming(const InputAction&) override {}
    void OnInteracting(const InputAction&) override {}
    void OnDrop(const InputAction&) override {}
    void OnChangeWeapons(const InputAction&) override {}
    void OnPause(const InputAction&) override {}
    void OnMovement(const InputAction&) override {}
};

// One tap is heard three times, once for each phase. Adding the same listener twice must not
// double that to six, and after SetCallbacks() the second tap goes to the new listener alone,
// which leaves both at three.
TEST_F(ShooterInput, AListenerHearsEachPhaseOnceUntilItIsReplaced) {
    PlayerActions actions;
    actions.Enable();
    ReloadListener first;
    ReloadListener second;
    actions.GameControls().AddCallbacks(first);
    actions.GameControls().AddCallbacks(first);
    Tap(Key::R);
    actions.GameControls().SetCallbacks(second);
    Tap(Key::R);
    EXPECT_EQ(first.heard, 3);
    EXPECT_EQ(second.heard, 3);
}

}  // namespace

}  // namespace driftline::fennic
