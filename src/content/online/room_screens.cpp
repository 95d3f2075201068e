/*
 * Puts the multiplayer interface over a driving page: the player list, the kick question, the chat
 * and the name tags. AddRoomScreens creates the canvas with the lobby component and passes that to
 * the helpers, which build widgets and store them in the fields of the lobby, the chat and its
 * panel. Those components then work the widgets through the handlers bound here. The room must
 * exist during the building, because its name and size are read once at that point. If it is lost
 * later, the room buttons and the chat column put themselves away.
 */
#include "career/ui/player_name_tag.h"
#include "content/online/lobby_screens.h"
#include "content/online/online_widgets.h"
#include "engine/net/client/network.h"
#include "online/career/lobby_manager.h"
#include "online/career/lobby_rows.h"
#include "online/career/multiplayer_chat.h"
#include "online/career/name_tags.h"

namespace driftline {
namespace {

using Lobby = ZK_NetplayLobbyManager;

// Name tags sort beneath canvases of order 0, the room's dialogs at 20 above them, and the Players
// button at 21 above the dialogs.
constexpr int nameTagsOrder = -5;
constexpr int roomScreensOrder = 20;
// The chat starts below the score rows of a full room.
constexpr int mostScoreRows = 8;
constexpr float scoreRowsTop = 92.0f;
constexpr float scoreRowPitch = 38.0f;

constexpr float chatWidth = 430.0f;
constexpr float chatLogHeight = 150.0f;

/// Puts its object away once the room is gone: the player drives on, with nobody to list or to talk to.
class WhileInRoom : public Component {
private:
    void AfterFrame() override { Object().SetActive(Network::InRoom()); }
};

// The scroll view and its image sit on the parent of the returned column, hence the detour through
// Parent().
void AddChatLog(SceneObject& parent, MultiplayerChat& chat) {
    SceneObject& log = ScrollList(parent, "ChatLog", {0.0f, chatLogHeight});
    log.Parent()->Get<ScrollView>()->followsEnd = true;
    // The log lies over the driving view, so its image lets the pointer through to what is behind.
    log.Parent()->Get<Image>()->catchesPointer = false;
    AddChatBacking(log);
    chat.chatText = MakeChatText(Area(log, "ChatInputText"));
}

// Two rows share the bar: the joining row starts visible and the writing row hidden. The chat
// component receives both rows and both fields, so all four must be set before a handler can run.
void AddChatEntry(SceneObject& bar, MultiplayerChat& chat, NewBehaviourScript& panel) {
    SceneObject& joining = Growing(Row(bar, "ChatJoinPanel", {}, 8.0f));
    chat.joinButton_Panel = joining;
    chat.playerNameInput = Growing(NicknameField(joining, "ChatName"));
    // A player who already has a nickname sees just the join button. The field still exists and
    // stays assigned, so the chat can read it in either case.
    chat.playerNameInput->Object().SetActive(Network::Nickname().empty());
    Named(Growing(TextButton(joining, "Join the chat", Bind(chat, &MultiplayerChat::WriteName),
                             {ButtonStyle::Primary})),
          "JoinChat");

    SceneObject& writing = Hidden(Growing(Row(bar, "ChatPanel", {}, 8.0f)));
    chat.ChatPanel = writing;
    // One handler serves the Enter key and the send button, so both ways of sending do the same.
    const Handler<> send = Bind(panel, &NewBehaviourScript::SendButtonFor);
    chat.chatInput = Growing(ChatField(writing, "ChatInput", send));
    IconButton(writing, "SendChat", Icon::Send, send, ButtonStyle::Primary);
}

/// What is said is always on the screen; opening the chat brings up the field to answer in.
void AddChat(SceneObject& page, SceneObject& buttons) {
    // The chat gets an object of its own outside the page. WhileInRoom switches off the column
    // alone, so the chat component and its network view are not switched off with it.
    SceneObject& object = SceneObject::Create("RoomChat");
    object.Add<NetworkView>();
    auto& chat = object.Add<MultiplayerChat>();
    auto& panel = object.Add<NewBehaviourScript>();

    // A room for 4 puts the chat at 92 + 38 * 4 = 244 from the top. From 8 players on it stays at
    // 92 + 38 * 8 = 396, so a large room cannot push it further down.
    const int scoreRows = std::min(Network::CurrentRoom()->maxPlayers, mostScoreRows);
    const Vec2 inset{screenMargin, scoreRowsTop + scoreRowPitch * static_cast<float>(scoreRows)};
    SceneObject& system = Column(page, "ChatSystem", {Anchor::TopLeft, inset, {chatWidth, 0.0f}}, 6.0f);
    system.Add<WhileInRoom>();
    // Just the bar starts hidden; the log is a sibling in the same column and stays in view.
    SceneObject& bar = Hidden(Row(system, "ChatBar", {}, 8.0f));
    AddChatEntry(bar, chat, panel);
    AddChatLog(system, chat);

    panel.BG_Panel = bar;
    panel.openPanel =
        IconButton(buttons, "OpenChat", Icon::Chat, Bind(panel, &NewBehaviourScript::openChat)).Object();
    // Wears the same icon as the opening button and starts hidden, so the pair reads as one button
    // that is highlighted while the chat is open.
    Button& close = IconButton(buttons, "CloseChat", Icon::Chat, Bind(panel, &NewBehaviourScript::closeChat),
                               ButtonStyle::Primary);
    panel.closePanel = Hidden(close).Object();
}

// Runs for each row made from the template. The Kick button is bound to the component of its own
// row, so it acts for the player listed there.
void BuildPlayerRow(SceneObject& root) {
    auto& row = Sized(MakeListRow(root), {0.0f, 52.0f}).Add<ZK_UI_PlayerListLine>();
    IconImage(root, "Icon", Icon::Person, 26.0f, palette::textMuted);
    row.PlayerNameText = Growing(Named(BodyText(root, "Waiting Player..."), "ListedPlayer"));
    Button& kick =
        TextButton(root, "Kick", Bind(row, &ZK_UI_PlayerListLine::KickPlayer), {ButtonStyle::Danger});
    row.kickButton = Sized(kick, {0.0f, 40.0f}).Object();
    // A fixed width keeps the names and Kick buttons of different rows in line, whatever the ready
    // text says.
    row.PlayerReadyText = Sized(
        Aligned(Named(BodyText(root, "", palette::textMuted), "ListedReady"), Anchor::Right), {112.0f, 0.0f});
}

void AddReadyButton(SceneObject& row, Lobby& lobby) {
    Button& ready = Growing(TextButton(row, "Ready", Bind(lobby, &Lobby::ReadyButton)));
    ready.image->color = palette::ink;
    lobby.readyButton = Named(ready, "ReadyButton").Object();
    // TextButton makes the label itself, so it is looked up beneath the button.
    lobby.ReadyButton_Text = ready.GetInChildren<Label>();
    lobby.readyOnImage = Plate(ready.Object(), "ReadyLamp", {20.0f, 20.0f}, Color::black, 10.0f);
    lobby.readyOnImage->outlineWidth = 2.0f;
    lobby.readyOnImage->outlineColor = palette::textMuted;
}

void AddPlayerList(SceneObject& canvas, Lobby& lobby) {
    const auto [root, body] = Dialog(canvas, "PlayerListPanel", Network::CurrentRoom()->name, 640.0f);
    lobby.playerListPanel = Hidden(root);
    Paragraph(body, "When everybody is ready, the host can start the level afresh for all.");
    lobby.playerListContent = RoomListWell(body, "PlayerList");
    // The list starts without rows; the lobby gets the template to make them from.
    lobby.playerListEntryPrefab = Template("PlayerRow", BuildPlayerRow);

    SceneObject& buttons = Row(body, "Buttons");
    BackButton(buttons, Bind(lobby, &Lobby::BackButton));
    Named(TextButton(buttons, "Leave", Bind(lobby, &Lobby::LeaveRoom)), "LeaveRoom");
    AddReadyButton(buttons, lobby);
    Button& start =
        TextButton(buttons, "Start", Bind(lobby, &Lobby::StartGameButton), {ButtonStyle::Primary});
    lobby.startGameButton = Named(start, "StartGame").Object();
}

// This panel's Kick button calls the lobby's KickPlayer, whereas the button in a list row calls
// the method of the same name on its line. Cancel, also reached by the Back shortcut, just hides
// the panel and tells the lobby nothing.
void AddKickQuestion(SceneObject& canvas, Lobby& lobby) {
    const auto [root, body] = Dialog(canvas, "KickPlayerPanel", "Kick");
    lobby.kickPlayerPanel = Hidden(root);
    SceneObject& answers = Row(body, "Answers");
    Growing(TextButton(answers, "Cancel", Bind(root, &SceneObject::SetActive, false))).shortcut =
        Shortcut::Back;
    Named(Growing(TextButton(answers, "Kick", Bind(lobby, &Lobby::KickPlayer), {ButtonStyle::Danger})),
          "ConfirmKick");
}

void BuildNameTag(SceneObject& root) {
    MakeLine(root, UiAxis::Horizontal, 0.0f, {14.0f, 4.0f});
    // The tag takes its size from the name plus the padding, and the back plate stretches to
    // match.
    RectOf(root).fitWidth = RectOf(root).fitHeight = true;
    // Standing on the point above the car, it stays clear of the roof however small the car looks.
    RectOf(root).pivot = {0.5f, 0.0f};
    Stretched(Plate(root, "Back", {}, palette::ink.WithAlpha(0.72f), 16.0f));
    auto& tag = root.Add<ZK_PlayerNameTag>();
    tag.offset = Vec3::up * 1.5f;
    tag.cGroup = root.Add<CanvasGroup>();
    tag.playerName = Named(BodyText(root, ""), "NameTagText");
    tag.playerName->fontSize = 19.0f;
}

}  // namespace

// Outside a room it returns before creating anything, so a solo drive keeps its page as it was.
void AddRoomScreens(SceneObject& drivingPage) {
    if (!Network::InRoom()) {
        return;
    }
    SceneObject& canvas = ScreenCanvas("RoomScreens", roomScreensOrder);
    canvas.Add<NetworkView>();
    // The lobby sits on the canvas and not in a dialog, so hiding the dialogs does not switch it
    // off.
    auto& lobby = canvas.Add<Lobby>();
    AddPlayerList(canvas, lobby);
    AddKickQuestion(canvas, lobby);

    SceneObject& buttons =
        Row(drivingPage, "RoomButtons", {Anchor::TopLeft, {screenMargin + 330.0f, screenMargin}});
    buttons.Add<WhileInRoom>();
    Button& players = IconButton(
        buttons, "Players", Icon::People, Bind(lobby, [&lobby] {
            // With the list open the lobby is handed nullptr, otherwise the list's panel, so one
            // button toggles it.
            lobby.OpenMenu(lobby.playerListPanel->IsActive() ? nullptr : lobby.playerListPanel.Get());
        }));
    // Above the list's shade, so that the button that opened the list closes it too.
    players.Object().Add<Canvas>().sortOrder = roomScreensOrder + 1;
    AddChat(drivingPage, buttons);
    ScreenCanvas("NameTags", nameTagsOrder).Add<NameTags>().tagPrefab = Template("NameTag", BuildNameTag);
}

}  // namespace driftline
