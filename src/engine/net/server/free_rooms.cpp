/*
 * Keeps one list of rooms per kind, and for each room its kind and its index there, so that
 * adding, removing and picking need no search through a list. `Update` and `Remove` change both
 * maps together.
 */
#include "engine/net/server/free_rooms.h"

namespace driftline::net {

void FreeRooms::Update(const std::string& room, std::optional<std::string> kind) {
    const auto place = places.find(room);
    if (place != places.end() && kind == place->second.kind) {
        return;
    }
    Remove(room);
    if (kind) {
        std::vector<std::string>& rooms = byKind[*kind];
        places[room] = {*kind, rooms.size()};
        rooms.push_back(room);
    }
}

const std::string* FreeRooms::Pick(std::string_view kind, RandomSource& chance) const {
    const auto found = byKind.find(kind);
    return found == byKind.end() ? nullptr : &chance.Pick(found->second);
}

/// The last room of its kind takes its place.
void FreeRooms::Remove(const std::string& room) {
    const auto place = places.find(room);
    if (place == places.end()) {
        return;
    }
    const auto kind = byKind.find(place->second.kind);
    std::vector<std::string>& rooms = kind->second;
    // Removing index 1 of A, B, C moves C there, giving A, C, and sets C's index to 1.
    if (const std::size_t index = place->second.index; index + 1 != rooms.size()) {
        rooms[index] = std::move(rooms.back());
        places[rooms[index]].index = index;
    }
    rooms.pop_back();
    // `Pick` relies on a kind that is found having at least one room.
    if (rooms.empty()) {
        byKind.erase(kind);
    }
    places.erase(place);
}

}  // namespace driftline::net
