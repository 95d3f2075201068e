/*
 * Advances the game's clock. BeginFrame moves now on by the capped and scaled frame time; each
 * true from BeginStepIfDue then moves simulatedUntil one physics step closer to it, until less
 * than a step is left.
 */
#include "engine/scene/time.h"

#include "engine/core/scalar.h"

namespace driftline {
namespace {

/// A machine that cannot keep up slows the game down instead of owing ever more physics steps.
constexpr double longestFrame = 0.1;

}  // namespace

Time::State Time::state;

void Time::SetScale(float scale) {
    state.scale = std::isfinite(scale) ? Clamp(scale, 0.0f, 100.0f) : 1.0f;
}

void Time::SetStep(float seconds) {
    if (std::isfinite(seconds)) {
        state.step = Clamp(seconds, 0.001f, 1.0f);
    }
}

float Time::StepFraction() {
    return Clamp01(static_cast<float>(state.now - state.simulatedUntil) / state.step);
}

void Time::BeginFrame(double realSeconds) {
    const double seconds = std::clamp(realSeconds, 0.0, longestFrame);
    state.unscaledDelta = static_cast<float>(seconds);
    state.delta = static_cast<float>(seconds * state.scale);
    state.unscaledNow += seconds;
    state.now += seconds * state.scale;
    ++state.frameCount;
}

bool Time::BeginStepIfDue() {
    // With a step of 0.02 and now at 0.05, steps end at 0.02 and 0.04 and the third call gives
    // false. A delta of 0 holds back even a step that is still owed.
    state.inPhysicsStep =
        state.delta > 0.0f && state.simulatedUntil + state.step <= state.now + timeTolerance;
    if (state.inPhysicsStep) {
        state.simulatedUntil += state.step;
    }
    return state.inPhysicsStep;
}

}  // namespace driftline
