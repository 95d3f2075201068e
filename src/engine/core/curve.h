#pragma once

#include <vector>

namespace driftline {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
};

/// A keyframed function. It holds its end values outside its keys, and is 0 when it has none.
class Curve {
public:
    Curve() = default;
    static Curve Linear(std::vector<CurveKey> keys);
    /// Rounds the corners without ever overshooting a key; flat at both ends.
    static Curve Smooth(std::vector<CurveKey> keys);
    static Curve Constant(float value) { return Linear({{0.0f, value}}); }

    float Evaluate(float time) const;
    bool IsEmpty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }
    const std::vector<CurveKey>& Keys() const { return keys; }

private:
    std::vector<CurveKey> keys;
    std::vector<float> slopes;  ///< One for each key of a smooth curve, none for a linear one.
};

}  // namespace driftline
