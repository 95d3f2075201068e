/*
 * Rows for the lobby's room list and chat, which the manager fills with text.
 */
#pragma once

#include "engine/scene/component.h"

namespace driftline {

class Label;

/// One line of the room list.
class VKTA_NetplayUIRoom : public Component {
public:
    // The exact name, used for joining; the label may show something else.
    std::string roomNameString;
    Ref<Label> roomName;
    Ref<Label> maxPlayers;

    void Check(std::string_view name, std::string_view players);
    void JoinRoom() const;
};

class VKTA_NetplayUIChatLine : public Component {
public:
    Ref<Label> text;

    void Line(std::string_view chatText) const;

private:
    void OnCreate() override;
};

}  // namespace driftline
