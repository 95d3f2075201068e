/*
 * Declares the object that keeps the menu's links, the known rooms and the chat lines while scenes
 * change around it. Its public methods ask the network for something, and the listener overrides
 * react to the outcome, mostly by choosing a Screen.
 */
#pragma once

#include "engine/net/client/network_listener.h"
#include "engine/net/client/network_view.h"
#include "engine/scene/template.h"
#include "online/lobby_rules.h"

namespace driftline {

class InputField;
class Label;
class VKTA_NetplayUIRoom;

/// The vehicle family's lobby and chat. The first one outlasts its scene, with its whole root object.
class VKTA_NetplayManager : public NetworkComponent, public NetworkListener {
public:
    // Claimed through KeepFirst in OnCreate. Room rows call through it without a check, so they
    // need a manager to exist before they are clicked.
    static inline Ref<VKTA_NetplayManager> Instance;

    // EnterRoom loads the level by this name.
    std::string gameplaySceneName = "Gameplay Scene Name";
    Ref<InputField> nickPanel;
    Ref<SceneObject> browseRoomsPanel;
    // May be left unlinked, in which case ShowRooms does nothing.
    Ref<SceneObject> roomsContent;
    Ref<SceneObject> chatLinesPanel;
    Ref<SceneObject> chatLinesContent;
    Ref<SceneObject> noRoomsYet;
    Ref<SceneObject> createRoomButton;
    Ref<SceneObject> exitRoomButton;
    Ref<Label> status;
    Ref<Label> totalOnlinePlayers;
    Ref<Label> totalRooms;
    Ref<Label> region;
    Ref<Label> informer;
    Template roomPrefab;      ///< Carries a VKTA_NetplayUIRoom.
    Template chatLinePrefab;  ///< Carries a VKTA_NetplayUIChatLine.

    void Connect();
    void ConnectToServer();
    void CreateRoom() const;
    void JoinSelectedRoom(const VKTA_NetplayUIRoom& room) const;
    void Chat(const InputField& inputField) const;
    void ExitRoom() const;
    void ExitLobby() const;
    void LoadLevel(std::string_view level) const;

private:
    // Show makes the panels match exactly one of these: Room, for example, hides the nickname
    // panel and the room list and brings up the chat and the exit button.
    enum class Screen { Nickname, Lobby, Room };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void OnConnectedToMaster() override;
    void OnJoinedLobby() override;
    void OnLeftLobby() override;
    void OnRoomListUpdate(const std::vector<RoomInfo>& rooms) override;
    void OnCreatedRoom() override { EnterRoom("Created room"); }
    void OnJoinedRoom() override { EnterRoom("Joined room"); }
    void OnLeftRoom() override;
    void OnDisconnected(DisconnectCause cause) override;

    void RPCChat(const std::string& nickName, const std::string& text, const MessageInfo& info);
    void EnterRoom(const std::string& news);
    void Show(Screen screen, std::string_view news) const;
    void ReturnToLobbyScene() const;
    void KeepChatLines(int count);

    // Changed only by OnRoomListUpdate, and read on each frame that draws the list.
    RoomCache cachedRoomList;
    std::map<std::string, Ref<SceneObject>> roomListEntries;
    // Oldest first, since KeepChatLines removes from the front.
    std::vector<Ref<SceneObject>> chatLines;
    // Stays -1 until OnCreate has run on the manager that is kept.
    int lobbyScene = -1;  ///< The scene that it was made in, which it leads back to.
};

}  // namespace driftline
