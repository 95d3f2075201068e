#pragma once

#include <algorithm>

namespace driftline::net {

/// A token bucket: a steady rate, with savings for a burst.
class Allowance {
public:
    Allowance(double perSecond, double burst) : perSecond(perSecond), burst(burst), saved(burst) {}

    bool Spend(double cost, double now) {
        saved = std::min(saved + (now - countedUntil) * perSecond, burst);
        countedUntil = now;
        if (saved < cost) {
            return false;
        }
        saved -= cost;
        return true;
    }

    /// Of the savings for a burst, what is spent as of `now`.
    double Spent(double now) const {
        return burst - std::min(saved + (now - countedUntil) * perSecond, burst);
    }

private:
    double perSecond;
    double burst;
    double saved;
    double countedUntil = 0.0;
};

}  // namespace driftline::net
