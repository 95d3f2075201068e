#pragma once

#include <string>

#include "engine/scene/component.h"

namespace driftline {
class Animator;
class Camera;
}  // namespace driftline

namespace driftline::fennic {

class FennicUtilities {
public:
    /// The camera's forward direction, off by up to `amount` across and up its view. It is not normalised.
    static Vec3 GetSpreadDirection(float amount, const Camera& camera);
    /// Sets a boolean of the animator for a moment.
    static Routine PlayAnim(std::string anim, Ref<Animator> animated);
    static void StopAnim(std::string_view anim, Animator& animated);
    /// True as well for a text with a space in it.
    static bool EmptyString(std::string_view string_);
};

/// Locks and hides the cursor, or frees and shows it.
void CaptureCursor(bool captured);

/// The object tagged as the player; empty when there is none.
Ref<SceneObject> FindPlayer();

// For the optional parts of a level or a HUD.
void DestroyIfPresent(SceneObject* object);
void ShowIfPresent(const Component* part, bool shown);

}  // namespace driftline::fennic
