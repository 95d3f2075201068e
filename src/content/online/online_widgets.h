#pragma once

#include "content/kit/widgets.h"

namespace driftline {

// What the lobbies and chats share.

inline constexpr Vec2 roomListSize{0.0f, 276.0f};

InputField& NicknameField(SceneObject& parent, std::string_view name);
InputField& RoomNameField(SceneObject& parent, std::string_view name);
/// Enter calls `send`.
InputField& ChatField(SceneObject& parent, std::string_view name, const Handler<>& send);
/// Small and muted, for what the service says of itself.
Label& StatusText(SceneObject& parent, std::string_view name);
/// Wrapping text that reads over the scenery.
Label& MakeChatText(SceneObject& object);
/// Lays a dark card behind a column of such text, for as long as there is any.
void AddChatBacking(SceneObject& column);
/// A scrolling list in a dark well; gives its column.
SceneObject& RoomListWell(SceneObject& parent, std::string_view name);
/// Lies over the middle of that list.
SceneObject& NoRoomsHint(SceneObject& listColumn);

Handler<> BackToMainMenu(SceneObject& owner);
/// The usual pause menu, except that the clock runs on, as it does for the other players.
PauseParts AddOnlinePauseMenu(SceneObject& canvas, const std::vector<KeyUse>& keys, Handler<> restart = {});

}  // namespace driftline
