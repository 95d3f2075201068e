#pragma once

#include "vehicle/behavior_type.h"

namespace driftline {

class DataNode;

/// A list of one or more presets. Each states what differs from a new BehaviorType, and its steering curve.
std::vector<BehaviorType> ReadPresets(const DataNode& list);

}  // namespace driftline
