#pragma once

#include "engine/net/client/network_listener.h"
#include "engine/net/client/network_view.h"
#include "engine/scene/template.h"
#include "online/room_rows.h"

namespace driftline {

class Dropdown;
class Image;
class InputField;
class Label;
class ZK_UI_PlayerListLine;

/// The career's lobby. The main menu has one with the panels that lead into a room. Entering a room loads its
/// level at once, so each level has another with the player list: ready, start and kick. What a scene does
/// not need stays empty.
class ZK_NetplayLobbyManager : public NetworkComponent, public NetworkListener {
public:
    Ref<Label> connectionStatusText;
    Ref<Label> playerNameText;
    Ref<Label> ReadyButton_Text;
    Ref<InputField> playerNameInput;
    Ref<InputField> roomNameInput;
    Ref<Label> maxPlayersInput;
    Ref<SceneObject> readyButton;
    Ref<SceneObject> startGameButton;
    Ref<Image> readyOnImage;

    // At most one of these nine is shown.
    Ref<SceneObject> connectingPanel;
    Ref<SceneObject> loginPanel;
    Ref<SceneObject> selectionPanel;
    Ref<SceneObject> createRoomPanel;
    Ref<SceneObject> creatingRoomPanel;
    Ref<SceneObject> joinRandomRoomPanel;
    Ref<SceneObject> joiningPanel;
    Ref<SceneObject> roomListPanel;
    Ref<SceneObject> playerListPanel;

    Ref<SceneObject> kickPlayerPanel;
    Ref<SceneObject> roomListContent;
    Template roomListEntryPrefab;  ///< Carries a ZK_UI_RoomListLine.
    Ref<SceneObject> playerListContent;
    Template playerListEntryPrefab;  ///< Carries a ZK_UI_PlayerListLine.

    static ZK_NetplayLobbyManager* Instance();
    static std::string NameFromIndex(int BuildIndex);

    void OpenMenu(SceneObject* activeMenu) const;
    void ConnectMasterServer() const;
    void LoginButton() const;
    /// Also gives up a room that has not answered yet, which takes the connection with it.
    void BackButton() const;
    void JoinLobby() const;
    void LeaveLobby() const;
    void SelectVehicle(const Dropdown& dropdown) const;

    void CreateRoomMenuButton() const;
    void CreateRoomButton() const;
    void ShowRoomsButton() const;
    void JoinClickRoom() const;
    void QuickMatchingButton() const;
    void RandomJoinRoom() const { QuickMatchingButton(); }
    void LeaveRoom() const;

    void ReadyButton() const;
    void StartGameButton() const;
    void KickPlayerPanel(std::string_view playerName);
    void KickPlayer() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void OnConnectedToMaster() override;
    void OnDisconnected(DisconnectCause cause) override;
    void OnRoomListUpdate(const std::vector<RoomInfo>& rooms) override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(JoinFailure /*failure*/) override { BackToLobby(); }
    void OnCreateRoomFailed(JoinFailure /*failure*/) override { BackToLobby(); }
    void OnJoinRandomFailed(JoinFailure /*failure*/) override { CreateRoomButton(); }
    void OnLeftRoom() override;
    void OnPlayerEnteredRoom(const NetworkPlayer& /*player*/) override { RebuildPlayerList(); }
    void OnPlayerLeftRoom(const NetworkPlayer& /*player*/) override { RebuildPlayerList(); }
    void OnPlayerPropertiesUpdate(const NetworkPlayer& player) override;
    void OnRoomPropertiesUpdate() override { CheckButtonsInRoom(); }
    void OnMasterSwitched(const NetworkPlayer& master) override;
    void KickPlayerRPC(const std::string& playerName, const MessageInfo& info);

    void BackToLobby() const;
    int TypedPlayerLimit() const;
    void ClearRoomListView();
    void UpdateCachedRoomList(const std::vector<RoomInfo>& roomList);
    void UpdateRoomListView();
    void RebuildPlayerList();
    void ClearPlayerListView();
    void UpdatePlayerListView(const std::vector<NetworkPlayer>& playerList);
    void CheckButtonsInRoom() const;
    void LabelReadyButton() const;

    static inline Ref<ZK_NetplayLobbyManager> instance;
    RoomCache cachedRoomList;
    RoomRows roomListEntries;
    std::map<int, Ref<ZK_UI_PlayerListLine>> playerListEntries;  ///< By number: nicknames can be alike.
    std::vector<NetworkPlayer> playersInRoom;
    std::string kickPlayerName;
};

}  // namespace driftline
