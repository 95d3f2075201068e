#pragma once

#include <optional>

#include "engine/net/protocol/room.h"

namespace driftline::net {

/// Goes up with any change to a message, to the order of the two variants below, or to a limit.
inline constexpr std::uint32_t protocolVersion = 1;
inline constexpr int noLevel = -1;

// What a client asks. None of it names a sender: the server knows who is speaking.

struct Ping {
    int serial = 0;
};

struct SetProfile {
    std::string nickname;
    NetProperties properties;
};

struct EnterLobby {};
struct ExitLobby {};

struct EnterRoom {
    enum class Mode : std::uint8_t { Create, Join, JoinOrCreate, JoinRandom };

    Mode mode = Mode::Join;
    std::string name;
    RoomOptions options;
};

struct ExitRoom {
    bool becomeInactive = false;
};

struct ChangeRoom {
    std::optional<bool> isOpen;
    std::optional<bool> isVisible;
    NetProperties properties;
};

struct SetLevel {
    int level = noLevel;
};

struct SpawnObject {
    int viewId = 0;
    std::string templatePath;
    Vec3 position;
    Quat rotation;
};

struct DestroyObject {
    int viewId = 0;
};

struct Call {
    int viewId = 0;
    std::string name;
    NetValues arguments;
    bool buffered = false;
};

struct StateUpdate {
    int viewId = 0;
    NetValues values;
};

using Request = std::variant<Ping, SetProfile, EnterLobby, ExitLobby, EnterRoom, ExitRoom, ChangeRoom,
                             SetLevel, SpawnObject, DestroyObject, Call, StateUpdate>;

// What the server tells.

struct Welcome {
    std::string region;
    double time = 0.0;
};

struct Pong {
    int serial = 0;
    double time = 0.0;
};

struct LobbyEntered {};
struct LobbyExited {};

struct RoomList {
    bool startsAfresh = false;  ///< Every room that was heard of before is to be forgotten.
    int playerCount = 0;
    int roomCount = 0;
    std::vector<RoomInfo> rooms;
};

struct RoomEntered {
    bool created = false;
    int number = 0;
    int level = noLevel;
    RoomInfo room;
    std::vector<NetworkPlayer> players;
};

struct RoomRefused {
    JoinFailure failure = JoinFailure::NoSuchRoom;
};

struct RoomExited {};

struct RoomChanged {
    RoomInfo room;
};

struct PlayerEntered {
    NetworkPlayer player;
};

struct PlayerChanged {
    NetworkPlayer player;
};

struct PlayerLeft {
    int number = 0;
    bool isInactive = false;
};

/// A player's request, passed on with the server's stamp.
template <class Message>
struct Relayed {
    int sender = 0;
    double time = 0.0;
    Message message;
};

using Notice =
    std::variant<Welcome, Pong, LobbyEntered, LobbyExited, RoomList, RoomEntered, RoomRefused, RoomExited,
                 RoomChanged, PlayerEntered, PlayerChanged, PlayerLeft, Relayed<SetLevel>,
                 Relayed<SpawnObject>, Relayed<DestroyObject>, Relayed<Call>, Relayed<StateUpdate>>;

}  // namespace driftline::net
