/*
 * Eases the gap between the bars toward a size that fits the player's movement, and draws the bars
 * around the middle of the screen. Two pulls can act in a frame: a weak one toward defaultSpread,
 * then the stronger one from FollowMovement, which is left out while the trigger is down and the
 * weapon can shoot.
 */
#include "shooter/ui/crosshair.h"

#include "engine/platform/screen.h"
#include "shooter/inputs/input_manager.h"
#include "shooter/managers/pause_menu.h"
#include "shooter/movement/player_movement.h"
#include "shooter/player/player_stats.h"
#include "shooter/weapons/weapon_controller.h"

namespace driftline::fennic {
namespace {

// A tenth of the normal pull: with a resizeSpeed of 3 and a frame of 0.02 seconds it closes 0.6%
// of the distance, where Resize closes 6%.
constexpr float restingPull = 0.1f;

}  // namespace

void Crosshair::ResetCrosshair() {
    spread = defaultSpread;
    color = defaultColor;
    originalWidth = width;
}

void Crosshair::Resize(float newSize) {
    spread = Lerp(spread, newSize, resizeSpeed * Time::Delta());
}

void Crosshair::SpotEnemy(bool spotted) {
    color = spotted ? enemySpottedColor : defaultColor;
    width = Lerp(width, spotted ? enemySpottedWidth : originalWidth, resizeSpeed);
}

void Crosshair::OnFrame() {
    spread = Lerp(spread, defaultSpread, resizeSpeed * Time::Delta() * restingPull);
    if (!InputManager::shooting || !player->weapon->canShoot) {
        FollowMovement();
    }
}

void Crosshair::FollowMovement() {
    if (!player->grounded) {
        Resize(jumpSpread);
        return;
    }
    if (player->currentSpeed == player->runSpeed) {
        Resize(runSpread);
        return;
    }
    // currentSpeed can equal walkSpeed while the player stands still, so IsMoving chooses between
    // the walking gap and the resting one.
    if (player->currentSpeed == player->walkSpeed) {
        Resize(player->IsMoving() ? walkSpread : defaultSpread);
    }
    if (player->currentSpeed == player->crouchSpeed) {
        Resize(crouchSpread);
    }
}

void Crosshair::OnOverlay(Overlay& overlay) {
    const bool usesSights = player->weapon->IsAimingWeapon() && player->weapon->removeCrosshairOnAiming;
    if (player->stats->isDead || usesSights || PauseMenu::isPaused()) {
        return;
    }
    const Vec2 centre = ScreenSize{Screen().size.width / 2, Screen().size.height / 2}.ToVec2();
    // The middle of a bar lies half the spread from the centre, and taking off half the extent
    // gives its corner. With a spread of 30 and a size of 10, the lower bar covers 10 to 20 pixels
    // below the centre.
    const auto bar = [&](bool shown, Vec2 outward, Vec2 extent) {
        if (shown) {
            overlay.Fill({centre + (outward * spread - extent) * 0.5f, extent}, color);
        }
    };
    const CrosshairShape::Parts& parts = Ref(Get<CrosshairShape>())->parts;
    bar(parts.downPart, {0.0f, 1.0f}, {width, size});
    bar(parts.topPart, {0.0f, -1.0f}, {width, size});
    bar(parts.rightPart, {1.0f, 0.0f}, {size, width});
    bar(parts.leftPart, {-1.0f, 0.0f}, {size, width});
}

}  // namespace driftline::fennic
