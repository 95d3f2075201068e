#pragma once

#include "engine/physics/collider.h"

namespace driftline {

/// An upright capsule that walks: it slides along walls and climbs kerbs, and needs no body. It never pushes
/// a body; one that runs into it shoves it aside at its next move. What it touches is reported to the
/// ContactListeners of both sides in every physics step.
class CharacterController : public CapsuleCollider {
public:
    float stepOffset = 0.3f;  ///< The highest kerb that it climbs.
    float slopeLimit = 45.0f;
    float skinWidth = 0.02f;  ///< The gap that it keeps.

    /// Applies no gravity of its own.
    void Move(Vec3 motion);
    /// The last move ended on ground.
    bool IsGrounded() const { return grounded; }
    /// How far the last move really went, over the frame time.
    Vec3 Velocity() const { return velocity; }

private:
    bool grounded = false;
    Vec3 velocity;
};

}  // namespace driftline
