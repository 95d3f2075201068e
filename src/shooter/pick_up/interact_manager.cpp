/*
 * Finds what the player looks at, turns a held input into an interaction, and drops the weapon in
 * hand. Each frame a ray from the camera chooses between the normal prompt and the refusal, and
 * sets lookingAt; the hold timer then works on that target, so detection has to come first. A
 * completed hold calls Interact on the target and blocks further frames until a delayed call
 * clears alreadyInteracted. Dropping is handled last and goes through a newly spawned pick-up that
 * copies the weapon before the controller releases it.
 */
#include "shooter/pick_up/interact_manager.h"

#include "shooter/inputs/input_manager.h"
#include "shooter/movement/player_movement.h"
#include "shooter/pick_up/weapon_pickeable.h"
#include "shooter/player/player_stats.h"
#include "shooter/weapons/weapon_controller.h"

namespace driftline::fennic {
namespace {

// Called only after IsForbidden has refused, so the weapon is either null or has no limited
// magazines. The null test must stay first, because the next one dereferences the weapon.
std::string_view RefusalFor(const Weapon_SO* weapon) {
    if (weapon == nullptr) {
        return "No weapon in hand to load";
    }
    if (weapon->infiniteBullets) {
        return "This weapon takes no ammunition";
    }
    // Without limited magazines every reload is a full one.
    return "This weapon never runs out of ammunition";
}

}  // namespace

void InteractManager::OnFirstFrame() {
    wcon = Get<WeaponController>();
    mainCamera = wcon->mainCamera;
    orientation = Get<PlayerMovement>()->orientation;
}

void InteractManager::OnFrame() {
    // Detection, hold and drop all pause together, both without control and during the interval
    // after an interaction.
    if (alreadyInteracted || !PlayerStats::Controllable()) {
        return;
    }
    Detect();
    HandleHold();
    HandleDrop();
}

void InteractManager::Detect() {
    const SceneObject& eyes = mainCamera->Object();
    const auto seen = Physics::Raycast(eyes.Position(), eyes.Forward(), detectInteractionDistance, mask);
    const bool forbidden = seen && IsForbidden(seen->Object());
    forbiddenInteractionUI->SetActive(forbidden);
    interactUI->SetActive(seen && !forbidden);
    // A refused box ends the look at whatever was seen before it: only what is looked at can be taken.
    SetLookingAt(seen && !forbidden ? &seen->Object() : nullptr);
    if (forbidden) {
        forbiddenText->text = RefusalFor(wcon->weapon.get());
    }
}

bool InteractManager::IsForbidden(const SceneObject& object) const {
    // Only ammunition can be refused: it needs a weapon in hand whose magazines are limited. Other
    // objects pass, even with empty hands.
    return object.Get<BulletsPickeable>() != nullptr && !(wcon->weapon && wcon->weapon->limitedMagazines);
}

void InteractManager::SetLookingAt(SceneObject* object) {
    // The old target is cleared before the new one is marked. When both are the same object, the
    // flag ends true; the reverse order would leave it false.
    if (lookingAt) {
        lookingAt->Get<Interactable>()->interactable = false;
    }
    Interactable* target = object != nullptr ? object->Get<Interactable>() : nullptr;
    // Stays null for an object without an Interactable, which is what lets the other methods
    // dereference the component unchecked.
    lookingAt = target != nullptr ? object : nullptr;
    if (target != nullptr) {
        target->interactable = true;
        interactText->text = target->interactText;
    }
}

void InteractManager::HandleHold() {
    const bool holds = lookingAt && InputManager::interacting;
    // Letting go or losing the target starts the count again from notHolding. With 0.5 seconds
    // required and frames of 0.02, the count goes from -0.01 to 0.49 after 25 frames and completes
    // on the 26th.
    progressElapsed = holds ? progressElapsed + Time::Delta() : notHolding;
    // The bar is shown only for a requirement above zero, which also keeps ShowProgress from
    // dividing by zero.
    ShowProgress(holds && progressRequiredToInteract > 0.0f);
    // The separate test for zero makes an instant interaction fire on the first held frame. A
    // frame of 0.005 seconds would reach just -0.005, still below the requirement.
    if (holds && (progressElapsed >= progressRequiredToInteract || progressRequiredToInteract == 0.0f)) {
        PerformInteraction();
    }
}

void InteractManager::ShowProgress(bool shown) const {
    const Ref<SceneObject> progress = interactUI->FindChild("Progress");
    progress->SetActive(shown);
    if (shown) {
        Ref(progress->Get<Image>())->SetFillAmount(progressElapsed / progressRequiredToInteract);
    }
}

void InteractManager::PerformInteraction() {
    ShowProgress(false);
    progressElapsed = notHolding;
    alreadyInteracted = true;
    // Must run before SetLookingAt(nullptr), which gives up the target that this call needs.
    lookingAt->Get<Interactable>()->Interact();
    CallAfter(interactInterval, &InteractManager::ResetInteractTimer);
    interactUI->SetActive(false);
    SetLookingAt(nullptr);
    events.OnFinishedInteraction.Raise();
}

void InteractManager::HandleDrop() const {
    if (!InputManager::dropping || !canDrop || !wcon->weapon || wcon->Reloading()) {
        return;
    }
    const Vec3 ahead = orientation->Position() + orientation->Forward() * droppingDistance;
    const Ref<SceneObject> pickUp = weaponGenericPickeable.Spawn(ahead, orientation->Rotation());
    // Drop copies the weapon and its bullet counts out of the controller, so it has to finish
    // before the weapon is released.
    Ref(pickUp->Get<WeaponPickeable>())->Drop(*wcon, *orientation);
    wcon->ReleaseCurrentWeapon();
}

}  // namespace driftline::fennic
