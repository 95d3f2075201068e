/*
 * Offers small helpers shared by the shooter: weapon spread, an animator flag that resets itself,
 * cursor capture, and calls that accept an absent object.
 */
#include "shooter/managers/utilities.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/showing.h"
#include "shooter/conventions.h"

namespace driftline::fennic {
namespace {

constexpr float pulseSeconds = 0.01f;

}  // namespace

Vec3 FennicUtilities::GetSpreadDirection(float amount, const Camera& camera) {
    // Along the view's own axes, so that the pattern does not turn with the heading.
    const SceneObject& view = camera.Object();
    // The two offsets are drawn separately, so the pattern is a square. An amount of 0.1 leans the
    // direction by at most about 8 degrees, at a corner.
    const float across = Random().Range(-amount, amount);
    const float up = Random().Range(-amount, amount);
    return view.Right() * across + view.Up() * up + view.Forward();
}

// The text is taken by value because the routine is still running after the caller's own string
// may be gone.
Routine FennicUtilities::PlayAnim(std::string anim, Ref<Animator> animated) {
    if (animated) {
        animated->SetBool(anim, true);
    }
    co_await Seconds{pulseSeconds};
    // Asked again, since the animator may have been destroyed during the wait.
    if (animated) {
        StopAnim(anim, *animated);
    }
}

void FennicUtilities::StopAnim(std::string_view anim, Animator& animated) {
    animated.SetBool(anim, false);
}

bool FennicUtilities::EmptyString(std::string_view string_) {
    return string_.empty() || string_.find(' ') != std::string_view::npos;
}

void CaptureCursor(bool captured) {
    Screen().cursorLocked = captured;
    Screen().cursorVisible = !captured;
}

Ref<SceneObject> FindPlayer() {
    return FindWithTag(tags::player);
}

void DestroyIfPresent(SceneObject* object) {
    if (object != nullptr) {
        object->Destroy();
    }
}

void ShowIfPresent(const Component* part, bool shown) {
    ShowIfLinked(part != nullptr ? &part->Object() : nullptr, shown);
}

}  // namespace driftline::fennic
