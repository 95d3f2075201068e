#pragma once

#include "engine/core/scalar.h"

namespace driftline {

/// Grip, as a share of the load, by slip: a parabola up to the extremum that then eases to the asymptote.
struct FrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;  ///< Scales the whole curve.

    /// The sign of the slip makes no difference.
    float Evaluate(float slip) const {
        const float amount = std::abs(slip);
        if (amount < extremumSlip) {
            const float rise = amount / extremumSlip;
            return stiffness * extremumValue * rise * (2.0f - rise);
        }
        if (amount >= asymptoteSlip) {
            return stiffness * asymptoteValue;
        }
        const float fall = (amount - extremumSlip) / (asymptoteSlip - extremumSlip);
        return stiffness * SmoothStep(extremumValue, asymptoteValue, fall);
    }

    float Peak() const { return stiffness * std::max(extremumValue, asymptoteValue); }
    bool operator==(const FrictionCurve&) const = default;
};

}  // namespace driftline
