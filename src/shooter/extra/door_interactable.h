#pragma once

#include "engine/audio/audio_clip.h"
#include "shooter/pick_up/interactable.h"

namespace driftline::fennic {

class PlayerMovement;

/// A door whose right vector points through the doorway. It opens the way that the player faces.
class DoorInteractable : public Interactable {
public:
    std::string openInteractionText;
    std::string closeInteractionText;
    std::string lockedInteractionText;
    bool isLocked = false;
    Ref<SceneObject> doorPivot;
    float openedDoorRotation = 0.0f;
    float speed = 0.0f;
    AudioClipPtr openDoorSFX;
    AudioClipPtr closeDoorSFX;
    AudioClipPtr lockedDoorSFX;
    bool isOpened = false;

    void Interact() override;
    void Lock() { isLocked = true; }
    void UnLock() { isLocked = false; }
    void ToggleLock() { isLocked = !isLocked; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Quat closedRot;
    Ref<PlayerMovement> pl;
    int side = 1;
};

}  // namespace driftline::fennic
