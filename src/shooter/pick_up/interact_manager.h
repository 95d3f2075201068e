#pragma once

#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"

namespace driftline::fennic {

class WeaponController;

/// On the player: prompts for what is being looked at, uses it after a hold, and drops the weapon in hand.
class InteractManager : public Component {
public:
    struct Events {
        Event<> OnFinishedInteraction;
    };

    LayerMask mask;  ///< Every object on these layers carries an Interactable.
    Ref<SceneObject> lookingAt;
    bool canDrop = false;
    Template weaponGenericPickeable;
    float detectInteractionDistance = 0.0f;
    float droppingDistance = 0.0f;
    float progressRequiredToInteract = 0.0f;  ///< Seconds.
    float interactInterval = 0.4f;
    Ref<SceneObject> interactUI;  ///< Its child "Progress" is a filled image.
    Ref<Label> interactText;
    Ref<SceneObject> forbiddenInteractionUI;
    Ref<Label> forbiddenText;  ///< Why the box is refused.
    Events events;

    void ResetInteractTimer() { alreadyInteracted = false; }

private:
    /// Below zero, so that even an interaction that takes no time needs the input.
    static constexpr float notHolding = -0.01f;

    void OnFirstFrame() override;
    void OnFrame() override;

    void Detect();
    bool IsForbidden(const SceneObject& object) const;
    void SetLookingAt(SceneObject* object);
    void HandleHold();
    void ShowProgress(bool shown) const;
    void PerformInteraction();
    void HandleDrop() const;

    Ref<Camera> mainCamera;
    Ref<SceneObject> orientation;
    Ref<WeaponController> wcon;
    float progressElapsed = notHolding;
    bool alreadyInteracted = false;
};

}  // namespace driftline::fennic
