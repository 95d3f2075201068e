/*
 * Builds the shooter's menu: an intro page and a settings page over a view of the range, with
 * MainMenuManager fading between them. Each page's fill function returns the button that leaves
 * the page, and BuildShooterMenuScene connects it through FadeOnClick, since a fade needs both
 * pages to exist. The settings controls are handed to a GameSettingsManager, and options missing
 * from the store are first filled in from the machine's present state. DisplayKeeper knows which
 * scenes belong to the shooter, and its onLeft event gives the music back.
 */
#include "career/soundtrack_manager.h"
#include "content/kit/daylight.h"
#include "content/kit/widgets.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/shooter_range/areas.h"
#include "content/screens/shooter_hud.h"
#include "content/weapons/conventions.h"
#include "content/weapons/weapons.h"
#include "engine/animation/clip_player.h"
#include "engine/platform/quality.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/store/settings_store.h"
#include "shooter/managers/display_keeper.h"
#include "shooter/managers/game_settings_manager.h"
#include "shooter/managers/main_menu_manager.h"
#include "shooter/ui/hud_motion.h"

namespace driftline {
namespace {

using namespace fennic;

constexpr float pageMargin = 80.0f;
/// Past the manager's own sizes, so it applies the `width` and `height` that it was given.
constexpr int currentSizeOption = 3;

void AddBackdrop() {
    AddEveningLight();
    BuildRangeGrounds();
    BuildParkourCourse();
    SceneObject& eye =
        SceneObject::Create("MenuCamera", {{36.0f, 12.0f, -8.0f}, Quat::Euler(-9.0f, -18.0f, 0.0f)});
    eye.Add<Camera>().fieldOfView = 48.0f;

    SceneObject& mount = eye.AddChild("Showpiece", {0.3f, 0.1f, 1.15f}, Quat::Euler(-14.0f, -105.0f, 0.0f));
    // The rifle's pick-up model hangs on a child of the camera, so it keeps its place in the
    // picture wherever the camera is put.
    LoadWeapon("rifle")->pickUpGraphics.Place({.parent = &mount});
    auto& drift = mount.Add<ClipPlayer>();
    // The first and last keys hold the same turn, so the ten-second loop has no jump where it
    // starts again.
    drift.clips = {
        AnimationClip("Drift").Turn("", {{0.0f, {}}, {5.0f, {0, -25, 8}}, {10.0f, {}}}).Loop().Share()};
    drift.playOnEnable = true;
}

/// The driving game's music plays on here, so the shooter's volume must reach it too.
void BorrowSoundtrack(DisplayKeeper& keeper) {
    // There may be no soundtrack manager, and then there is nothing to borrow.
    if (ZK_SoundtrackManager::Instance) {
        AudioSource& music = *ZK_SoundtrackManager::Instance->audioSource;
        music.output = ShooterMixer()->Master();
        // The music source is not this scene's own, so the change of output would last beyond the
        // shooter. Clearing it on leaving takes the music off the shooter's mixer again.
        keeper.onLeft.Subscribe(music, [&music] { music.output = nullptr; });
    }
}

void FadeOnClick(Button& button, MainMenuManager& menu, Ref<CanvasGroup> from, Ref<CanvasGroup> to) {
    // The manager is told both pages on every click, before ChangeMenu starts the fade between
    // them. The order of subscription matters: with ChangeMenu first, it would work with the pages
    // of the previous click.
    button.onClick.Subscribe(Bind(menu, &MainMenuManager::SetFrom, from));
    button.onClick.Subscribe(Bind(menu, &MainMenuManager::SetTo, to));
    button.onClick.Subscribe(menu, &MainMenuManager::ChangeMenu);
    button.onClick.Subscribe(menu, [from, to] {
        // Input changes hands at the click and not at the end of the fade, so the page that is
        // fading out cannot be pressed any more.
        from->interactable = from->catchesPointer = false;
        to->interactable = to->catchesPointer = true;
    });
}

/// Gives the button that leads to the settings.
Button& FillIntroPage(SceneObject& page, MainMenuManager& menu) {
    auto& sway = page.Add<UISway>();
    sway.amount = 1.0f;
    sway.speed = 4.0f;
    SceneObject& column = Column(page, "IntroColumn", {Anchor::Left, {pageMargin, 0.0f}, {400.0f, 0.0f}});
    Caption(column, "Driftline on foot").color = palette::accent;
    Title(column, "The range");
    Paragraph(column,
              "Seven weapons, targets that get up again, and a course to run, slide and dash through.")
        .color = palette::text;
    Area(column, "Gap", {Anchor::Centre, {}, {1.0f, 12.0f}});
    TextButton(column, "Play", Bind(menu, &MainMenuManager::ChangeScene, shooterRangeScene),
               {ButtonStyle::Primary, Icon::Play});
    // No handler yet, because the page it leads to has not been built. The caller adds the fade
    // once both pages exist.
    Button& settings = TextButton(column, "Settings", {}, {.icon = Icon::Settings});
    Button& leave = TextButton(column, "Main menu", Bind(menu, &MainMenuManager::ChangeScene, mainMenuScene),
                               {.icon = Icon::Home});
    Named(leave, "MainMenu").shortcut = Shortcut::Back;
    return settings;
}

void AddSettingsControls(SceneObject& panel, GameSettingsManager& settings) {
    // The order of the entries carries meaning: "Current size" is the fourth, which is index 3,
    // and has to agree with currentSizeOption.
    settings.resolutionRateDropdown =
        DropdownRow(panel, "Resolution", {"1920 × 1080", "1920 × 720", "854 × 480", "Current size"});
    settings.frameRateDropdown = DropdownRow(panel, "Frame rate", {"60", "120", "230", "300"});
    settings.graphicsDropdown = DropdownRow(panel, "Graphics", {"Low", "Medium", "High"});
    settings.fullScreenToggle = SwitchRow(panel, "Full screen");
    settings.vsyncToggle = SwitchRow(panel, "Vertical sync");
    settings.masterVolumeSlider = SliderRow(panel, "Volume", {});
    settings.masterMixer = ShooterMixer();
}

/// With nothing stored, a first visit would enlarge the window and drop to the lowest quality.
void StoreStartingOptions() {
    // The values describe what the machine is doing now, so storing them changes nothing that the
    // player sees.
    const std::pair<std::string_view, int> options[] = {{"res", currentSizeOption},
                                                        {"fullScreen", Screen().fullScreen ? 1 : 0},
                                                        {"vsync", Screen().verticalSync ? 1 : 0},
                                                        {"graphicsQuality", Quality().Level()}};
    for (const auto& [key, value] : options) {
        // Keeps whatever the player chose on an earlier visit; only missing keys are written.
        if (!Store().Has(key)) {
            Store().SetInt(key, value);
        }
    }
}

// Gives the manager the size that "Current size" stands for. It is a snapshot, so it has to be
// taken again whenever the window may have changed.
void NoteCurrentSize(GameSettingsManager& settings) {
    settings.width = Screen().size.width;
    settings.height = Screen().size.height;
}

/// Gives the button that leads back.
Button& FillSettingsPage(SceneObject& page) {
    // A settings manager outlives its scene, so each visit would leave one more behind.
    if (SceneObject* earlier = FindObject("GameSettings")) {
        earlier->Destroy();
    }
    auto& settings = SceneObject::Create("GameSettings").Add<GameSettingsManager>();
    // Comes after the old manager has been told to go and a new one made, and before the controls
    // are handed over.
    StoreStartingOptions();
    NoteCurrentSize(settings);
    SceneObject& cards = Row(page, "Cards", {}, 24.0f);
    // The two cards differ in height, and this lines up their upper edges.
    cards.Get<Layout>()->alignment = Anchor::Top;
    SceneObject& panel = Panel(cards, "SettingsPanel", {Anchor::Centre, {}, {620.0f, 0.0f}});
    Named(Heading(panel, "Settings"), "SettingsTitle");
    AddSettingsControls(panel, settings);

    SceneObject& buttons = Row(panel, "Buttons");
    // Like the intro's settings button, it gets its action from the caller.
    Button& back = BackButton(buttons, {});
    Growing(TextButton(buttons, "Reset", Bind(settings, &GameSettingsManager::ResetSettings),
                       {.icon = Icon::Restart}));
    // Apply runs three handlers in the order they are added: save the controls, note the window's
    // size, then load the settings. The size must be noted before the load. If the player has
    // resized the window to 1000 × 700 since the page was built, "Current size" would otherwise
    // bring back the size it had then.
    Button& apply = Growing(TextButton(buttons, "Apply", Bind(settings, &GameSettingsManager::SaveSettings),
                                       {ButtonStyle::Primary, Icon::Check}));
    apply.onClick.Subscribe(settings, [&settings] { NoteCurrentSize(settings); });
    apply.onClick.Subscribe(settings, &GameSettingsManager::LoadSettings);

    SceneObject& keys = Panel(cards, "KeysPanel");
    Heading(keys, "Keys");
    KeyList(keys, ShooterKeys());
    return back;
}

}  // namespace

void BuildShooterMenuScene() {
    auto& keeper = SceneObject::Create("DisplayKeeper").Add<DisplayKeeper>();
    // Both scenes are listed, so going from the menu to the range does not count as leaving the
    // shooter.
    keeper.shooterScenes = {shooterMenuScene, shooterRangeScene};
    BorrowSoundtrack(keeper);
    AddBackdrop();
    SceneObject& screen = ScreenCanvas("ShooterMenuScreen");
    EdgeShade(screen, Anchor::Left, 900.0f);
    auto& menu = screen.Add<MainMenuManager>();
    auto& intro = MenuPage(screen, "IntroPage").Add<CanvasGroup>();
    // Starts inactive and fully transparent, so that the first fade brings it up from nothing and
    // does not begin with the page in full view.
    auto& settings = Hidden(MenuPage(screen, "SettingsPage")).Add<CanvasGroup>();
    settings.SetAlpha(0.0f);
    menu.introMenu = intro;
    // Both groups must exist before this line, as each of the two calls names the page it leaves
    // and the page it goes to.
    FadeOnClick(FillIntroPage(intro.Object(), menu), menu, intro, settings);
    FadeOnClick(FillSettingsPage(settings.Object()), menu, settings, intro);
}

}  // namespace driftline
