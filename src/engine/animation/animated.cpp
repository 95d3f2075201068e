/*
 * Advances the enabled animated components in the world's Animation stage. OnEnable and OnDisable
 * enter a component in a shared list and blank it there, and Update walks that list, scaling the
 * frame's time by each component's speed.
 */
#include "engine/animation/animated.h"

#include "engine/core/per_run.h"
#include "engine/scene/world.h"

namespace driftline {

/// A property's setter may enable or disable anything, so the list is only tidied between passes.
class AnimationSystem {
public:
    AnimationSystem() {
        World::Current().AddHook(Stage::Animation, [this] { Update(); });
    }

    void Add(Animated& animated) { live.emplace_back(animated); }

    void Remove(Animated& animated) {
        if (const auto found = std::ranges::find(live, &animated, &Ref<Animated>::Get); found != live.end()) {
            *found = nullptr;
        }
    }

private:
    void Update() {
        EraseEmpty(live);
        // The count is taken first, so a component enabled during the pass waits for the next one.
        // An index stays valid when the list grows and moves in memory.
        for (std::size_t i = 0, count = live.size(); i < count; ++i) {
            if (Animated* animated = live[i]) {
                const float seconds = animated->unscaledTime ? Time::UnscaledDelta() : Time::Delta();
                animated->Guarded([&] { animated->Advance(seconds * animated->speed); });
            }
        }
    }

    std::vector<Ref<Animated>> live;
};

void Animated::OnEnable() {
    PerRun<AnimationSystem>().Add(*this);
}

void Animated::OnDisable() {
    PerRun<AnimationSystem>().Remove(*this);
}

}  // namespace driftline
