#pragma once

#include "engine/scene/scene_object.h"

namespace driftline {

class ZK_MainMenuManager;

/// The main menu's way into a room: the lobby, and the room entry that its login panel leads to.
void AddLobbyPages(SceneObject& canvas, ZK_MainMenuManager& menu);

/// For a career level: the chat, the name tags and the room's player list. It adds nothing out of a room.
void AddRoomScreens(SceneObject& drivingPage);

}  // namespace driftline
