/*
 * Runs the waiting room of a career lobby: who is present, who is ready, who may start and who is
 * removed. Ready flags travel as player properties; an update refreshes the matching row, and the
 * buttons are then worked out again from the rows. Rows are keyed by player number, while a kick
 * goes by nickname and is carried out by the client it names.
 */
#include "career/saved_progress.h"
#include "career/ui_informer.h"
#include "engine/net/client/network.h"
#include "engine/scene/showing.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "online/career/lobby_keys.h"
#include "online/career/lobby_manager.h"
#include "online/career/lobby_rows.h"

namespace driftline {
namespace {

bool IsReady(const NetworkPlayer& player) {
    return PropertyOr<bool>(player.properties, lobby_key::ready);
}

}  // namespace

void ZK_NetplayLobbyManager::ReadyButton() const {
    // Sends the opposite of the current flag; the label is then worked out from the local player's
    // property, not from the value sent.
    Network::SetPlayerProperties({{lobby_key::ready, !IsReady(Network::LocalPlayer())}});
    LabelReadyButton();
}

void ZK_NetplayLobbyManager::StartGameButton() const {
    OpenMenu(joiningPanel);
    // Only the host writes to the room and loads the level. On other clients the button just opens
    // the joining panel.
    if (Network::IsMaster()) {
        Network::SetRoomOpen(true);
        // A host who has taken over may have chosen another level than the room's creator.
        Network::SetRoomProperties({{lobby_key::scene, NameFromIndex(saved::LevelIndex())}});
        Network::LoadLevel(saved::LevelIndex());
    }
}

void ZK_NetplayLobbyManager::KickPlayerPanel(std::string_view playerName) {
    kickPlayerName = playerName;
    kickPlayerPanel->SetActive(true);
    kickPlayerPanel->GetInChildren<Label>()->text = "Kick Player " + kickPlayerName + "?";
}

void ZK_NetplayLobbyManager::KickPlayer() const {
    View()->CallAll("KickPlayerRPC", {kickPlayerName});
    kickPlayerPanel->SetActive(false);
}

// Each client that receives the call decides for itself. The sender must be the current master by
// number, so a call from another player does nothing, and only a client whose own nickname matches
// leaves.
void ZK_NetplayLobbyManager::KickPlayerRPC(const std::string& playerName, const MessageInfo& info) {
    const NetworkPlayer* master = Network::Master();
    if (master != nullptr && master->number == info.sender && playerName == Network::Nickname()) {
        LeaveRoom();
        ZK_UIInformer::Toast("You Have Been Kicked From The Room!");
    }
}

void ZK_NetplayLobbyManager::OnPlayerPropertiesUpdate(const NetworkPlayer& player) {
    if (const auto row = playerListEntries.find(player.number); row != playerListEntries.end()) {
        // Register also marks the row as not ready, so the real flag has to be set after it.
        row->second->Register(player.nickname);
        row->second->SetPlayerReady(IsReady(player));
    }
    CheckButtonsInRoom();
}

void ZK_NetplayLobbyManager::OnMasterSwitched(const NetworkPlayer& master) {
    ZK_UIInformer::Toast("Master client changed to " + master.nickname);
    if (Network::IsMaster()) {
        ZK_UIInformer::Toast("You are the host now");
    }
}

void ZK_NetplayLobbyManager::RebuildPlayerList() {
    if (playerListContent) {
        ClearPlayerListView();
        playersInRoom = Network::Players();
        UpdatePlayerListView(playersInRoom);
        CheckButtonsInRoom();
    }
}

void ZK_NetplayLobbyManager::ClearPlayerListView() {
    // The map is emptied before the rows are destroyed, so no entry is left pointing at a row that
    // is going.
    for (const auto& [number, row] : std::exchange(playerListEntries, {})) {
        row->Object().Destroy();
    }
}

void ZK_NetplayLobbyManager::UpdatePlayerListView(const std::vector<NetworkPlayer>& playerList) {
    for (const NetworkPlayer& player : playerList) {
        auto& row = *playerListEntryPrefab.Spawn(*playerListContent)->Get<ZK_UI_PlayerListLine>();
        row.Register(player.nickname);
        row.SetPlayerReady(IsReady(player));
        playerListEntries[player.number] = row;
    }
}

// Every row is a real player's, so none is passed over for reading "Waiting Player...".
void ZK_NetplayLobbyManager::CheckButtonsInRoom() const {
    const auto isReady = [](const auto& entry) { return entry.second->isPlayerReady; };
    // One row that is not ready hides the button: with flags true, true, false the host cannot
    // start, and with three times true he can.
    ShowIfLinked(startGameButton, Network::IsMaster() && std::ranges::all_of(playerListEntries, isReady));
    if (readyOnImage) {
        readyOnImage->color = IsReady(Network::LocalPlayer()) ? Color::gray : Color::black;
    }
}

void ZK_NetplayLobbyManager::LabelReadyButton() const {
    if (ReadyButton_Text) {
        const bool ready = IsReady(Network::LocalPlayer());
        ReadyButton_Text->text = ready ? "DisConnect" : "Ready";
        ReadyButton_Text->color = ready ? Color::red : Color::green;
    }
}

}  // namespace driftline
