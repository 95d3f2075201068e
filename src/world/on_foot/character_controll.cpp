#include "world/on_foot/character_controll.h"

#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "world/on_foot/touch_controls.h"

namespace driftline {

void CharacterControll::OnCreate() {
    pw = Get<NetworkView>();
    characterController = Get<CharacterController>();
}

void CharacterControll::OnFrame() {
    if (pw && !pw->IsMine()) {
        return;
    }
    Walk();
    if (canMove) {
        Look();
    }
}

float CharacterControll::Speed() const {
    if (!canMove) {
        return 0.0f;
    }
    return Input().Keyboard().IsHeld(Key::LeftShift) ? runningSpeed : walkingSpeed;
}

// The speed of a fall is kept on landing, and holds the character to the ground on the way down a kerb.
void CharacterControll::Walk() {
    const Vec3 stride = (Object().Forward() * RunAxis.y + Object().Right() * RunAxis.x) * Speed();
    moveDirection = stride.WithY(moveDirection.y);
    if (!characterController->IsGrounded()) {
        moveDirection.y -= gravity * Time::Delta();
    }
    characterController->Move(moveDirection * Time::Delta());
}

void CharacterControll::Look() {
    rotationX = Clamp(rotationX - LookAxis.y * lookSpeed, -lookXLimit, lookXLimit);
    playerCamera->Object().SetLocalRotation(Quat::Euler(rotationX, 0.0f, 0.0f));
    Object().Rotate(Quat::Yaw(LookAxis.x * lookSpeed));
}

void MobileInput::OnFrame() {
    FindControls();
    CharacterControll& character = *Get<CharacterControll>();
    if (joyStick) {
        character.RunAxis = {joyStick->InputDirection.x, joyStick->InputDirection.y};
    }
    if (TouchField) {
        character.LookAxis = TouchField->TouchDist;
    }
}

// The controls may be hidden in the character's first frame, so they are looked for until they are found.
void MobileInput::FindControls() {
    if (!joy) {
        joy = FindObject("Joystick");
        joyStick = joy ? joy->Get<JoyStick>() : nullptr;
    }
    if (!Fixed) {
        Fixed = FindObject("Touchfield");
        TouchField = Fixed ? Fixed->Get<FixedTouchField>() : nullptr;
    }
}

}  // namespace driftline
