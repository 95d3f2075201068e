/*
 * Leads a player from login through the lobby into a room, where the saved level is loaded. Button
 * handlers send requests to Network and switch panels through OpenMenu, and the network callbacks
 * carry on when an answer comes. Room updates go into cachedRoomList and are noted in
 * roomListEntries; OnFrame then turns them into rows. Panels may be unlinked, but a handler that
 * reads an input field needs that field linked.
 */
#include "online/career/lobby_manager.h"

#include <charconv>
#include <utility>

#include "career/saved_progress.h"
#include "career/ui_informer.h"
#include "engine/core/log.h"
#include "engine/net/client/network.h"
#include "engine/scene/find_cached.h"
#include "engine/scene/scenes.h"
#include "engine/scene/showing.h"
#include "engine/store/settings_store.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "online/career/lobby_keys.h"
#include "online/career/lobby_rows.h"
#include "online/optional_label.h"

namespace driftline {
namespace {

constexpr int fewestPlayers = 2;
constexpr int usualPlayers = 4;
constexpr int mostPlayers = careerRoomPlayers;

}  // namespace

ZK_NetplayLobbyManager* ZK_NetplayLobbyManager::Instance() {
    return FindCached(instance);
}

std::string ZK_NetplayLobbyManager::NameFromIndex(int BuildIndex) {
    return Scenes::NameOf(BuildIndex);
}

void ZK_NetplayLobbyManager::OpenMenu(SceneObject* activeMenu) const {
    for (SceneObject* panel :
         {connectingPanel, loginPanel, selectionPanel, createRoomPanel, creatingRoomPanel,
          joinRandomRoomPanel, joiningPanel, roomListPanel, playerListPanel}) {
        // Asking for a panel that the scene leaves unlinked passes null, which hides the linked
        // ones.
        ShowIfLinked(panel, panel == activeMenu);
    }
}

void ZK_NetplayLobbyManager::ConnectMasterServer() const {
    // A connection that is already up skips the login.
    OpenMenu(Network::IsConnectedAndReady() ? selectionPanel : loginPanel);
}

void ZK_NetplayLobbyManager::LoginButton() const {
    if (Network::IsConnectedAndReady()) {
        return;
    }
    if (playerNameInput->Text().empty()) {
        Log::Error("Player Name is invalid.");
        return;
    }
    // Readiness, scene sync and nickname are all set before connecting, so they are in place by
    // the time the server answers.
    Network::SetPlayerProperties({{lobby_key::ready, false}});
    Network::SetSceneSync(true);
    Network::SetNickname(playerNameInput->Text());
    Network::Connect();
    OpenMenu(connectingPanel);
}

void ZK_NetplayLobbyManager::BackButton() const {
    if (Network::State() == ClientState::JoiningRoom) {
        Network::Disconnect();
        OpenMenu(loginPanel);
    } else {
        OpenMenu(selectionPanel);
    }
}

void ZK_NetplayLobbyManager::JoinLobby() const {
    Network::JoinLobby();
}

void ZK_NetplayLobbyManager::LeaveLobby() const {
    Network::LeaveLobby();
}

void ZK_NetplayLobbyManager::SelectVehicle(const Dropdown& dropdown) const {
    // Stores the position in the list, so reordering the dropdown's options changes what a saved
    // choice means.
    Store().SetInt("SelectedVehicle", dropdown.Value());
}

void ZK_NetplayLobbyManager::CreateRoomMenuButton() const {
    JoinLobby();
    OpenMenu(createRoomPanel);
}

void ZK_NetplayLobbyManager::CreateRoomButton() const {
    // The room lists the name of the same saved level that is loaded below, so that others can see
    // in their room list what they would join.
    const RoomOptions options{.maxPlayers = TypedPlayerLimit(),
                              .properties = {{lobby_key::scene, NameFromIndex(saved::LevelIndex())}},
                              .listedProperties = {lobby_key::scene}};
    // When the request is not accepted, the panel stays as it is and no level is loaded.
    if (Network::CreateRoom(roomNameInput->Text(), options)) {
        OpenMenu(creatingRoomPanel);
        Network::LoadLevel(saved::LevelIndex());
    }
}

void ZK_NetplayLobbyManager::ShowRoomsButton() const {
    JoinLobby();
    OpenMenu(roomListPanel);
}

void ZK_NetplayLobbyManager::JoinClickRoom() const {
    // The name goes first, or the room would meet the player under the old one.
    Network::SetNickname(playerNameInput->Text());
    Network::JoinRoom(roomNameInput->Text());
}

void ZK_NetplayLobbyManager::QuickMatchingButton() const {
    JoinLobby();
    // If no room can be joined, OnJoinRandomFailed calls CreateRoomButton, so the typed room name
    // and player limit count here too.
    if (Network::JoinRandomRoom()) {
        OpenMenu(joinRandomRoomPanel);
    }
}

void ZK_NetplayLobbyManager::LeaveRoom() const {
    Network::LeaveRoom(true);
}

void ZK_NetplayLobbyManager::OnCreate() {
    // An object without a network view still works as a lobby, but cannot receive the kick call.
    if (NetworkView* view = View()) {
        view->RegisterCall("KickPlayerRPC", *this, &ZK_NetplayLobbyManager::KickPlayerRPC);
    }
}

// A connection outlasts the scene, so there may be a name, rooms and players to catch up with.
void ZK_NetplayLobbyManager::OnEnable() {
    ConnectMasterServer();
    if (playerNameInput && !Network::Nickname().empty()) {
        playerNameInput->SetText(Network::Nickname());
    }
    // Old rooms are noted as well as new ones: the first so that rows of vanished rooms go, the
    // second so that rows appear for what the connection already knows.
    ClearRoomListView();
    UpdateCachedRoomList(Network::Rooms());
    roomListEntries.NoteAll(cachedRoomList);
    RebuildPlayerList();
    LabelReadyButton();
}

void ZK_NetplayLobbyManager::OnFrame() {
    UpdateRoomListView();
    SetLabel(connectionStatusText, fmt::format("Connection Status: {}", NameOf(Network::State())));
    // Without a ready connection the label keeps its last text.
    if (Network::IsConnectedAndReady()) {
        SetLabel(playerNameText, "Player: " + Network::Nickname());
    }
}

void ZK_NetplayLobbyManager::OnConnectedToMaster() {
    JoinLobby();
    OpenMenu(selectionPanel);
}

void ZK_NetplayLobbyManager::OnDisconnected(DisconnectCause cause) {
    ZK_UIInformer::Toast(fmt::format("Disconnected from server! Reason: {}", NameOf(cause)));
    OpenMenu(loginPanel);
    // Losing the connection also ends the stay in a room, so the player list is brought up to
    // date.
    RebuildPlayerList();
}

void ZK_NetplayLobbyManager::OnRoomListUpdate(const std::vector<RoomInfo>& rooms) {
    // A scene without a room list, such as a level, skips the work for updates that it could not
    // show.
    if (roomListContent) {
        UpdateCachedRoomList(rooms);
        roomListEntries.Note(rooms);
    }
}

void ZK_NetplayLobbyManager::OnJoinedRoom() {
    Network::SetPlayerProperties({});
    RebuildPlayerList();
    // Runs for the creator and for those who join, so everyone who enters a room asks for a level
    // here.
    Network::LoadLevel(saved::LevelIndex());
}

void ZK_NetplayLobbyManager::OnLeftRoom() {
    // Readiness belongs to one stay in a room, so it is reset before the player can enter another.
    Network::SetPlayerProperties({{lobby_key::ready, false}});
    OpenMenu(selectionPanel);
}

// A join from the room list left the lobby first, and a server drops a player who stays in neither.
void ZK_NetplayLobbyManager::BackToLobby() const {
    JoinLobby();
    OpenMenu(selectionPanel);
}

int ZK_NetplayLobbyManager::TypedPlayerLimit() const {
    const std::string& typed = maxPlayersInput->text;
    const char* end = typed.data() + typed.size();
    // This start value also covers input that from_chars reads to the end without storing a
    // number. Empty text and a number too large for an int both leave 4 in place.
    int limit = usualPlayers;
    // The whole text must be read: "3" gives 3 and "1" is raised to 2, while "3x" stops early and
    // gives 4.
    return std::from_chars(typed.data(), end, limit).ptr == end ? ClampInt(limit, fewestPlayers, mostPlayers)
                                                                : usualPlayers;
}

// The rows go a few in each frame, as UpdateRoomListView takes them.
void ZK_NetplayLobbyManager::ClearRoomListView() {
    // The cache is emptied before its old rooms are noted, so the next refresh no longer finds
    // them there.
    roomListEntries.NoteAll(std::exchange(cachedRoomList, {}));
}

void ZK_NetplayLobbyManager::UpdateCachedRoomList(const std::vector<RoomInfo>& roomList) {
    UpdateRoomCache(cachedRoomList, roomList);
}

void ZK_NetplayLobbyManager::UpdateRoomListView() {
    if (!roomListContent) {
        return;
    }
    const auto fill = [](SceneObject& row, const RoomInfo& room) {
        const auto map = PropertyOr<std::string>(room.properties, lobby_key::scene);
        // The line is used without a check, so the row template has to carry one.
        row.Get<ZK_UI_RoomListLine>()->Initialize(room.name, map, room.playerCount, room.maxPlayers);
    };
    // Called each frame even without news, because noted rooms may take several frames to work
    // through.
    roomListEntries.Refresh(*roomListContent, roomListEntryPrefab, cachedRoomList, fill);
}

}  // namespace driftline
