/*
 * Input moves both kinds of object, one by a push on its physics body and the other by a step
 * scaled to the frame's time.
 */
#include "world/boot/movers.h"

#include "engine/input/input.h"
#include "engine/input/named_axes.h"
#include "engine/physics/rigid_body.h"

namespace driftline::boot {

void DENEME::OnFirstFrame() {
    rb = Get<RigidBody>();
}

void DENEME::OnFrame() {
    constexpr float nudge = 50.0f;
    if (rb && Input().Mouse().WasPressed(MouseButton::Right)) {
        rb->AddForceAtPosition(Object().Up() * nudge, Object().Position());
    }
}

void Player::OnFrame() {
    // Holding both axes goes no faster than holding one, as 1 and 1 become about 0.71 each.
    const Vec3 direction = Vec3{Axes().Value("Horizontal"), Axes().Value("Vertical"), 0.0f}.Normalized();
    Object().Move(direction * speed * Time::Delta());
}

}  // namespace driftline::boot
