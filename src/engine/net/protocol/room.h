#pragma once

#include "engine/net/protocol/value.h"

namespace driftline {

struct NetworkPlayer {
    int number = 0;  ///< From 1 in a room; 0 outside one.
    std::string nickname;
    NetProperties properties;
    /// Has left the room, and gets this number back on coming in again.
    bool isInactive = false;
};

struct RoomOptions {
    int maxPlayers = 0;  ///< 0 for as many as the service allows.
    bool isOpen = true;
    bool isVisible = true;
    NetProperties properties;
    /// The keys of the properties that the lobby's room list shows.
    std::vector<std::string> listedProperties;
};

struct RoomInfo {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    /// In a room list update: the room is gone or hidden, and only its name is filled in.
    bool removedFromList = false;
    /// Seen from the lobby, only the listed ones.
    NetProperties properties;
};

/// The numbers are part of the protocol.
enum class JoinFailure : std::uint8_t { NoSuchRoom, RoomFull, RoomClosed, NameTaken, NoRoomFree };

/// The numbers are part of the protocol, and never change with its version.
enum class DisconnectCause : std::uint8_t {
    ConnectionLost,
    ClosedByPlayer,
    ServerNotFound,
    ServerUnreachable,
    VersionMismatch,
    ServerFull,
    ServerShutDown,
    DroppedByServer,
    InvalidData,
    /// The server already holds as many connections from the caller's address as it allows.
    TooManyConnectionsFromAddress,
};

std::string_view NameOf(JoinFailure failure);
std::string_view NameOf(DisconnectCause cause);

}  // namespace driftline
