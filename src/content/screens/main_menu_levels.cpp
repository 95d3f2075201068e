/*
 * Builds the menu's level page and loading page and stores them in the menu's fields. The level
 * page has a card for each level and, below the cards, the way back to the cars, the shooting
 * range and a button that opens a panel of sample scenes. Scenes are looked up by name while the
 * buttons are built: a card passes its index to SelectScene, an entry passes its index to
 * OpenScene. The samples panel and the pages start hidden.
 */
#include <fmt/core.h>

#include "career/main_menu_manager.h"
#include "career/saved_progress.h"
#include "career/ui/menu_helpers.h"
#include "content/kit/widgets.h"
#include "content/screens/main_menu.h"
#include "content/screens/postcards.h"

namespace driftline {
namespace {

using Menu = ZK_MainMenuManager;

constexpr Vec2 levelCardSize{376.0f, 340.0f};
constexpr float cardPadding = 10.0f;
constexpr float cardGap = 22.0f;
constexpr Vec2 entrySize{376.0f, 84.0f};
constexpr int samplesOrder = 10;

// The scene name is both the key for the index lookup and part of the button's name; title and
// rules are the texts on the card.
struct Level {
    std::string_view scene;
    std::string_view title;
    std::string_view rules;
    Icon icon;
    Postcard picture;
};

constexpr Level levels[] = {
    {"City", "City", "Free ride, with traffic", Icon::City, Postcard::City},
    {"Harbour", "Harbour", "Drift for coins: 100 seconds", Icon::Clock, Postcard::Harbour},
    {"CityNight", "City by night", "Drift for coins: 100 seconds", Icon::Clock, Postcard::CityNight},
};

// AddSceneEntry needs a scene name that can be looked up. AddEntry does not read it, so an entry
// that opens a panel can leave it empty.
struct Entry {
    std::string_view scene;
    std::string_view title;
    std::string_view summary;
    Icon icon;
    /// It goes on into the city without joining a room, so it needs the offline mode.
    bool leadsToCity = false;
};

constexpr Entry shooter{"ShooterMenu", "Shooting range", "On foot, in first person", Icon::Crosshair};

constexpr Entry samples[] = {
    {"ProvingGround", "Proving ground", "Ramps, crashes and tuning", Icon::Cone},
    {"CarSelection", "Car picker", "Try any vehicle for free", Icon::Car},
    {"BikePark", "Bike park", "Jumps on two wheels", Icon::Bike},
    {"TamselCity", "Tamsel City", "Run through town together", Icon::Walk},
    {"VKTA_Scene_NetplayLobby", "Network lobby", "Rooms and chat", Icon::People},
    {"VKTA_Scene_Blank_Netplay", "Network demo", "An empty lot for company", Icon::Globe},
    {"Boot", "Quick start", "Straight into the city, offline", Icon::Play, true},
    {"Loading", "Loading screen", "A bar, then the city, offline", Icon::Clock, true},
};

void AddLevelCard(SceneObject& row, const Level& level, Menu& menu) {
    Button& button = BlankButton(row, fmt::format("Level_{}", level.scene), levelCardSize,
                                 Bind(menu, &Menu::SelectScene, Scenes::IndexOf(level.scene)));
    button.image->cornerRadius = 20;
    button.image->shadowSize = 24;
    SceneObject& card = MakeLine(button.Object(), UiAxis::Vertical, 14, Vec2::one * cardPadding).Object();
    // Scales the postcard to the width inside the padding and keeps its shape: (376 - 20) / 720 is
    // about 0.494, so 720 by 440 becomes 356 by about 218.
    const Vec2 pictureSize = postcardSize * ((levelCardSize.x - 2 * cardPadding) / postcardSize.x);
    Picture(card, "Picture", PostcardOf(level.picture), pictureSize).cornerRadius = 12;

    SceneObject& words = Column(card, "Words", {}, 6);
    words.Get<Layout>()->padding.x = 10;
    Named(Heading(words, level.title), "Text");
    SceneObject& rules = Row(words, "Rules", {}, 8);
    IconImage(rules, "Icon", level.icon, 22, palette::accent);
    BodyText(rules, level.rules, palette::textMuted).fontSize = 20;
}

// Only lays out the button and ties it to the given handler. It returns the button so that the
// caller can still change it, as AddSceneEntry does.
Button& AddEntry(SceneObject& parent, std::string_view name, const Entry& entry, Handler<> onClick) {
    Button& button = BlankButton(parent, name, entrySize, std::move(onClick));
    SceneObject& row = MakeLine(button.Object(), UiAxis::Horizontal, 16, {20, 0}).Object();
    IconImage(row, "Icon", entry.icon, 42, palette::accent);
    SceneObject& words = Growing(Column(row, "Words", {}, 0));
    Named(Heading(words, entry.title), "Text").fontSize = 24;
    BodyText(words, entry.summary, palette::textMuted).fontSize = 18;
    return button;
}

void AddSceneEntry(SceneObject& parent, std::string_view name, const Entry& entry, Menu& menu) {
    const int index = Scenes::IndexOf(entry.scene);
    // The index and the flag are copied into the handler, so a click does not depend on the entry
    // that was passed in. The menu is held by reference and has to outlive the button.
    const auto open = [&menu, index, offline = entry.leadsToCity] {
        if (offline) {
            // Saved before the scene opens, so that the new scene finds the offline mode already
            // set. An entry without the flag leaves the player's saved choice alone.
            saved::SetMultiplayer(false);
        }
        menu.OpenScene(index);
    };
    // A negative index, for a scene that was not found, leaves the entry visible but not
    // clickable, so OpenScene is not called with it.
    AddEntry(parent, name, entry, Bind(menu, open)).interactable = index >= 0;
}

SceneObject& AddSamplesPanel(SceneObject& page, Menu& menu) {
    const auto [root, body] = Dialog(page, "SamplesPanel", "Samples", 0);
    // The panel gets a canvas of its own with a sort order, so it can be drawn over the level page
    // it belongs to.
    Hidden(root).Add<Canvas>().sortOrder = samplesOrder;
    SceneObject& grid = Grid(body, "SampleList", 2, entrySize);
    for (const Entry& sample : samples) {
        AddSceneEntry(grid, fmt::format("Sample_{}", sample.scene), sample, menu);
    }
    // Back only hides the panel. The level page behind it was never closed, so it needs no
    // reopening.
    BackButton(Row(body, "Footer"), Bind(root, &SceneObject::SetActive, false));
    return root;
}

}  // namespace

void AddLevelPage(SceneObject& canvas, Menu& menu) {
    SceneObject& page = Hidden(MenuPage(canvas, "LevelPage"));
    page.Add<ZK_UIFade>();
    menu.sceneSelectMenu = page;
    // The veil is added before the choices, so it lies behind them, and it catches the pointer so
    // that clicks between the cards do not reach what is below the page.
    Stretched(Plate(page, "Veil", {}, palette::ink.WithAlpha(0.62f), 0)).catchesPointer = true;

    SceneObject& column = Column(page, "Choices", {Anchor::Centre, {0, -30}}, cardGap);
    Heading(column, "Where to?");
    SceneObject& cards = Row(column, "Levels", {}, cardGap);
    for (const Level& level : levels) {
        AddLevelCard(cards, level, menu);
    }
    // Has to follow the loop, because the row holds no button before it.
    page.Get<KeyboardMenu>()->first = cards.GetInChildren<Button>();

    SceneObject& others = Row(column, "OtherWays", {}, cardGap);
    // carSelectMenu is read at the click, not here, so it may be assigned after this page is
    // built.
    BackButton(others, Bind(menu, [&menu] { menu.OpenMenu(menu.carSelectMenu); }));
    Spacer(others);
    AddSceneEntry(others, "Shooter", shooter, menu);
    // The panel is created right here, while the arguments are evaluated, and the button merely
    // shows it.
    AddEntry(others, "Samples", {"", "Samples", "Test tracks, bikes and more", Icon::Cone},
             Bind(AddSamplesPanel(page, menu), &SceneObject::SetActive, true));
}

void AddLoadingPage(SceneObject& canvas, Menu& menu) {
    const auto [root, body] = Dialog(canvas, "LoadingPage", "Loading", 560);
    root.Get<Image>()->color = palette::ink;
    // The bar below is a part of this dialog, so it appears and disappears with it.
    menu.loadingMenu = Hidden(root);
    menu.loadingBar = ProgressBar(body, "LoadingBar", {0, 16});
    Paragraph(body, "Flick the handbrake into a turn, then hold the throttle to keep the slide going.");
}

}  // namespace driftline
