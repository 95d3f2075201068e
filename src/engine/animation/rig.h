#pragma once

#include <unordered_map>

#include "engine/animation/animation_clip.h"

namespace driftline {

/// The channels that clips drive below one object. Each frame clips are mixed in, and the mix is applied.
class Rig {
public:
    /// The weights of one frame add up to 1 at most; what is left over goes to the rest pose.
    void Mix(SceneObject& root, const AnimationClipPtr& clip, float time, float weight);
    /// Remembers what is shown now, to fade from it.
    void BeginFade();
    /// At a `fade` of 0 the remembered pose is shown, at 1 the mix.
    void Apply(float fade = 1.0f);

private:
    struct Slot {
        Ref<SceneObject> target;
        const AnimationClip::Track* track = nullptr;  ///< The first one that drove it.
        Pose restPose{};
        Vec3 restScale{};
        Vec3 sum{};
        float weight = 0.0f;
        Vec3 shown{};
        Vec3 fadeFrom{};
        bool driven = false;  ///< False while it is at rest, so that others may move it.
    };

    const std::vector<int>& SlotsOf(SceneObject& root, const AnimationClipPtr& clip);
    int FindOrAddSlot(SceneObject& target, const AnimationClip::Track& track);
    static void ApplyPose(Slot& slot, float fade);
    static void ApplyProperty(Slot& slot, float fade);

    std::vector<Slot> slots;
    std::unordered_map<AnimationClipPtr, std::vector<int>> slotsByClip;  ///< -1 where the target is missing.
};

}  // namespace driftline
