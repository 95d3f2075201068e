#pragma once

#include "engine/net/protocol/limits.h"
#include "engine/net/protocol/room.h"

namespace driftline {

class SceneObject;

enum class ClientState {
    Disconnected,
    Connecting,
    Connected,
    JoiningLobby,
    InLobby,
    JoiningRoom,
    InRoom,
    LeavingRoom,
};

std::string_view NameOf(ClientState state);

/// The multiplayer client. A request returns at once, with false when it makes no sense in the present state;
/// its outcome reaches the NetworkListeners at the start of a later frame. What the getters point at holds
/// until then.
class Network {
public:
    /// Uses the stored service settings.
    static bool Connect();
    static void Disconnect();

    static ClientState State();
    /// From Connect until the connection ends.
    static bool IsConnected();
    /// The service has answered and takes requests.
    static bool IsConnectedAndReady();
    static bool InLobby();
    static bool InRoom();

    static const std::string& Region();
    /// On the whole server, as last heard in the lobby.
    static int PlayerCount();
    static int RoomCount();
    /// Seconds on the server's clock.
    static double ServerTime();

    static bool JoinLobby();
    static bool LeaveLobby();
    /// The visible rooms by name, as last heard in the lobby.
    static std::vector<RoomInfo> Rooms();

    /// The server names a room whose name is empty. Entering a room leaves the lobby without a callback.
    static bool CreateRoom(std::string_view name, const RoomOptions& options = {});
    static bool JoinRoom(std::string_view name);
    static bool JoinOrCreateRoom(std::string_view name, const RoomOptions& options = {});
    /// Among the rooms of that kind (see room_kind.h).
    static bool JoinRandomRoom(std::string_view kind = {});
    static bool LeaveRoom(bool becomeInactive = true);

    /// Null out of a room.
    static const RoomInfo* CurrentRoom();
    /// These three are for the master, and take effect when the server has answered.
    static bool SetRoomOpen(bool open);
    static bool SetRoomVisible(bool visible);
    static bool SetRoomProperties(const NetProperties& changes);

    /// The nickname and the properties can be set at any time, and last from one connection to the next.
    static const NetworkPlayer& LocalPlayer();
    /// In a room, the name that it knows the local player by: a name that another player holds there comes
    /// with a number after it.
    static const std::string& Nickname();
    static void SetNickname(std::string_view nickname);
    /// Adds to the properties, and sends the whole table even when nothing changes.
    static bool SetPlayerProperties(const NetProperties& changes);

    /// The active players by number, the local one included; empty out of a room.
    static const std::vector<NetworkPlayer>& Players();
    static const NetworkPlayer* FindPlayer(int number);
    static const NetworkPlayer* Master();
    static bool IsMaster();

    /// Creates a registered template, whose root must carry a NetworkView, for everybody in the room; out of
    /// a room, for this player alone. Logs an error and gives null when it cannot.
    static SceneObject* Spawn(std::string_view templatePath, Vec3 position, Quat rotation);
    /// Destroys one of the local player's objects for everybody, as its scene's end does too. Another
    /// player's object is left alone.
    static void Destroy(SceneObject& object);

    /// While it is on, the master's level is everybody's, and the others' LoadLevel does nothing in a room.
    static void SetSceneSync(bool on);
    static bool SceneSync();
    /// While a join or creation is pending this waits for it, and is dropped if it fails. The other players'
    /// objects and the buffered calls come again in every new scene, however it was loaded.
    static void LoadLevel(int sceneIndex);
    static void LoadLevel(std::string_view sceneName);

    /// Times a second. Views are serialised at the lower of the two rates; requests and calls never wait.
    static void SetSendRate(int rate);
    static void SetSerializationRate(int rate);
    static int SendRate();
    static int SerializationRate();
};

}  // namespace driftline
