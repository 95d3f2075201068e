/*
 * Builds the screens for networked driving: a lobby with its room chat, and the menus of the
 * driving demo. In the lobby, one Manager on the canvas receives the panels and labels, and the
 * chat panel's active state decides what is seen: while it is hidden the lobby page shows, and
 * once it is shown the page goes. In the demo, the Demo and a VKTA_Demo added beside it work as a
 * pair, so a choice of vehicle is sent to both.
 */
#include "content/online/netplay_screens.h"

#include "content/cars/cars.h"
#include "content/online/online_widgets.h"
#include "content/screens/driving_hud.h"
#include "engine/platform/quality.h"
#include "online/vehicle/netplay_demo.h"
#include "online/vehicle/netplay_manager.h"
#include "online/vehicle/netplay_rows.h"
#include "vehicle/settings.h"
#include "vehicle_control/samples/demo.h"

namespace driftline {
namespace {

using Manager = VKTA_NetplayManager;
using Demo = VKTA_NetplayDemo;

constexpr int lobbyOrder = 10;
constexpr float chatWidth = 420.0f;

/// Keeps one object shown exactly while another is not.
class ShownUnless : public Component {
public:
    Ref<SceneObject> shown;
    Ref<SceneObject> other;

private:
    // Reads the other object's own flag, so an inactive parent does not make it count as hidden.
    // Anything else that sets `shown` is overruled within the frame.
    void AfterFrame() override { shown->SetActive(!other->IsActiveSelf()); }
};

void BuildRoomRow(SceneObject& root) {
    auto& row = MakeListRow(root).Add<VKTA_NetplayUIRoom>();
    row.roomName = Growing(Named(BodyText(root, ""), "ListedRoom"));
    row.maxPlayers = Sized(Named(BodyText(root, ""), "ListedPlayers"), {64.0f, 0.0f});
    Button& join = TextButton(root, "Join", Bind(row, &VKTA_NetplayUIRoom::JoinRoom), {ButtonStyle::Primary});
    Sized(Named(join, "JoinRoom"), {104.0f, 46.0f});
}

void BuildChatLine(SceneObject& root) {
    MakeChatText(root);
    root.Add<VKTA_NetplayUIChatLine>();
}

void AddNicknameEntry(SceneObject& card, Manager& manager) {
    InputField& field = Sized(NicknameField(card, "Nickname"), {0.0f, controlHeight});
    manager.nickPanel = field;
    // Submitting the field and pressing the button below lead to the same call.
    field.onSubmit.Subscribe(manager, &Manager::Connect);
    // It comes and goes with the field.
    Button& connect = TextButton(field.Object(), "Connect", Bind(manager, &Manager::Connect),
                                 {ButtonStyle::Primary, Icon::Globe});
    // A bare anchor makes a Spot without inset or size, so the button keeps its own size at the
    // right end of the field.
    At(connect, Anchor::Right);
}

void AddRoomBrowser(SceneObject& card, Manager& manager) {
    // Hidden at first, while the nickname field is not, so the card opens on the question of the
    // name.
    SceneObject& browser = Hidden(Column(card, "BrowseRooms"));
    manager.browseRoomsPanel = browser;
    manager.roomsContent = RoomListWell(browser, "RoomList");
    // Needs roomsContent, which the line above has just set.
    manager.noRoomsYet = NoRoomsHint(*manager.roomsContent);
    manager.roomPrefab = Template("RoomRow", BuildRoomRow);

    SceneObject& counts = Row(browser, "Counts", {}, 24.0f);
    manager.totalOnlinePlayers = StatusText(counts, "TotalPlayers");
    manager.totalRooms = Growing(StatusText(counts, "TotalRooms"));
    manager.region = StatusText(counts, "Region");

    SceneObject& buttons = Row(browser, "Buttons");
    Named(Growing(TextButton(buttons, "Leave the lobby", Bind(manager, &Manager::ExitLobby),
                             {.icon = Icon::Exit})),
          "ExitLobby");
    Button& create = TextButton(buttons, "New room", Bind(manager, &Manager::CreateRoom),
                                {ButtonStyle::Primary, Icon::Plus});
    manager.createRoomButton = Named(Growing(create), "CreateRoom").Object();
}

SceneObject& AddLobbyCard(SceneObject& canvas, Manager& manager) {
    const auto [page, card] = Dialog(canvas, "LobbyPage", "", 680.0f);
    // Thins the page's backdrop, so the scene behind the lobby stays visible.
    page.Get<Image>()->color.a = 0.3f;
    SceneObject& header = Row(card, "Header");
    IconImage(header, "Icon", Icon::People, 36.0f, palette::accent);
    Growing(Heading(header, "Network lobby"));
    manager.informer = Named(BodyText(header, "", palette::coin), "LobbyInformer");
    AddNicknameEntry(card, manager);
    AddRoomBrowser(card, manager);

    Divider(card);
    SceneObject& footer = Row(card, "Footer");
    Named(TextButton(footer, "Main menu", BackToMainMenu(canvas), {.icon = Icon::Home}), "MainMenu")
        .shortcut = Shortcut::Back;
    manager.status = Aligned(Growing(StatusText(footer, "Status")), Anchor::Right);
    // The whole page is given back and not the card, so that hiding it takes the backdrop away as
    // well.
    return page;
}

void AddRoomChat(SceneObject& canvas, Manager& manager) {
    // It starts hidden, which is also what makes the lobby page show at first.
    SceneObject& panel = Hidden(
        Column(canvas, "ChatPanel", {Anchor::TopLeft, {screenMargin, screenMargin}, {chatWidth, 0.0f}}));
    manager.chatLinesPanel = panel;
    SceneObject& bar = Row(panel, "ChatBar", {}, 8.0f);
    manager.exitRoomButton =
        IconButton(bar, "ExitRoom", Icon::Exit, Bind(manager, &Manager::ExitRoom)).Object();

    const auto send = [&manager, &bar] {
        // Looked up when sending, because the field does not exist yet: ChatField below needs this
        // handler in order to be made.
        InputField& field = *bar.GetInChildren<InputField>();
        if (!field.Text().empty()) {
            // The manager is handed the field itself, so the text is cleared only after the call.
            // An empty field sends nothing.
            manager.Chat(field);
            field.SetText("");
        }
    };
    Growing(ChatField(bar, "ChatInput", Bind(manager, send)));
    IconButton(bar, "SendChat", Icon::Send, Bind(manager, send));
    manager.chatLinesContent = Column(panel, "ChatLines", {}, 2.0f);
    manager.chatLinesContent->Get<Layout>()->padding = {12.0f, 8.0f};
    AddChatBacking(*manager.chatLinesContent);
    manager.chatLinePrefab = Template("ChatLine", BuildChatLine);
}

template <class Item>
std::vector<std::string> NamesOf(const std::vector<Item>& items, std::string Item::*name) {
    std::vector<std::string> names;
    names.reserve(items.size());
    for (const Item& item : items) {
        names.push_back(item.*name);
    }
    return names;
}

void AddDemoChoices(SceneObject& panel, Demo& demo, VKTA_Demo& respawner) {
    Dropdown& vehicle = DropdownRow(panel, "Vehicle", NamesOf(CarDesigns(), &CarDesign::displayName),
                                    Bind(demo, &Demo::SelectVehicle));
    // The demo and the respawner each keep an index of their own. Without this second handler, a
    // fresh car would ignore the choice made here.
    vehicle.onValueChanged.Subscribe(respawner, &VKTA_Demo::SelectVehicle);

    const VKTA_Settings& settings = VKTA_Settings::Instance();
    Dropdown& handling =
        DropdownRow(panel, "Handling", NamesOf(settings.behaviorTypes, &BehaviorType::behaviorName),
                    Bind(demo, &Demo::SetBehavior));
    handling.onValueChanged.Subscribe(demo, &Demo::InitBehavior);
    if (settings.mobileControllerEnabled) {
        DropdownRow(panel, "Steering", SteeringChoiceNames(), Bind(demo, &Demo::SetMobileController))
            .SetValueWithoutNotify(static_cast<int>(settings.mobileController));
    }
    DropdownRow(panel, "Quality", {"Low", "Medium", "High"}, Bind(demo, &Demo::SetQuality))
        .SetValueWithoutNotify(Quality().Level());
}

void AddDemoMenu(SceneObject& canvas, Demo& demo, VKTA_Demo& respawner) {
    SceneObject& menu = Hidden(Page(canvas, "DemoMenu"));
    demo.menu = menu;
    // One square button and the gap after it. The panel starts that much lower, which leaves the
    // top row free for buttons.
    constexpr float pitch = controlHeight + widgetGap;
    SceneObject& panel =
        Panel(menu, "OptionsPanel", {Anchor::TopRight, {screenMargin, screenMargin + pitch}, {420.0f, 0.0f}});
    Heading(panel, "Options");
    AddDemoChoices(panel, demo, respawner);
    TextButton(panel, "Spawn", Bind(demo, &Demo::Spawn), {ButtonStyle::Primary, Icon::Car})
        .onClick.Subscribe(Bind(panel, &SceneObject::SetActive, false));

    const auto toggle = [&panel] { panel.SetActive(!panel.IsActiveSelf()); };
    // How many button places to leave free in the corner, to the right of Options: four with touch
    // controls enabled, otherwise two.
    const float place = VKTA_Settings::Instance().mobileControllerEnabled ? 4.0f : 2.0f;
    At(TextButton(menu, "Options", Bind(panel, toggle), {ButtonStyle::Glass, Icon::Sliders}),
       {Anchor::TopRight, {screenMargin + place * pitch, screenMargin}});
}

}  // namespace

void AddNetplayLobby(std::string_view gameplayScene) {
    SceneObject& canvas = ScreenCanvas("VKTA_NetplayManager", lobbyOrder);
    canvas.Add<NetworkView>();
    auto& manager = canvas.Add<Manager>();
    manager.gameplaySceneName = gameplayScene;
    // Comes before the watcher below, which needs the chatLinesPanel that is set in here.
    AddRoomChat(canvas, manager);
    // Sits on the canvas, outside both the page and the chat panel, so hiding either one does not
    // stop it.
    auto& outOfRoom = canvas.Add<ShownUnless>();
    outOfRoom.shown = AddLobbyCard(canvas, manager);
    outOfRoom.other = manager.chatLinesPanel;
}

void AddNetplayDemoScreens(Demo& demo) {
    SceneObject& canvas = ScreenCanvas("DemoScreens");
    auto& respawner = demo.Object().Add<VKTA_Demo>();
    // Starts the respawner on the demo's car, so that the two agree even if the player never
    // touches the vehicle dropdown.
    respawner.selectedVehicleIndex = demo.selectedCarIndex;
    AddDemoMenu(canvas, demo, respawner);

    const PauseParts pause = AddOnlinePauseMenu(canvas, DrivingKeys(), Bind(demo, &Demo::RestartScene));
    Button& respawn = TextButton(pause.options, "Fresh car", Bind(respawner, &VKTA_Demo::SpawnNetplay),
                                 {.icon = Icon::Wrench});
    // Hides the pause root as well, so the player returns to the game with the new car and need
    // not press Resume.
    Named(respawn, "FreshCar").onClick.Subscribe(Bind(pause.root, &SceneObject::SetActive, false));
    TextButton(pause.options, "Quit", Bind(demo, &Demo::Quit), {.icon = Icon::Power});
}

}  // namespace driftline
