#pragma once

namespace driftline::fennic {

/// The shield takes what it can and the health takes the rest. True when the shield took all of it.
inline bool AbsorbDamage(float damage, float& shield, float& health) {
    if (damage <= shield) {
        shield -= damage;
        return true;
    }
    health -= damage - shield;
    shield = 0.0f;
    return false;
}

}  // namespace driftline::fennic
