#pragma once

#include "engine/physics/contacts.h"

namespace driftline::fennic {

/// Reloads the scene on the reload input. It belongs on something that is shown only after a death.
class DeathRestart : public Component {
    void OnFrame() override;
};

/// Q shows and hides a panel.
class ShowAndHide : public Component {
public:
    Ref<SceneObject> panel;

private:
    void OnFrame() override;

    bool input = false;
    bool holding = false;
};

class DestroyMe : public Component {
public:
    float timeToDestroy = 0.0f;

    void DestroyMeObj() { Object().Destroy(); }

private:
    void OnFirstFrame() override { CallAfter(timeToDestroy, &DestroyMe::DestroyMeObj); }
};

/// From their first touch on, the player passes through it.
class IgnoreCollision : public Component, public ContactListener {
    void OnContactBegin(const Collision& collision) override;
};

/// Turns to face the player, and stays upright.
class LookAt : public Component {
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<SceneObject> Player;
};

}  // namespace driftline::fennic
