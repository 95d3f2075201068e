/*
 * Sends chat lines to the room through a network view and shows those that arrive, each under the
 * nickname of its real sender. Both calls are registered on creation, under the same names that
 * are used to send them. The chat's field and label are looked up by object name in every frame,
 * and sending or showing does nothing while they are not linked.
 */
#include "online/career/multiplayer_chat.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/net/client/network.h"
#include "engine/scene/find.h"
#include "engine/scene/showing.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "online/lobby_rules.h"

namespace driftline {
namespace {

/// Other players fill the label, so it cannot be left to grow for ever.
constexpr int linesKept = 200;

template <class Widget>
void TakeFrom(std::string_view objectName, Ref<Widget>& widget) {
    // A name that is not found leaves the reference as it was.
    if (const SceneObject* object = FindObject(objectName)) {
        widget = object->Get<Widget>();
    }
}

}  // namespace

void MultiplayerChat::WriteName() {
    // The name comes first, because this may set the nickname that the announcement carries.
    SetPlayerName();
    if (view) {
        view->CallAll("NotifyPlayerJoin", {Network::Nickname()});
    }
    joinButton_Panel->SetActive(false);
    ChatPanel->SetActive(true);
}

void MultiplayerChat::SetPlayerName() {
    playerName = playerNameInput->Text();
    if (playerName.empty()) {
        playerName = fmt::format("Player{}", Random().Range(1, 1000));
    }
    // A nickname that is already set wins; the typed or random name then stays in playerName
    // alone.
    if (Network::Nickname().empty()) {
        Network::SetNickname(playerName);
    }
}

void MultiplayerChat::SendChatMessage() {
    if (view && chatInput && !chatInput->Text().empty()) {
        view->CallAll("ReceiveChatMessage", {Network::Nickname(), ChatText(chatInput->Text())});
        chatInput->SetText("");
    }
}

void MultiplayerChat::DisplayMessage(std::string_view sender, std::string_view message) const {
    if (!chatText) {
        return;
    }
    std::string& text = chatText->text;
    text += fmt::format("{}: {}\n", sender, message);
    // Only the oldest line goes: the 201st line break removes the text up to and including the
    // first one.
    if (std::ranges::count(text, '\n') > linesKept) {
        text.erase(0, text.find('\n') + 1);
    }
}

void MultiplayerChat::OnCreate() {
    view = Get<NetworkView>();
    if (view) {
        view->RegisterCall("NotifyPlayerJoin", *this, &MultiplayerChat::NotifyPlayerJoin);
        view->RegisterCall("ReceiveChatMessage", *this, &MultiplayerChat::ReceiveChatMessage);
    }
}

void MultiplayerChat::OnFirstFrame() {
    playerNameInput->SetText("");
}

void MultiplayerChat::OnFrame() {
    TakeFrom("ChatInput", chatInput);
    TakeFrom("ChatInputText", chatText);
    if (!view) {
        ShowIfLinked(FindObject("ChatSystem"), false);
    }
}

void MultiplayerChat::NotifyPlayerJoin(const std::string& /*newPlayerName*/, const MessageInfo& info) {
    DisplayMessage("System", SenderName(info) + " joined the game.");
}

void MultiplayerChat::ReceiveChatMessage(const std::string& /*sender*/, const std::string& message,
                                         const MessageInfo& info) {
    // The name claimed in the call is ignored, and the text is cut again because the sending
    // client may not have done it.
    DisplayMessage(SenderName(info), ChatText(message));
}

void NewBehaviourScript::SendButtonFor() {
    // Looked up again at each press, so a chat that appeared after the first frame is found too.
    instance = FindComponent<MultiplayerChat>();
    if (instance) {
        instance->SendChatMessage();
    }
}

void NewBehaviourScript::OnFirstFrame() {
    instance = FindComponent<MultiplayerChat>();
}

void NewBehaviourScript::ShowChat(bool open) const {
    BG_Panel->SetActive(open);
    openPanel->SetActive(!open);
    closePanel->SetActive(open);
}

}  // namespace driftline
