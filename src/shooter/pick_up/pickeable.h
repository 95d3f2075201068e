#pragma once

#include "engine/core/event.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "shooter/pick_up/interactable.h"

namespace driftline::fennic {

/// A pick-up that turns and floats where it lies.
class Pickeable : public Interactable {
public:
    struct Events {
        Event<> OnPickUp;
    };

    Events events;
    bool rotates = false;
    bool translates = false;
    float rotationSpeed = 0.0f;  ///< Degrees a second.
    float translationSpeed = 0.0f;
    Ref<Image> image;
    Ref<SceneObject> graphics;  ///< Its first child is the model.
    bool dropped = false;
    bool pickeable = false;

    void Interact() override { events.OnPickUp.Raise(); }

protected:
    void OnFirstFrame() override;

    /// Takes the place of the icon and the model that it showed so far.
    void ShowAs(TexturePtr icon, const Template& model);

private:
    void OnFrame() override;

    Ref<SceneObject> obj;
    float timer = 0.0f;
};

/// Adds to the reserve of the weapon in hand.
class BulletsPickeable : public Pickeable {
public:
    int amountOfBullets = 0;
    TexturePtr bulletsIcon;
    Template bulletsGraphics;
    int currentBullets = 0;
    int totalBullets = 0;

    void Interact() override;

private:
    void OnFirstFrame() override;
};

}  // namespace driftline::fennic
