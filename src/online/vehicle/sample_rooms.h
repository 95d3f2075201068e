#pragma once

#include <string>

/// What the vehicle family's lobby and its demo do alike.
namespace driftline::sample_rooms {

/// Keeps their rooms apart from the career's, whose cars and scenes they do not share.
inline constexpr const char* kind = "sample";

std::string NewNickname();
/// A room for four under a chance name.
void JoinOrCreate();

}  // namespace driftline::sample_rooms
