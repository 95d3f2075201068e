/*
 * One row component for a room that can be joined and one for a player in the room. Initialize or
 * Register has to fill a row before its button has a name to act on.
 */
#pragma once

#include "engine/scene/component.h"

namespace driftline {

class Button;
class Label;

class ZK_UI_RoomListLine : public Component {
public:
    Ref<Label> RoomNameText;
    Ref<Label> MapNameText;
    Ref<Label> RoomPlayersText;
    Ref<Button> JoinRoomButton;

    void Initialize(std::string_view name, std::string_view mapName, int currentPlayers, int maxPlayers);

private:
    void OnFirstFrame() override;
    void Join() const;

    std::string roomName;
};

class ZK_UI_PlayerListLine : public Component {
public:
    Ref<Label> PlayerNameText;
    Ref<Label> PlayerReadyText;
    Ref<SceneObject> kickButton;
    std::string playerName;
    // The lobby manager reads this from the rows to decide on the start button.
    bool isPlayerReady = false;

    void Register(std::string_view nickName);
    void SetPlayerReady(bool playerReady);
    void KickPlayer() const;

private:
    // The host may have changed while the row was hidden.
    void OnEnable() override { ShowKickButton(); }
    void ShowKickButton() const;
};

}  // namespace driftline
