/*
 * Builds the main menu's online pages, the room entry and the lobby, and connects their controls
 * to the components that run them. Each page starts hidden and is handed to the menu, which opens
 * it. The lobby's card holds one hidden panel per step; the builders store each panel, field and
 * label in the Lobby component, so that component must exist before they run. The room entry page
 * comes first, because the lobby's login step looks up its component while it is being built.
 */
#include "career/main_menu_manager.h"
#include "career/saved_progress.h"
#include "content/online/lobby_screens.h"
#include "content/online/online_widgets.h"
#include "online/career/lobby_manager.h"
#include "online/career/lobby_rows.h"
#include "online/career/odaya_giris.h"

namespace driftline {
namespace {

using Lobby = ZK_NetplayLobbyManager;
using Menu = ZK_MainMenuManager;

constexpr float cardWidth = 680.0f;

/// Names the level that a new room would get.
class ChosenLevelText : public Component {
private:
    // Read each time the label is shown, so a level chosen since the last visit is the one named.
    void OnEnable() override { Get<Label>()->text = Lobby::NameFromIndex(saved::LevelIndex()); }
};

/// Shown while the list has no rows.
class EmptyListHint : public Component {
public:
    Ref<SceneObject> list;
    Ref<SceneObject> hint;

private:
    // Checked each frame, as rows can come and go at any time. The component sits on the step, so
    // the check does not depend on the hint being active.
    void AfterFrame() override { hint->SetActive(list->Children().empty()); }
};

// A step starts hidden, so that the panels stacked in one card do not all show at once.
SceneObject& AddStep(SceneObject& card, std::string_view name) {
    return Hidden(Column(card, name));
}

SceneObject& AddWaitingStep(SceneObject& card, std::string_view name, std::string_view text) {
    SceneObject& step = AddStep(card, name);
    // A width of 0 leaves the label's own width alone; only the height is fixed, at 130.
    Sized(Aligned(BodyText(step, text), Anchor::Centre), {0.0f, 130.0f}).fontSize = 26.0f;
    return step;
}

/// A room that the server does not answer for would leave the player waiting with nothing to press.
SceneObject& AddRoomWaitingStep(SceneObject& card, Lobby& lobby, std::string_view name,
                                std::string_view text) {
    SceneObject& step = AddWaitingStep(card, name, text);
    BackButton(Row(step, "Buttons"), Bind(lobby, &Lobby::BackButton));
    return step;
}

Handler<> BackToLevels(Menu& menu) {
    // sceneSelectMenu is read on the click and not here, so it may be set after the page is built.
    return Bind(menu, [&menu] { menu.OpenMenu(menu.sceneSelectMenu); });
}

void AddRoomEntryButton(SceneObject& row, Menu& menu) {
    Button& button = TextButton(row, "Room entry", Bind(menu, [&menu] { menu.OpenMenu(menu.onlineMenu); }),
                                {.icon = Icon::Door});
    // Unlike the handler above, this reads onlineMenu at once, so the room entry page must already
    // be built and carry its OdayaGiris. The click then both opens that page and calls
    // TrueMultiplayer.
    Named(button, "RoomEntry")
        .onClick.Subscribe(*menu.onlineMenu->Get<OdayaGiris>(), &OdayaGiris::TrueMultiplayer);
}

/// The lobby refuses an empty name only in the log.
void AskForIfEmpty(InputField& nickname) {
    if (nickname.Text().empty()) {
        // The message goes into the placeholder, which is what an empty field displays, so it
        // needs no label of its own and gives way as soon as the player types.
        Label& hint = *nickname.placeholder->Get<Label>();
        hint.text = "Type a nickname first";
        hint.color = palette::coin;
        nickname.BeginEditing();
    }
}

/// The mode starts out online, so this is where a new player first finds that they would rather not be.
void AddOfflineButton(SceneObject& row, Menu& menu) {
    const auto driveAlone = [&menu] {
        // Saved before the scene opens, so that the level already finds the offline mode when it
        // loads.
        saved::SetMultiplayer(false);
        menu.OpenScene();
    };
    Named(TextButton(row, "Drive alone", Bind(menu, driveAlone), {.icon = Icon::Car}), "DriveAlone");
}

void AddLogin(SceneObject& card, Lobby& lobby, Menu& menu) {
    SceneObject& step = AddStep(card, "LoginPanel");
    lobby.loginPanel = step;
    Paragraph(step, "Choose the name that other players will see above your car.");
    SceneObject& entry = Row(step, "Entry");
    lobby.playerNameInput = Growing(NicknameField(entry, "Nickname"));
    lobby.playerNameInput->onSubmit.Subscribe(lobby, &Lobby::LoginButton);
    Button& login =
        TextButton(entry, "Log in", Bind(lobby, &Lobby::LoginButton), {ButtonStyle::Primary, Icon::Globe});
    // A second handler beside LoginButton: it only gives feedback on an empty name and does not
    // hold the login back.
    Named(login, "Login").onClick.Subscribe(lobby, [&field = *lobby.playerNameInput] {
        AskForIfEmpty(field);
    });

    SceneObject& others = Row(step, "OtherWays");
    BackButton(others, BackToLevels(menu));
    // Pushes the back button to the left end and the other two to the right.
    Spacer(others);
    AddOfflineButton(others, menu);
    AddRoomEntryButton(others, menu);
}

void AddSelection(SceneObject& card, Lobby& lobby, Menu& menu) {
    SceneObject& step = AddStep(card, "SelectionPanel");
    lobby.selectionPanel = step;
    Button& quick = TextButton(step, "Quick match", Bind(lobby, &Lobby::QuickMatchingButton),
                               {ButtonStyle::Primary, Icon::Play});
    Named(Sized(quick, {0.0f, 76.0f}), "QuickMatch");

    SceneObject& rooms = Row(step, "Rooms");
    BackButton(rooms, BackToLevels(menu));
    // Both buttons in the row grow, so they share the width that the back button leaves.
    Named(Growing(
              TextButton(rooms, "Find a room", Bind(lobby, &Lobby::ShowRoomsButton), {.icon = Icon::Search})),
          "ShowRooms");
    Named(Growing(
              TextButton(rooms, "New room", Bind(lobby, &Lobby::CreateRoomMenuButton), {.icon = Icon::Plus})),
          "NewRoom");
}

void AddCreation(SceneObject& card, Lobby& lobby) {
    SceneObject& step = AddStep(card, "CreateRoomPanel");
    lobby.createRoomPanel = step;
    lobby.roomNameInput = Sized(RoomNameField(FormRow(step, "Name"), "RoomName"), {400.0f, 48.0f});
    InputField& limit =
        Sized(Named(FieldRow(step, "Players, 2 to 8", FieldContent::Integer), "MaxPlayers"), {400.0f, 0.0f});
    limit.characterLimit = 2;
    limit.placeholder->Get<Label>()->text = "4, unless you say otherwise";
    // The lobby is given the field's label here, whereas roomNameInput above is given the field
    // itself.
    lobby.maxPlayersInput = limit.label;

    SceneObject& buttons = Row(step, "Buttons");
    BackButton(buttons, Bind(lobby, &Lobby::BackButton));
    Named(Growing(TextButton(buttons, "Join by name", Bind(lobby, &Lobby::JoinClickRoom))), "JoinByName");
    Button& create = TextButton(buttons, "Create", Bind(lobby, &Lobby::CreateRoomButton),
                                {ButtonStyle::Primary, Icon::Plus});
    Named(Growing(create), "CreateRoom");
}

// Builds the pattern for one listed room. The texts stay empty and Join has no handler; the row
// component receives references to them all.
void BuildRoomRow(SceneObject& root) {
    auto& row = MakeListRow(root).Add<ZK_UI_RoomListLine>();
    // The name takes the spare width while the map, the players and the button have fixed ones
    // (120, 64 and 104), so the columns line up from row to row.
    row.RoomNameText = Growing(Named(BodyText(root, ""), "ListedRoom"));
    row.MapNameText = Sized(Named(BodyText(root, "", palette::textMuted), "ListedMap"), {120.0f, 0.0f});
    row.RoomPlayersText = Sized(Named(BodyText(root, ""), "ListedPlayers"), {64.0f, 0.0f});
    row.JoinRoomButton =
        Sized(Named(TextButton(root, "Join", {}, {ButtonStyle::Primary}), "JoinRoom"), {104.0f, 46.0f});
}

void AddRoomList(SceneObject& card, Lobby& lobby) {
    SceneObject& step = AddStep(card, "RoomListPanel");
    lobby.roomListPanel = step;
    lobby.roomListContent = RoomListWell(step, "RoomList");
    lobby.roomListEntryPrefab = Template("RoomRow", BuildRoomRow);
    auto& empty = step.Add<EmptyListHint>();
    // The well above must come first: both the list watched here and the hint made below depend on
    // roomListContent.
    empty.list = lobby.roomListContent;
    empty.hint = NoRoomsHint(*lobby.roomListContent);

    SceneObject& buttons = Row(step, "Buttons");
    BackButton(buttons, Bind(lobby, &Lobby::BackButton));
    Named(Growing(TextButton(buttons, "Any room", Bind(lobby, &Lobby::RandomJoinRoom), {.icon = Icon::Play})),
          "RandomRoom");
    Named(Growing(TextButton(buttons, "New room", Bind(lobby, &Lobby::CreateRoomMenuButton),
                             {.icon = Icon::Plus})),
          "NewRoom");
}

void AddHeader(SceneObject& card, std::string_view title) {
    SceneObject& header = Row(card, "Header");
    IconImage(header, "Icon", Icon::Globe, 36.0f, palette::accent);
    Growing(Heading(header, title));
    // Badge gives back the label and not the pill, so the component lands on the object whose
    // Label it looks up.
    Badge(header, "ChosenLevel", Icon::Pin, "", palette::accent).Object().Add<ChosenLevelText>();
}

void AddEntryChoices(SceneObject& card, OdayaGiris& entry, Menu& menu) {
    // A plain column and not a hidden step, since this is what the page shows first.
    SceneObject& step = Column(card, "EntryPanel");
    entry.Panel = step;
    entry.plyerName = NicknameField(step, "EntryNickname");
    SceneObject& rooms = Row(step, "Rooms");
    Button& join = TextButton(rooms, "Join any room", Bind(entry, &OdayaGiris::JoinRoom),
                              {ButtonStyle::Primary, Icon::Play});
    Named(Growing(join), "EntryJoin");
    Named(Growing(TextButton(rooms, "New room", Bind(entry, &OdayaGiris::CreateRoom2), {.icon = Icon::Plus})),
          "EntryNewRoom");

    SceneObject& others = Row(step, "OtherWays");
    BackButton(others, BackToLevels(menu));
    Spacer(others);
    Button& alone =
        TextButton(others, "Drive alone", Bind(entry, &OdayaGiris::FalseMultiplayer), {.icon = Icon::Person});
    // The click does two things: FalseMultiplayer on the entry, and opening the scene through the
    // menu.
    Named(alone, "DriveAlone").onClick.Subscribe(menu, [&menu] { menu.OpenScene(); });
}

void AddEntryCreation(SceneObject& card, OdayaGiris& entry) {
    SceneObject& step = AddStep(card, "EntryCreatePanel");
    entry.CreateRoomPanel = step;
    entry.createRoomName = RoomNameField(step, "EntryRoomName");
    SceneObject& buttons = Row(step, "Buttons");
    // Going back is done here by swapping the panels, without a call to the entry. Panel is read
    // while building, so AddEntryChoices has to run before this.
    BackButton(buttons, Bind(step, &SceneObject::SetActive, false))
        .onClick.Subscribe(Bind(entry.Panel, &SceneObject::SetActive, true));
    Button& create = TextButton(buttons, "Create a room for four", Bind(entry, &OdayaGiris::CreateRoom),
                                {ButtonStyle::Primary, Icon::Plus});
    Named(Growing(create), "EntryCreate");
}

void AddRoomEntryPage(SceneObject& canvas, Menu& menu) {
    const auto [page, card] = Dialog(canvas, "RoomEntryPage", "", cardWidth);
    menu.onlineMenu = Hidden(page);
    page.Add<Netplay_Baglayici>();
    auto& entry = page.Add<OdayaGiris>();
    AddHeader(card, "Room entry");
    AddEntryChoices(card, entry, menu);
    AddEntryCreation(card, entry);

    // Added to the card after both panels and outside them, so it appears beneath whichever one is
    // shown.
    SceneObject& warning = Hidden(Row(card, "NoRoomWarning"));
    IconImage(warning, "Icon", Icon::Warning, 28.0f, palette::coin);
    BodyText(warning, "No room has a free seat. Create one!", palette::coin);
    entry.UyarıMesajı = warning;
}

}  // namespace

void AddLobbyPages(SceneObject& canvas, Menu& menu) {
    AddRoomEntryPage(canvas, menu);

    const auto [page, card] = Dialog(canvas, "LobbyPage", "", cardWidth);
    // Page and card are hidden separately and handed over under two names. Showing the page alone
    // leaves the card hidden, so both have to be activated before the lobby can be seen.
    menu.NetplayBaglayici = Hidden(page);
    menu.NetplayBenimki = Hidden(card);
    auto& lobby = card.Add<Lobby>();
    AddHeader(card, "Play online");
    AddLogin(card, lobby, menu);
    AddSelection(card, lobby, menu);
    AddCreation(card, lobby);
    AddRoomList(card, lobby);
    // This step has no way back, unlike the two room steps below, which get a button that calls
    // the lobby's BackButton.
    lobby.connectingPanel = AddWaitingStep(card, "ConnectingPanel", "Connecting…");
    lobby.creatingRoomPanel = AddRoomWaitingStep(card, lobby, "CreatingRoomPanel", "Creating the room…");
    lobby.joinRandomRoomPanel = AddRoomWaitingStep(card, lobby, "JoinRandomRoomPanel", "Looking for a room…");

    Divider(card);
    // The footer belongs to the card and not to a step, so the status and the player's name stay
    // visible while the steps change.
    SceneObject& footer = Row(card, "Footer");
    lobby.connectionStatusText = Growing(StatusText(footer, "ConnectionStatus"));
    lobby.playerNameText = StatusText(footer, "LoggedInAs");
}

}  // namespace driftline
