#pragma once

namespace driftline {

/// A terrace on the bay at sunset, with its sky. The middle of its podium's top is the origin.
void BuildShowroom();

}  // namespace driftline
