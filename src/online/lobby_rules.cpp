/*
 * Holds the rules that room lists and chat share: which rooms a list keeps, who sent a call, and
 * how text from other players is cut down for display.
 */
#include "online/lobby_rules.h"

#include "engine/net/client/network.h"
#include "engine/net/protocol/room_kind.h"

namespace driftline {

void UpdateRoomCache(RoomCache& cache, const std::vector<RoomInfo>& changes, std::string_view kind) {
    for (const RoomInfo& room : changes) {
        if (room.isOpen && room.isVisible && !room.removedFromList && RoomKind(room.properties) == kind) {
            cache[room.name] = room;
        } else {
            // Erasing a name that is not in the cache does nothing, so a change to an unlisted
            // room needs no check of its own.
            cache.erase(room.name);
        }
    }
}

std::string SenderName(const MessageInfo& info) {
    const NetworkPlayer* sender = Network::FindPlayer(info.sender);
    return sender != nullptr ? sender->nickname : Network::Nickname();
}

std::string ChatText(std::string_view text) {
    return CleanText(text, NetLimits::chatLength);
}

std::string ShownRoomName(std::string_view name) {
    std::string shown = CleanText(name, NetLimits::roomNameLength);
    return shown.empty() ? "Unnamed room" : shown;
}

}  // namespace driftline
