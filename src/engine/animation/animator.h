#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/string_map.h"

namespace driftline {

/// Runs a controller on its object. Parameters need no declaring. Disabling it holds the pose; deactivating
/// its object also takes it back to its first state and its default parameters.
class Animator : public Animated {
public:
    AnimatorControllerPtr controller;
    bool keepStateWhileInactive = false;

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetFloat(std::string_view name, float value);
    /// Stays set until a transition that asks for it is taken.
    void SetTrigger(std::string_view name);
    bool Bool(std::string_view name) const { return Float(name) != 0.0f; }
    float Float(std::string_view name) const;

    /// Goes to the start of that state. An unknown name is warned about and changes nothing.
    void Play(std::string_view stateName) { CrossFade(stateName, 0.0f); }
    void CrossFade(std::string_view stateName, float seconds);
    /// Plays the current state from its start.
    void Replay() { Enter(stateIndex, 0.0f); }
    /// Plays the first state from its start.
    void Restart() { Enter(0, 0.0f); }

    /// Empty without a controller.
    std::string_view StateName() const;
    /// How many times over the state has been played; 1 is its end.
    float Progress() const { return progress; }

private:
    struct Parameter {
        float value = 0.0f;
        bool isTrigger = false;
    };

    void OnDisable() override;
    void Advance(float seconds) override;

    const AnimatorState* State() const;
    void Enter(int index, float fade);
    void TakeOpenTransition();
    bool IsOpen(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    void MixIn(const AnimationClipPtr& clip, float weight);

    StringMap<Parameter> parameters;
    int stateIndex = 0;
    float progress = 0.0f;
    float fadeSeconds = 0.0f;
    float secondsInState = 0.0f;
};

}  // namespace driftline
