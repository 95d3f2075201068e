/*
 * Gives the game one static front for networking and holds no state of its own. Calls go to the
 * current `Session` or to its parts: the room, the replication and the level sync. What is added
 * here is small: names and rates are brought within limits, partial changes are completed, and
 * missing rooms or scenes are caught.
 */
#include "engine/net/client/network.h"

#include "engine/core/log.h"
#include "engine/net/client/session.h"
#include "engine/net/protocol/room_kind.h"
#include "engine/scene/scenes.h"

namespace driftline {
namespace {

using Mode = net::EnterRoom::Mode;

// Upper limit for both the send rate and the serialization rate.
constexpr int highestRate = 60;

// Asks for the current session on each call, so no reference to an old one is kept here.
net::Session& Session() {
    return net::Session::Current();
}

}  // namespace

// The switch has no `default`, which lets compilers warn about a state left out. A value outside
// the enum also ends up as "Disconnected".
std::string_view NameOf(ClientState state) {
    switch (state) {
        case ClientState::Connecting: return "Connecting";
        case ClientState::Connected: return "Connected";
        case ClientState::JoiningLobby: return "JoiningLobby";
        case ClientState::InLobby: return "InLobby";
        case ClientState::JoiningRoom: return "JoiningRoom";
        case ClientState::InRoom: return "InRoom";
        case ClientState::LeavingRoom: return "LeavingRoom";
        case ClientState::Disconnected: break;
    }
    return "Disconnected";
}

bool Network::Connect() {
    return Session().Connect();
}

void Network::Disconnect() {
    Session().Close(DisconnectCause::ClosedByPlayer);
}

ClientState Network::State() {
    return Session().State();
}

// Already true while the client is still connecting; `IsConnectedAndReady` is the stricter
// question.
bool Network::IsConnected() {
    return State() != ClientState::Disconnected;
}

bool Network::IsConnectedAndReady() {
    return Session().IsReady();
}

bool Network::InLobby() {
    return State() == ClientState::InLobby;
}

// Asks the room itself and not `State`.
bool Network::InRoom() {
    return Session().room.IsOccupied();
}

const std::string& Network::Region() {
    return Session().region;
}

int Network::PlayerCount() {
    return Session().playerCount;
}

int Network::RoomCount() {
    return Session().roomCount;
}

double Network::ServerTime() {
    return Session().ServerTime();
}

bool Network::JoinLobby() {
    return Session().JoinLobby();
}

bool Network::LeaveLobby() {
    return Session().LeaveLobby();
}

// Returns copies, so the list does not follow later changes in the session.
std::vector<RoomInfo> Network::Rooms() {
    std::vector<RoomInfo> rooms;
    for (const auto& [name, room] : Session().listedRooms) {
        rooms.push_back(room);
    }
    return rooms;
}

bool Network::CreateRoom(std::string_view name, const RoomOptions& options) {
    return Session().Enter({Mode::Create, std::string(name), options});
}

bool Network::JoinRoom(std::string_view name) {
    return Session().Enter({Mode::Join, std::string(name)});
}

bool Network::JoinOrCreateRoom(std::string_view name, const RoomOptions& options) {
    return Session().Enter({Mode::JoinOrCreate, std::string(name), options});
}

// Sends an empty name and describes the wanted room through its options alone.
bool Network::JoinRandomRoom(std::string_view kind) {
    return Session().Enter({Mode::JoinRandom, "", OfKind(kind)});
}

bool Network::LeaveRoom(bool becomeInactive) {
    return Session().LeaveRoom(becomeInactive);
}

// Null outside a room. The pointer leads into the session's own data, so it is better asked for
// again than stored.
const RoomInfo* Network::CurrentRoom() {
    return InRoom() ? &Session().room.Info() : nullptr;
}

// This and the next two fill in a single field of the change and leave the others at their
// defaults.
bool Network::SetRoomOpen(bool open) {
    return Session().Change({.isOpen = open});
}

bool Network::SetRoomVisible(bool visible) {
    return Session().Change({.isVisible = visible});
}

bool Network::SetRoomProperties(const NetProperties& changes) {
    return Session().Change({.properties = changes});
}

const NetworkPlayer& Network::LocalPlayer() {
    return Session().room.Local();
}

const std::string& Network::Nickname() {
    return Session().room.LocalNickname();
}

// A profile is handed over whole, so the current properties go along with the new name; leaving
// them out would pass an empty set.
void Network::SetNickname(std::string_view nickname) {
    Session().SetLocalProfile({CleanText(nickname, NetLimits::nicknameLength), LocalPlayer().properties});
}

// The reverse of `SetNickname`: the name is passed on as it is, and the changes are merged into
// the current properties first, so callers give only what differs.
bool Network::SetPlayerProperties(const NetProperties& changes) {
    return Session().SetLocalProfile(
        {LocalPlayer().nickname, net::Merged(LocalPlayer().properties, changes)});
}

const std::vector<NetworkPlayer>& Network::Players() {
    return Session().room.Players();
}

const NetworkPlayer* Network::FindPlayer(int number) {
    return Session().room.Find(number);
}

// Null when no player in the room has the master's number.
const NetworkPlayer* Network::Master() {
    return FindPlayer(Session().room.MasterNumber());
}

bool Network::IsMaster() {
    return Session().room.IsMaster();
}

SceneObject* Network::Spawn(std::string_view templatePath, Vec3 position, Quat rotation) {
    return Session().replication.Spawn(templatePath, {position, rotation});
}

// An object without a `NetworkView` is always destroyed. One whose view belongs to another player
// is left alone, without a message.
void Network::Destroy(SceneObject& object) {
    const NetworkView* view = object.Get<NetworkView>();
    if (view == nullptr || view->IsMine()) {
        object.Destroy();
    }
}

// Only sets the flag that `LevelSync` reads when it next has to decide, so turning it on inside a
// room loads nothing by itself.
void Network::SetSceneSync(bool on) {
    Session().levels.followsMaster = on;
}

bool Network::SceneSync() {
    return Session().levels.followsMaster;
}

void Network::LoadLevel(int sceneIndex) {
    Session().levels.Request(sceneIndex);
}

// An unknown name is logged and nothing is loaded. A known one takes the same way as an index,
// including the wait for a room that is being entered.
void Network::LoadLevel(std::string_view sceneName) {
    if (const int index = Scenes::IndexOf(sceneName); index >= 0) {
        LoadLevel(index);
    } else {
        Log::Error("There is no scene \"{}\".", sceneName);
    }
}

// Values out of range are moved to the nearest limit: 0 becomes 1, and 100 becomes 60.
void Network::SetSendRate(int rate) {
    Session().replication.sendRate = ClampInt(rate, 1, highestRate);
}

// Kept apart from the send rate; setting one does not change the other.
void Network::SetSerializationRate(int rate) {
    Session().replication.serializationRate = ClampInt(rate, 1, highestRate);
}

int Network::SendRate() {
    return Session().replication.sendRate;
}

int Network::SerializationRate() {
    return Session().replication.serializationRate;
}

}  // namespace driftline
