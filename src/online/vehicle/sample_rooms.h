#pragma once

#include <string>

/// What the vehicle family's lobby and its demo do alike.
namespace driftline::sample_rooms {

std::string NewNickname();
/// A room for four under a chance name.
void JoinOrCreate();

}  // namespace driftline::sample_rooms
