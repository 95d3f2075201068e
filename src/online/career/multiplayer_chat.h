#pragma once

#include "engine/net/client/network_view.h"

namespace driftline {

class InputField;
class Label;

/// The room's chat. It finds its field and its label by the names "ChatInput" and "ChatInputText".
class MultiplayerChat : public Component {
public:
    Ref<InputField> playerNameInput;
    Ref<InputField> chatInput;
    Ref<Label> chatText;
    Ref<SceneObject> joinButton_Panel;
    Ref<SceneObject> ChatPanel;
    std::string playerName;

    /// Announces the player, and swaps the name entry for the chat.
    void WriteName();
    /// The name becomes the nickname of a player who has none.
    void SetPlayerName();
    void SendChatMessage();
    void DisplayMessage(std::string_view sender, std::string_view message) const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void NotifyPlayerJoin(const std::string& newPlayerName, const MessageInfo& info);
    void ReceiveChatMessage(const std::string& sender, const std::string& message, const MessageInfo& info);

    Ref<NetworkView> view;
};

/// Opens and closes the chat's panel.
class NewBehaviourScript : public Component {
public:
    Ref<MultiplayerChat> instance;
    Ref<SceneObject> BG_Panel;
    Ref<SceneObject> openPanel;
    Ref<SceneObject> closePanel;

    void openChat() const { ShowChat(true); }
    void closeChat() const { ShowChat(false); }
    void SendButtonFor();

private:
    void OnFirstFrame() override;
    void ShowChat(bool open) const;
};

}  // namespace driftline
