/*
 * Evaluates a curve through keys sorted by time, as straight lines or as cubic spans. An empty
 * `slopes` marks the linear kind; Smooth lets Linear sort the keys and then adds one slope for
 * each.
 */
#include "engine/core/curve.h"

#include "engine/core/scalar.h"

namespace driftline {
namespace {

float SlopeBetween(CurveKey from, CurveKey to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

/// The harmonic mean of the neighbouring slopes keeps each span monotonic.
float SlopeThrough(CurveKey before, CurveKey key, CurveKey after) {
    const float in = SlopeBetween(before, key);
    const float out = SlopeBetween(key, after);
    // Slopes of 1 and 3 give 1.5, nearer the flatter one. At a peak, a valley or beside a flat
    // span the result is 0.
    return in * out > 0.0f ? 2.0f * in * out / (in + out) : 0.0f;
}

}  // namespace

Curve Curve::Linear(std::vector<CurveKey> keys) {
    Curve curve;
    curve.keys = std::move(keys);
    std::ranges::stable_sort(curve.keys, {}, &CurveKey::time);
    return curve;
}

Curve Curve::Smooth(std::vector<CurveKey> keys) {
    Curve curve = Linear(std::move(keys));
    // The end keys keep a slope of 0.
    curve.slopes.assign(curve.keys.size(), 0.0f);
    for (std::size_t i = 1; i + 1 < curve.keys.size(); ++i) {
        curve.slopes[i] = SlopeThrough(curve.keys[i - 1], curve.keys[i], curve.keys[i + 1]);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    // Finds the first key later than `time`, so the span below is above 0 even where keys share a
    // time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const auto last = static_cast<std::size_t>(next - keys.begin() - 1);
    const float span = next->time - keys[last].time;
    const float t = (time - keys[last].time) / span;
    if (slopes.empty()) {
        return Lerp(keys[last].value, next->value, t);
    }
    // The slopes' share of a cubic Hermite span. It is 0 at both ends, so the keys' values are
    // still met.
    const float bend = t * (1.0f - t) * span * (slopes[last] * (1.0f - t) - slopes[last + 1] * t);
    return SmoothStep(keys[last].value, next->value, t) + bend;
}

}  // namespace driftline
