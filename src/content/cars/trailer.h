#pragma once

#include "engine/scene/template.h"

namespace driftline {

/// A teardrop camper on four wheels. Its origin is on the road, and its coupling this far ahead of it.
Template TrailerTemplate();
inline constexpr float trailerCouplingZ = 2.75f;

}  // namespace driftline
