#pragma once

#include <map>

#include "engine/net/client/state_stream.h"
#include "engine/net/protocol/room.h"

namespace driftline {

using RoomCache = std::map<std::string, RoomInfo>;

/// Keeps the rooms that are open and visible, and forgets the others.
void UpdateRoomCache(RoomCache& cache, const std::vector<RoomInfo>& changes);

/// The nickname of whoever really sent a call, whichever name the call itself claims.
std::string SenderName(const MessageInfo& info);
/// One line, within the length that the chat's input field allows.
std::string ChatText(std::string_view text);

}  // namespace driftline
