#pragma once

#include <memory>
#include <string>

namespace driftline {

/// How the values of two touching materials become one. Where they disagree, the later rule in this list
/// wins.
enum class Combine { Average, Minimum, Multiply, Maximum };

/// What a surface is made of. The game tells grounds apart by comparing the pointers.
struct PhysicsMaterial {
    std::string name;
    float friction = 0.6f;  ///< Between bodies; a wheel's grip comes from its friction curves alone.
    float bounciness = 0.0f;
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;
};

using PhysicsMaterialPtr = std::shared_ptr<PhysicsMaterial>;

}  // namespace driftline
