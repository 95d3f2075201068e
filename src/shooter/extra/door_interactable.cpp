/*
 * Swings a door between its closed rotation and an angle to either side. Interact flips the state
 * and sets the prompt and the side, and OnFrame eases the pivot to match. A lock stops Interact,
 * but not a swing already under way.
 */
#include "shooter/extra/door_interactable.h"

#include "shooter/effects/easing.h"
#include "shooter/managers/sound_manager.h"
#include "shooter/movement/player_movement.h"

namespace driftline::fennic {
namespace {

constexpr float pitchVariation = 0.1f;

}  // namespace

void DoorInteractable::OnFirstFrame() {
    Interactable::OnFirstFrame();
    closedRot = doorPivot->Rotation();
    pl = player->Get<PlayerMovement>();
    interactText = openInteractionText;
}

void DoorInteractable::Interact() {
    if (isLocked) {
        SoundManager::Play(lockedDoorSFX, 0.0f, pitchVariation);
        return;
    }
    isOpened = !isOpened;
    interactText = isOpened ? closeInteractionText : openInteractionText;
    SoundManager::Play(isOpened ? openDoorSFX : closeDoorSFX, 0.0f, pitchVariation);
    // Facing along the door's right vector gives 1, otherwise -1, so an openedDoorRotation of 90
    // leads to 90 or -90.
    side = Dot(Object().Right(), pl->orientation->Forward()) > 0.0f ? 1 : -1;
}

void DoorInteractable::OnFrame() {
    if (isLocked) {
        interactText = lockedInteractionText;
    }
    const float share = Time::Delta() * speed;
    if (isOpened) {
        const Vec3 angles =
            doorPivot->LocalEulerAngles().WithY(openedDoorRotation * static_cast<float>(side));
        EaseToward(*doorPivot, Quat::Euler(angles), share);
    } else {
        // closedRot was read as a world rotation, hence the world setter here and the local one
        // above.
        doorPivot->SetRotation(Lerp(doorPivot->Rotation(), closedRot, share));
    }
}

}  // namespace driftline::fennic
