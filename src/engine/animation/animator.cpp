/*
 * Plays the states of a controller and moves between them. In each frame Advance first takes at
 * most one open transition, then samples the one or two clips of the current state at a common
 * progress and hands them to the rig. Changes of state go through Enter, which resets the progress
 * and the fade together and has the rig remember what it shows.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"

namespace driftline {
namespace {

/// What a state without keys counts as, so that a transition can wait for its end.
constexpr float shortestState = 0.001f;
// Progress is a sum of rounded steps, so 0.99995 has to pass for an `after` of 1.
constexpr float progressTolerance = 1e-4f;

/// The one or two clips that a state shows.
struct ClipMix {
    AnimationClipPtr first;
    AnimationClipPtr second{};
    float secondShare = 0.0f;

    // Clips of 1 s and 0.6 s mixed half and half last 0.8 s. The result must stay above zero,
    // since Advance divides by it.
    float Length() const {
        const float length =
            Lerp(first ? first->Length() : 0.0f, second ? second->Length() : 0.0f, secondShare);
        return std::max(length, shortestState);
    }
};

ClipMix MixOf(const AnimatorState& state, float value) {
    if (state.blend.empty()) {
        return {state.clip};
    }
    // With points at 0, 2 and 5, a value of 3 mixes the clips at 2 and 5, the second with a share
    // of 1/3. Below the first point or from the last one on, that point's clip plays alone. The
    // two points found always differ, even if the list repeats a value.
    const auto above = std::ranges::upper_bound(state.blend, value, {}, &BlendPoint::at);
    if (above == state.blend.begin()) {
        return {above->clip};
    }
    const auto below = above - 1;
    if (above == state.blend.end()) {
        return {below->clip};
    }
    return {below->clip, above->clip, InverseLerp(below->at, above->at, value)};
}

}  // namespace

void Animator::SetFloat(std::string_view name, float value) {
    // Replaces the whole entry, so a name that was set as a trigger becomes an ordinary parameter,
    // which transitions do not reset.
    FindOrAdd(parameters, name) = {.value = value};
}

void Animator::SetTrigger(std::string_view name) {
    FindOrAdd(parameters, name) = {.value = 1.0f, .isTrigger = true};
}

float Animator::Float(std::string_view name) const {
    if (const auto set = parameters.find(name); set != parameters.end()) {
        return set->second.value;
    }
    const bool hasDefault = controller && controller->defaults.contains(name);
    return hasDefault ? controller->defaults.find(name)->second : 0.0f;
}

void Animator::CrossFade(std::string_view stateName, float seconds) {
    for (int i = 0; controller && i < Count(controller->states); ++i) {
        if (controller->states[i].name == stateName) {
            Enter(i, seconds);
            return;
        }
    }
    Log::Warning("\"{}\" has no animation state \"{}\"", Object().Name(), stateName);
}

std::string_view Animator::StateName() const {
    const AnimatorState* state = State();
    return state != nullptr ? std::string_view(state->name) : std::string_view();
}

void Animator::OnDisable() {
    Animated::OnDisable();
    if (!Object().IsActive() && !keepStateWhileInactive) {
        parameters.clear();
        Restart();
    }
}

void Animator::Advance(float seconds) {
    if (State() == nullptr) {
        return;
    }
    TakeOpenTransition();
    // Looked up after the transition, which may have changed it, so a new state already plays in
    // this frame.
    const AnimatorState& state = *State();
    const ClipMix mix = MixOf(state, Float(state.blendParameter));
    progress += seconds * state.speed / mix.Length();
    // Counts up at a negative speed too, so that a fade also ends when the animation runs
    // backwards.
    secondsInState += std::abs(seconds);
    MixIn(mix.first, 1.0f - mix.secondShare);
    MixIn(mix.second, mix.secondShare);
    // After 0.025 s of a 0.1 s fade this passes 0.25. A fade of 0 seconds goes straight to 1 and
    // is never divided by.
    rig.Apply(secondsInState < fadeSeconds ? secondsInState / fadeSeconds : 1.0f);
}

const AnimatorState* Animator::State() const {
    return controller && HasIndex(controller->states, stateIndex) ? &controller->states[stateIndex] : nullptr;
}

void Animator::Enter(int index, float fade) {
    stateIndex = index;
    progress = 0.0f;
    secondsInState = 0.0f;
    fadeSeconds = fade;
    rig.BeginFade();
}

void Animator::TakeOpenTransition() {
    for (const AnimatorTransition& transition : controller->transitions) {
        if (IsOpen(transition)) {
            ConsumeTriggers(transition);
            CrossFade(transition.to, transition.fadeSeconds);
            return;
        }
    }
}

bool Animator::IsOpen(const AnimatorTransition& transition) const {
    const auto holds = [this](const Condition& condition) {
        const float value = Float(condition.parameter);
        return condition.test == Condition::Test::Above ? value > condition.threshold
                                                        : value < condition.threshold;
    };
    const bool leadsFromHere = transition.from.empty() || transition.from == StateName();
    const bool isDue = !transition.after || progress + progressTolerance >= *transition.after;
    // A transition without conditions counts as fulfilled. A value equal to the threshold is
    // neither above nor below it.
    return leadsFromHere && isDue && std::ranges::all_of(transition.when, holds);
}

void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const Condition& condition : transition.when) {
        const auto found = parameters.find(condition.parameter);
        if (found != parameters.end() && found->second.isTrigger) {
            // Set to 0 and not erased, or a default of the same name would show through again.
            // Triggers that this transition does not name stay set.
            found->second.value = 0.0f;
        }
    }
}

void Animator::MixIn(const AnimationClipPtr& clip, float weight) {
    if (clip) {
        // Progress itself is not wrapped: at 2.25 a looping clip is a quarter through, and any
        // other is held at its end. Sampling by share keeps clips of different lengths in step.
        const float share = clip->Loops() ? Repeat(progress, 1.0f) : Clamp01(progress);
        rig.Mix(Object(), clip, share * clip->Length(), weight);
    }
}

}  // namespace driftline
