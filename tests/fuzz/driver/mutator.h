#pragma once

#include "engine/core/random.h"
#include "fuzz/driver/fuzz_target.h"

namespace driftline::fuzz {

/// One of the seeds with a few changes to its bytes and to the order of its pieces.
Input Mutate(const std::vector<Input>& seeds, RandomSource& chance);

}  // namespace driftline::fuzz
