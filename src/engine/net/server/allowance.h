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

private:
    double perSecond;
    double burst;
    double saved;
    double countedUntil = 0.0;
};

}  // namespace driftline::net
