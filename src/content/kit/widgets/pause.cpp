/*
 * Builds the pause button and the pause panel, and joins them into a menu that works by itself.
 * Showing and hiding the panel's root is the whole mechanism: AddPauseMenu puts a SceneFreeze on
 * that root, so activating it stops the game and deactivating it restores what was saved.
 * PausePanel alone adds no such component, so a scene that calls it directly does its own pausing.
 */
#include "content/kit/widgets/pause.h"

#include "content/kit/widgets/containers.h"
#include "content/kit/widgets/controls.h"
#include "engine/audio/listener.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"

namespace driftline {
namespace {

constexpr int pauseSortOrder = 50;
constexpr float buttonColumnWidth = 380.0f;
constexpr int keysPerColumn = 14;

/// Holds the clock, the sound and the cursor for as long as its object is shown.
class SceneFreeze : public Component {
private:
    void OnEnable() override {
        // Saved before the scale is set to 0 below, so that a scene running at 0.5 goes back to
        // 0.5 and not to 1.
        timeScale = Time::Scale();
        cursorLocked = std::exchange(Screen().cursorLocked, false);
        cursorVisible = std::exchange(Screen().cursorVisible, true);
        Time::SetScale(0.0f);
        Listener().paused = true;
    }

    void OnDisable() override {
        Time::SetScale(timeScale);
        Listener().paused = false;
        // The cursor goes back only when the panel alone is closed. While a scene loads, or when
        // the parent is inactive too, it stays free, so a driving scene's locked cursor is not
        // carried into a menu.
        if (!Scenes::IsLoading() && Object().Parent()->IsActive()) {
            Screen().cursorLocked = cursorLocked;
            Screen().cursorVisible = cursorVisible;
        }
    }

    float timeScale = 1.0f;
    bool cursorLocked = false;
    bool cursorVisible = true;
};

void AddKeyColumns(SceneObject& row, const std::vector<KeyUse>& keys) {
    // Rounds up: 14 keys give 1 column, 15 give 2. An empty list would give 0 and a division by
    // zero below, so the caller checks for it.
    const int columns = (Count(keys) + keysPerColumn - 1) / keysPerColumn;
    SceneObject& side = Column(row, "Controls");
    Sized(Caption(side, "Controls"), {0.0f, 38.0f});
    SceneObject& lists = Row(side, "KeyLists", {}, 24.0f);
    lists.Get<Layout>()->alignment = Anchor::TopLeft;
    // Spreads the keys evenly instead of filling the first column: 15 keys in 2 columns become 8
    // and 7, not 14 and 1.
    const int perColumn = (Count(keys) + columns - 1) / columns;
    for (int first = 0; first < Count(keys); first += perColumn) {
        KeyList(lists, {keys.begin() + first, keys.begin() + std::min(first + perColumn, Count(keys))});
    }
}

}  // namespace

Button& PauseButton(SceneObject& canvas, Handler<> onClick) {
    Button& button = IconButton(canvas, "Pause", Icon::Pause, std::move(onClick));
    button.shortcut = Shortcut::Pause;
    return At(button, {Anchor::TopRight, {screenMargin, screenMargin}});
}

PauseParts PausePanel(SceneObject& canvas, const std::vector<KeyUse>& keys, const PauseActions& actions) {
    const auto [root, body] = Dialog(canvas, "PausePanel", "", 0.0f);
    Hidden(root).Add<Canvas>().sortOrder = pauseSortOrder;
    SceneObject& sides = Row(body, "Sides", {}, 36.0f);
    sides.Get<Layout>()->alignment = Anchor::TopLeft;

    SceneObject& buttons = Column(sides, "PauseButtons", {Anchor::Centre, {}, {buttonColumnWidth, 0.0f}});
    Heading(buttons, "Paused");
    Button& resume = TextButton(buttons, "Resume", actions.resume, {ButtonStyle::Primary, Icon::Play});
    resume.shortcut = Shortcut::Pause;
    if (actions.restart) {
        TextButton(buttons, "Restart", actions.restart, {.icon = Icon::Restart});
    }
    SceneObject& options = Column(buttons, "PauseOptions", {}, 6.0f);
    Named(TextButton(buttons, "Main menu", actions.mainMenu, {.icon = Icon::Home}), "MainMenu");
    if (!keys.empty()) {
        AddKeyColumns(sides, keys);
    }
    return {root, options, resume};
}

PauseParts AddPauseMenu(SceneObject& canvas, const std::vector<KeyUse>& keys) {
    Button& pause = PauseButton(canvas, {});
    // No resume action is given, because it has to hide a root that exists only once the panel is
    // built; it is subscribed below.
    const PauseParts parts = PausePanel(canvas, keys,
                                        {.restart = Bind(canvas, [] { Scenes::Load(Scenes::ActiveIndex()); }),
                                         .mainMenu = Bind(canvas, [] { Scenes::Load("MainMenu"); })});
    parts.root.Add<SceneFreeze>();
    pause.onClick.Subscribe(Bind(parts.root, &SceneObject::SetActive, true));
    parts.resume.onClick.Subscribe(Bind(parts.root, &SceneObject::SetActive, false));
    return parts;
}

std::vector<KeyUse> DrivingKeys() {
    return {{"W S", "Throttle, brake"},
            {"A D", "Steer"},
            {"Space", "Handbrake"},
            {"F", "Nitrous"},
            {"Shift Ctrl", "Gear up, down"},
            {"C B", "Camera, look back"},
            {"L K", "Low, high beam"},
            {"Q E Z", "Indicators"},
            {"I", "Engine"},
            {"Esc", "Pause"}};
}

}  // namespace driftline
