#include "online/lobby_rules.h"

#include "engine/net/client/network.h"

namespace driftline {

void UpdateRoomCache(RoomCache& cache, const std::vector<RoomInfo>& changes) {
    for (const RoomInfo& room : changes) {
        if (room.isOpen && room.isVisible && !room.removedFromList) {
            cache[room.name] = room;
        } else {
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

}  // namespace driftline
