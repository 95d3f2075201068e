#pragma once

#include "engine/net/protocol/room.h"

namespace driftline {

/// The listed property that keeps apart the games which share a server. A random join takes only a room of
/// the kind that it asks for, and a room without the property is of the empty kind.
inline constexpr const char* roomKindKey = "kind";

inline std::string RoomKind(const NetProperties& properties) {
    return PropertyOr<std::string>(properties, roomKindKey);
}

inline RoomOptions OfKind(std::string_view kind, RoomOptions options = {}) {
    options.properties[roomKindKey] = std::string(kind);
    options.listedProperties.emplace_back(roomKindKey);
    return options;
}

}  // namespace driftline
