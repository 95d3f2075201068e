#pragma once

#include <cstdint>

namespace driftline {

/// The game's clock, in seconds. Inside a physics step Delta is the step time and Now the step's own moment.
class Time {
public:
    static float Delta() { return state.inPhysicsStep ? state.step : state.delta; }
    static float UnscaledDelta() { return state.inPhysicsStep ? state.step : state.unscaledDelta; }
    static float Now() { return static_cast<float>(PreciseNow()); }
    static float UnscaledNow() { return static_cast<float>(state.unscaledNow); }
    static double PreciseNow() { return state.inPhysicsStep ? state.simulatedUntil : state.now; }
    static double PreciseUnscaledNow() { return state.unscaledNow; }
    static float SinceSceneLoad() { return static_cast<float>(state.now - state.sceneLoadedAt); }
    static std::int64_t FrameCount() { return state.frameCount; }

    /// At 0 frames go on with a Delta of 0, and there are no physics steps.
    static float Scale() { return state.scale; }
    static void SetScale(float scale);

    static float Step() { return state.step; }
    static void SetStep(float seconds);
    static bool InPhysicsStep() { return state.inPhysicsStep; }
    /// How far the frame is past the last physics step, as a share of a step.
    static float StepFraction();

private:
    friend class World;
    friend class Scenes;

    struct State {
        double now = 0.0;
        double unscaledNow = 0.0;
        double simulatedUntil = 0.0;
        double sceneLoadedAt = 0.0;
        std::int64_t frameCount = 0;
        float delta = 0.0f;
        float unscaledDelta = 0.0f;
        float scale = 1.0f;
        float step = 0.02f;
        bool inPhysicsStep = false;
    };

    static void BeginFrame(double realSeconds);
    static bool BeginStepIfDue();
    static void EndStep() { state.inPhysicsStep = false; }

    static State state;
};

/// Sums of frame times fall a hair short of round figures; a moment this near counts as reached.
inline constexpr double timeTolerance = 1e-6;

}  // namespace driftline
