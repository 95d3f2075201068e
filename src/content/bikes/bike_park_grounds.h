#pragma once

namespace driftline {

/// The bike park's lawn, runway, ring road, sand pit and jumps. The runway starts at the origin and runs
/// along +z, clear down its middle for 150 m, where the big jump stands.
void AddBikeParkGrounds();

}  // namespace driftline
