#pragma once

#include <cstdint>

namespace driftline {

/// The calls of operator new since the program started.
std::int64_t AllocationCount();

}  // namespace driftline
