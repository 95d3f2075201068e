#pragma once

#include <optional>

#include "engine/animation/animation_clip.h"
#include "engine/core/string_map.h"

namespace driftline {

/// A test of one parameter.
struct Condition {
    enum class Test { Above, Below };

    std::string parameter;
    Test test = Test::Above;
    float threshold = 0.0f;

    /// For a boolean that is true, or a trigger that is set.
    static Condition IsSet(std::string parameter) { return Above(std::move(parameter), 0.5f); }
    static Condition IsClear(std::string parameter) { return Below(std::move(parameter), 0.5f); }
    static Condition Above(std::string parameter, float value) {
        return {std::move(parameter), Test::Above, value};
    }
    static Condition Below(std::string parameter, float value) {
        return {std::move(parameter), Test::Below, value};
    }
};

struct BlendPoint {
    float at = 0.0f;
    AnimationClipPtr clip;
};

struct AnimatorState {
    std::string name;
    AnimationClipPtr clip{};  ///< None is the rest pose.
    float speed = 1.0f;
    /// In place of `clip`: the two points nearest to this parameter's value are mixed, and kept in step.
    std::string blendParameter{};
    std::vector<BlendPoint> blend{};  ///< In rising order.
};

struct AnimatorTransition {
    std::string from{};  ///< Empty means any state, the target included, which then starts again.
    std::string to{};
    std::vector<Condition> when{};
    /// Waits until this share of the state has been played: 1 is its end.
    std::optional<float> after{};
    float fadeSeconds = 0.1f;
};

/// The states of an Animator, starting in the first, and the ways between them, of which the first that is
/// open is taken.
struct AnimatorController {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions{};
    StringMap<float> defaults{};  ///< For the parameters that do not start as false or 0.
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace driftline
