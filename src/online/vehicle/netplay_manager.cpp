/*
 * Turns menu requests into network calls, and network callbacks into what the menu shows.
 * Connecting leads to OnConnectedToMaster, which asks for the lobby; creating or joining a room
 * leads through EnterRoom to the gameplay level. Leaving the room or losing the connection
 * switches the screen back and returns to the scene the manager was made in. Room news changes a
 * cache as it arrives, and OnFrame draws the list from that cache.
 */
#include "online/vehicle/netplay_manager.h"

#include "engine/core/log.h"
#include "engine/net/client/network.h"
#include "engine/scene/keep_first.h"
#include "engine/scene/scenes.h"
#include "engine/scene/showing.h"
#include "engine/ui/input_field.h"
#include "online/optional_label.h"
#include "online/vehicle/netplay_rows.h"
#include "online/vehicle/sample_rooms.h"
#include "vehicle/events.h"

namespace driftline {
namespace {

constexpr int chatLinesKept = 7;

}  // namespace

void VKTA_NetplayManager::Connect() {
    if (Network::IsConnected()) {
        nickPanel->Object().SetActive(false);
        // After ExitLobby this is the only way back in.
        Network::JoinLobby();
    } else {
        ConnectToServer();
    }
}

void VKTA_NetplayManager::ConnectToServer() {
    constexpr std::string_view news = "Connecting to server";
    Log::Info("{}", status->text);
    status->text = news;
    SetLabel(informer, news);
    Network::SetNickname(nickPanel->Text());
    Network::Connect();
    nickPanel->Object().SetActive(false);
    VKTA_Events::Event_OnVKTAUIInformer(news);
}

void VKTA_NetplayManager::CreateRoom() const {
    sample_rooms::JoinOrCreate();
}

// By the name that the row was given: its label shows a placeholder for a name with nothing visible.
void VKTA_NetplayManager::JoinSelectedRoom(const VKTA_NetplayUIRoom& room) const {
    Network::JoinRoom(room.roomNameString);
}

void VKTA_NetplayManager::Chat(const InputField& inputField) const {
    // The call is buffered, so players who join later get the earlier lines too. The nickname only
    // fills the signature, as RPCChat takes the name from the message info.
    View()->CallAllBuffered("RPCChat", {Network::Nickname(), ChatText(inputField.Text())});
}

void VKTA_NetplayManager::ExitRoom() const {
    Network::LeaveRoom(true);
}

void VKTA_NetplayManager::ExitLobby() const {
    Network::LeaveLobby();
}

void VKTA_NetplayManager::LoadLevel(std::string_view level) const {
    Network::LoadLevel(level);
}

void VKTA_NetplayManager::OnCreate() {
    // A later copy stops here, before it can register the chat call or note a lobby scene of its
    // own.
    if (!KeepFirst(Instance, *this)) {
        return;
    }
    // Noted now because entering a room changes the active scene, and ReturnToLobbyScene needs the
    // old one to compare with and load.
    lobbyScene = Scenes::ActiveIndex();
    View()->RegisterCall("RPCChat", *this, &VKTA_NetplayManager::RPCChat);
}

void VKTA_NetplayManager::OnFirstFrame() {
    status->text = "Ready to connect";
    nickPanel->SetText(sample_rooms::NewNickname());
}

void VKTA_NetplayManager::OnFrame() {
    ShowRooms();
    const bool inLobby = Network::InLobby();
    // Outside the lobby these labels are blanked, so that no old figures stay on show.
    SetLabel(totalOnlinePlayers,
             inLobby ? fmt::format("Total Online Players: {}", Network::PlayerCount()) : "");
    SetLabel(totalRooms, inLobby ? fmt::format("Total Online Rooms: {}", Network::RoomCount()) : "");
    SetLabel(region, inLobby ? "Region: " + Network::Region() : "");
}

void VKTA_NetplayManager::OnConnectedToMaster() {
    Log::Info("Connected to server");
    Log::Info("Entering to lobby");
    status->text = "Entering to lobby";
    SetLabel(informer, "");
    // The screen does not change yet: OnJoinedLobby opens the room list once the lobby has let the
    // player in.
    Network::JoinLobby();
    VKTA_Events::Event_OnVKTAUIInformer("Connected to server, Entering to lobby");
}

void VKTA_NetplayManager::OnJoinedLobby() {
    Show(Screen::Lobby, "Entered to lobby");
    VKTA_Events::Event_OnVKTAUIInformer("Entering to lobby");
}

void VKTA_NetplayManager::OnLeftLobby() {
    Show(Screen::Nickname, "Exited to lobby");
}

void VKTA_NetplayManager::OnRoomListUpdate(const std::vector<RoomInfo>& rooms) {
    // This is the same kind that JoinOrCreate gives its rooms.
    UpdateRoomCache(cachedRoomList, rooms, sample_rooms::kind);
    roomListEntries.Note(rooms);
}

void VKTA_NetplayManager::ShowRooms() {
    if (!roomsContent) {
        return;
    }
    const auto fill = [](SceneObject& row, const RoomInfo& room) {
        // A room with two of its four places taken reads "2 / 4".
        row.Get<VKTA_NetplayUIRoom>()->Check(room.name,
                                             fmt::format("{} / {}", room.playerCount, room.maxPlayers));
    };
    roomListEntries.Refresh(*roomsContent, roomPrefab, cachedRoomList, fill);
    ShowIfLinked(noRoomsYet, roomListEntries.empty());
}

void VKTA_NetplayManager::OnLeftRoom() {
    Show(Screen::Lobby, "Exited room");
    ReturnToLobbyScene();
}

void VKTA_NetplayManager::OnDisconnected(DisconnectCause /*cause*/) {
    // A connection lost before the master was reached would otherwise leave "Connecting to server"
    // here.
    SetLabel(informer, "");
    Show(Screen::Nickname, "Disconnected");
    ReturnToLobbyScene();
}

// The room's level would stay behind the lobby, with its menus and a car that still drives.
void VKTA_NetplayManager::ReturnToLobbyScene() const {
    // Without this check, a connection lost in the lobby would load the scene that is already
    // showing.
    if (Scenes::ActiveIndex() != lobbyScene) {
        Network::LoadLevel(lobbyScene);
    }
}

void VKTA_NetplayManager::RPCChat(const std::string& /*nickName*/, const std::string& text,
                                  const MessageInfo& info) {
    SceneObject& line = *chatLinePrefab.Spawn(*chatLinesContent);
    // The text goes through ChatText here as well as in Chat, so what is shown does not depend on
    // what the sender's copy did to it.
    line.Get<VKTA_NetplayUIChatLine>()->Line(SenderName(info) + " : " + ChatText(text));
    chatLines.emplace_back(line);
    // Trimming after the new line is added means that an eighth line pushes out the first.
    KeepChatLines(chatLinesKept);
}

void VKTA_NetplayManager::EnterRoom(const std::string& news) {
    // The room is about to replay its own lines.
    KeepChatLines(0);
    Show(Screen::Room, news);
    VKTA_Events::Event_OnVKTAUIInformer(news + ", You can spawn your vehicle from 'Options' menu");
    LoadLevel(gameplaySceneName);
}

void VKTA_NetplayManager::Show(Screen screen, std::string_view news) const {
    Log::Info("{}", news);
    // The status label and the nickname panel are used without a check and must be linked. The
    // panels and buttons below go through ShowIfLinked.
    status->text = news;
    nickPanel->Object().SetActive(screen == Screen::Nickname);
    ShowIfLinked(browseRoomsPanel, screen == Screen::Lobby);
    ShowIfLinked(createRoomButton, screen == Screen::Lobby);
    ShowIfLinked(exitRoomButton, screen == Screen::Room);
    ShowIfLinked(chatLinesPanel, screen == Screen::Room);
}

void VKTA_NetplayManager::KeepChatLines(int count) {
    while (Count(chatLines) > count) {
        // The object has to be destroyed while the list still refers to it; erasing the entry
        // alone would not remove the line from the panel.
        chatLines.front()->Destroy();
        chatLines.erase(chatLines.begin());
    }
}

}  // namespace driftline
