#pragma once

// The value types and interpolations that nearly every source needs.

#include "engine/core/bounds.h"
#include "engine/core/color.h"
#include "engine/core/rotation.h"
#include "engine/core/scalar.h"
#include "engine/core/smooth_damp.h"
#include "engine/core/vector.h"
