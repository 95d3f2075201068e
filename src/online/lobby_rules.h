#pragma once

#include <map>

#include "engine/net/client/state_stream.h"
#include "engine/net/protocol/room.h"

namespace driftline {

using RoomCache = std::map<std::string, RoomInfo>;

/// The most players that a room of the career lets in.
inline constexpr int careerRoomPlayers = 8;

/// Keeps the rooms that are open, visible and of that kind, and forgets the others. The career's rooms have
/// no kind.
void UpdateRoomCache(RoomCache& cache, const std::vector<RoomInfo>& changes, std::string_view kind = {});

/// The nickname of whoever really sent a call, whichever name the call itself claims.
std::string SenderName(const MessageInfo& info);
/// One line, within the length that the chat's input field allows.
std::string ChatText(std::string_view text);
/// A room's name as its row shows it: one line, or a placeholder for a name of nothing but invisible
/// characters, which would leave a row with a Join button and no name.
std::string ShownRoomName(std::string_view name);

}  // namespace driftline
