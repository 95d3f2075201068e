#pragma once

#include "engine/scene/component.h"

namespace driftline {
class RigidBody;
}

// Simple things to drop into a scene that is being tried out.
namespace driftline::boot {

/// Nudges its body along its up axis at a right click.
class DENEME : public Component {
public:
    Ref<RigidBody> rb;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Slides in the world's x-y plane with the "Horizontal" and "Vertical" axes.
class Player : public Component {
public:
    float speed = 5.0f;
    int startingHealth = 100;
    int currentHealth = 0;

    void TakeDamage(int damage) { currentHealth -= damage; }

private:
    void OnFirstFrame() override { currentHealth = startingHealth; }
    void OnFrame() override;
};

}  // namespace driftline::boot
