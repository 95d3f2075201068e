/*
 * The parent's movement since the last frame gives a velocity, which is smoothed and then sets
 * both the animator's speed and the figure's heading.
 */
#include "world/on_foot/gait.h"

#include "engine/animation/animator.h"

namespace driftline {
namespace {

// Per second.
constexpr float speedEasing = 10.0f;
constexpr float turnEasing = 12.0f;

constexpr float slowestHeading = 0.5f;
/// Anything faster is a jump to another place.
constexpr float fastestRun = 15.0f;

}  // namespace

void Gait::AfterFrame() {
    const float dt = Time::Delta();
    if (dt <= 0.0f) {
        return;
    }
    const SceneObject& character = *Object().Parent();
    // Without a last position, as after OnEnable, the first frame counts as standing still.
    const Vec3 moved = character.Position() - lastPosition.value_or(character.Position());
    lastPosition = character.Position();
    velocity = Lerp(velocity, ClampLength(moved.WithY(0.0f) / dt, fastestRun), dt * speedEasing);

    Get<Animator>()->SetFloat(speedParameter, velocity.Length());
    // A figure that has nearly stopped keeps its heading, as so small a velocity gives no steady
    // direction.
    if (velocity.Length() > slowestHeading) {
        Object().SetRotation(Slerp(Object().Rotation(), Quat::Look(velocity), dt * turnEasing));
    }
}

}  // namespace driftline
