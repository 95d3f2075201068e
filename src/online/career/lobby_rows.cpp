/*
 * Fills the rows of the lobby's two lists and passes their clicks on. A room row joins its room by
 * name, and a player row opens the lobby manager's kick question, so neither changes the lists
 * itself.
 */
#include "online/career/lobby_rows.h"

#include <fmt/core.h>

#include "engine/net/client/network.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "online/career/lobby_manager.h"
#include "online/lobby_rules.h"

namespace driftline {

void ZK_UI_RoomListLine::Initialize(std::string_view name, std::string_view mapName, int currentPlayers,
                                    int maxPlayers) {
    // The name is kept as it came, since Join needs the exact one; only the label gets the cleaned
    // form.
    roomName = name;
    RoomNameText->text = ShownRoomName(name);
    MapNameText->text = CleanText(mapName, NetLimits::roomNameLength);
    RoomPlayersText->text = fmt::format("{} / {}", currentPlayers, maxPlayers);
    // With 3 of 4 players the row reads "3 / 4" and "Join"; with 4 of 4 it reads "Full" and the
    // button cannot be pressed.
    const bool hasSeat = currentPlayers < maxPlayers;
    JoinRoomButton->interactable = hasSeat;
    JoinRoomButton->GetInChildren<Label>()->text = hasSeat ? "Join" : "Full";
}

void ZK_UI_RoomListLine::OnFirstFrame() {
    JoinRoomButton->onClick.Subscribe(*this, &ZK_UI_RoomListLine::Join);
}

void ZK_UI_RoomListLine::Join() const {
    Network::LeaveLobby();
    Network::JoinRoom(roomName);
}

void ZK_UI_PlayerListLine::Register(std::string_view nickName) {
    playerName = nickName;
    PlayerNameText->text = nickName;
    // A row starts as not ready, so callers set the real flag afterwards.
    SetPlayerReady(false);
    ShowKickButton();
}

void ZK_UI_PlayerListLine::SetPlayerReady(bool playerReady) {
    isPlayerReady = playerReady;
    PlayerReadyText->text = playerReady ? "Ready" : "Not Ready";
}

void ZK_UI_PlayerListLine::KickPlayer() const {
    if (!playerName.empty()) {
        ZK_NetplayLobbyManager::Instance()->KickPlayerPanel(playerName);
    }
}

// A kick goes by name, so kicking a namesake of the host would remove the host too.
void ZK_UI_PlayerListLine::ShowKickButton() const {
    kickButton->SetActive(Network::IsMaster() && !playerName.empty() && playerName != Network::Nickname());
}

}  // namespace driftline
