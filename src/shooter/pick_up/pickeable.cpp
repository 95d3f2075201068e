/*
 * Animates pick-ups, swaps their icon and model, and lets an ammunition box add to the reserve of
 * the weapon in hand.
 */
#include "shooter/pick_up/pickeable.h"

#include "shooter/managers/utilities.h"
#include "shooter/weapons/weapon_controller.h"

namespace driftline::fennic {
namespace {

constexpr float risePerFrame = 1.0f / 7000.0f;

}  // namespace

void Pickeable::OnFirstFrame() {
    Interactable::OnFirstFrame();
    pickeable = false;
    obj = Object().FindChild("Graphics");
}

void Pickeable::OnFrame() {
    if (rotates) {
        obj->Rotate(Quat::Yaw(rotationSpeed * Time::Delta()));
    }
    if (translates) {
        timer += Time::Delta() * translationSpeed;
        // The sine gives the step, not the height: the model climbs for half a cycle and sinks for
        // the other, by at most 1/7000 of a unit a frame.
        obj->SetLocalPosition(obj->LocalPosition() + Vec3::up * std::sin(timer) * risePerFrame);
    }
}

void Pickeable::ShowAs(TexturePtr icon, const Template& model) {
    if (image) {
        image->sprite = std::move(icon);
    }
    // The old model goes first, or both would be shown.
    DestroyIfPresent(graphics->Child(0));
    model.Spawn(*graphics);
}

void BulletsPickeable::OnFirstFrame() {
    ShowAs(bulletsIcon, bulletsGraphics);
    Pickeable::OnFirstFrame();
}

void BulletsPickeable::Interact() {
    const Ref<WeaponController> controller = player->Get<WeaponController>();
    // Without a weapon nothing is added and the box stays.
    if (controller->weapon) {
        controller->id->totalBullets += amountOfBullets;
        Object().Destroy();
    }
}

}  // namespace driftline::fennic
