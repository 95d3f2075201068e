#pragma once

#include "engine/animation/rig.h"
#include "engine/scene/component.h"

namespace driftline {

/// What the clip player and the animator share: a rig, and a turn in each frame between OnFrame and
/// AfterFrame.
class Animated : public Component {
public:
    float speed = 1.0f;
    bool unscaledTime = false;  ///< Goes on while the game is paused.

protected:
    void OnEnable() override;
    void OnDisable() override;

    Rig rig;

private:
    friend class AnimationSystem;

    virtual void Advance(float seconds) = 0;
};

}  // namespace driftline
