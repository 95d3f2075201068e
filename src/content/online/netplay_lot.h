#pragma once

#include "content/places/places.h"

namespace driftline {

/// An open lot with a starting grid, and a figure of eight around two islands.
Place BuildNetplayLot();

}  // namespace driftline
