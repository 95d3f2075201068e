/*
 * Builds the shooter's HUD in code and hands its widgets to the components that drive them.
 * AddShooterHud makes one canvas and passes it to the Add functions, which store references to
 * bars, labels and panels in the player's movement, stats, weapon and interaction components.
 * Pieces that come and go, such as slots, hit markers and killfeed entries, are templates: some
 * are registered by name in RegisterShooterHudTemplates, others are assigned straight to the
 * component that needs them. The UIController has to exist before the pause menu, whose buttons
 * change scenes through it.
 */
#include "content/screens/shooter_hud.h"

#include "content/kit/widgets.h"
#include "content/screens/shooter_compass.h"
#include "content/sounds/shooter_sounds.h"
#include "content/weapons/conventions.h"
#include "content/weapons/effects.h"
#include "engine/animation/clip_player.h"
#include "engine/core/number_format.h"
#include "engine/platform/process.h"
#include "shooter/extra/level_helpers.h"
#include "shooter/extra/point_capture.h"
#include "shooter/extra/read_outs.h"
#include "shooter/managers/pause_menu.h"
#include "shooter/movement/player_movement.h"
#include "shooter/pick_up/interact_manager.h"
#include "shooter/player/player_stats.h"
#include "shooter/ui/crosshair.h"
#include "shooter/ui/hud_motion.h"
#include "shooter/ui/ui_controller.h"
#include "shooter/ui/ui_slot.h"

namespace driftline {
namespace {

using namespace fennic;

constexpr Color glass = palette::ink.WithAlpha(0.6f);
constexpr Vec2 corner{screenMargin, screenMargin};

/// Puts a dark rounded plate behind a row or a column.
SceneObject& OnGlass(SceneObject& line, Vec2 padding = {16.0f, 10.0f}) {
    // The object must already have a Layout, as rows and columns do. The plate is an image on that
    // same object, so it takes the size that the layout gives it.
    line.Get<Layout>()->padding = padding;
    auto& plate = line.Add<Image>();
    plate.color = glass;
    plate.cornerRadius = 14.0f;
    return line;
}

// Builds one weapon slot of fixed size. The icon starts without a texture, and UISlot gets the
// image along with a minus sign for the case of no weapon.
void BuildSlot(SceneObject& root) {
    Sized(root, {88.0f, 52.0f});
    Stretched(Plate(root, "Plate", {}, glass));
    auto& slot = root.Add<UISlot>();
    slot.image = Picture(root, "Icon", nullptr, {72.0f, 36.0f});
    slot.nullWeapon = IconTexture(Icon::Minus);
}

void BuildHitmarker(SceneObject& root) {
    RectOf(root);
    for (const float angle : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const Quat turn = Quat::Euler(0.0f, 0.0f, angle);
        // Turning an upward vector of 17 units puts each tick on its diagonal: at 45 degrees x and
        // y are both 17 × 0.707, about 12 units in size. The tick gets the same turn, so its long
        // side points at the centre.
        const Vec3 outward = turn * Vec3::up * 17.0f;
        Image& tick = At(Plate(root, "Tick", {3.0f, 12.0f}, palette::white, 1.5f),
                         {Anchor::Centre, {outward.x, outward.y}});
        tick.Object().SetLocalRotation(turn);
    }
    root.Add<Hitmarker>().crosshairSoundEffect = sounds::HitMarker();
    LiveFor(root, 0.15f);
}

void BuildCaptureDisplay(SceneObject& root) {
    MakeScreenCanvas(root);
    At(Readout(root, "Capturing", "Capturing", 26.0f), {Anchor::Top, {0.0f, 130.0f}});
    Slider& bar =
        At(ProgressBar(root, "Progress", {320.0f, 14.0f}, palette::cyan), {Anchor::Top, {0.0f, 170.0f}});
    // The bar counts in the same units as the capture, so it is full exactly when the progress
    // reaches fullProgress.
    bar.maxValue = PointCapture::fullProgress;
}

// The root has a fixed size and the line hangs from its right edge, so entries with short and long
// texts end at the same place. The text starts empty, and an entry lasts 3.5 seconds.
void BuildKillfeedEntry(SceneObject& root) {
    Sized(root, {300.0f, 40.0f});
    SceneObject& line = OnGlass(Row(root, "Line", {Anchor::Right}, 8.0f), {14.0f, 7.0f});
    IconImage(line, "Icon", Icon::Skull, 22.0f, palette::accent);
    Readout(line, "Text", "", 20.0f);
    LiveFor(root, 3.5f);
}

void AddTint(SceneObject& hud, PlayerStats& stats) {
    // Alpha grows with the distance from the centre, measured from 0.2 to 0.7. The middle of an
    // edge is 0.5 away, which is 0.6 of that range, and a corner at 0.707 is just past its end.
    // The picture is white, so the image's colour alone decides the tint.
    const auto vignette = [](Vec2 uv) {
        return Color::white.WithAlpha(
            SmoothStep(0.1f, 1.0f, InverseLerp(0.2f, 0.7f, Distance(uv, {0.5f, 0.5f}))));
    };
    Image& tint =
        Stretched(Picture(hud, "Tint", std::make_shared<Texture>(Texture::Painted(64, 64, vignette)), {}));
    // The texture is square, so it has to give up its proportions to cover a wide screen. It
    // starts clear and shows nothing until a colour is set.
    tint.preserveAspect = false;
    tint.color = Color::clear;
    stats.healthStatesEffect = tint;
    stats.damageColor = palette::red.WithAlpha(0.8f);
    stats.healColor = palette::green.WithAlpha(0.6f);
    stats.fadeOutTime = 1.2f;
}

// Returns the bar and its figure as references, in the order that AddVitals unpacks them. The
// figure has a fixed width and is aligned right, so the row keeps its width as digits come and go.
std::pair<Ref<Slider>, Ref<Label>> AddGauge(SceneObject& parent, std::string name, Icon icon, Color color) {
    SceneObject& row = Row(parent, name + "Row", {}, 10.0f);
    IconImage(row, "Icon", icon, 24.0f, color);
    Slider& bar = ProgressBar(row, name + "Bar", {190.0f, 12.0f}, color);
    return {bar, Sized(Aligned(Readout(row, name, "0", 24.0f), Anchor::Right), {48.0f, 28.0f})};
}

void AddVitals(SceneObject& hud, PlayerStats& stats) {
    SceneObject& panel = OnGlass(Column(hud, "Vitals", {Anchor::BottomLeft, corner}, 4.0f));
    // The tie assigns both halves of the pair to the stats component, slider first. The same is
    // done for health, and then both the bars and the numbers are switched on.
    std::tie(stats.shieldSlider, stats.shieldTextDisplay) =
        AddGauge(panel, "Shield", Icon::Shield, palette::cyan);
    std::tie(stats.healthSlider, stats.healthTextDisplay) =
        AddGauge(panel, "Health", Icon::Heart, palette::green);
    stats.barHealthDisplay = stats.numericHealthDisplay = true;
}

void AddEffort(SceneObject& hud, PlayerMovement& movement) {
    movement.staminaSlider =
        At(ProgressBar(hud, "Stamina", {220.0f, 8.0f}, palette::yellow), {Anchor::Bottom, {0.0f, 64.0f}});
    // The row has a fixed width of 212. The caption and three charges take 52 + 3 × (8 + 34) =
    // 178, and 14 of padding at each end makes 206, so a fourth charge would not fit.
    SceneObject& dashes = OnGlass(
        Row(hud, "Dashes", {Anchor::Bottom, {0.0f, screenMargin}, {212.0f, 32.0f}}, 8.0f), {14.0f, 0.0f});
    Sized(Named(Caption(dashes, "Dash"), "DashCaption"), {52.0f, 0.0f}).color = palette::text;
    movement.dashUIContainer = dashes;
    // This recipe makes a single charge. The movement component gets it together with the row that
    // is to hold the charges.
    movement.dashUIElement = {"DashCharge", [](SceneObject& root) {
                                  auto& pip = Sized(root, {34.0f, 10.0f}).Add<Image>();
                                  pip.color = palette::accent;
                                  pip.slant = 0.5f;
                                  pip.cornerRadius = 2.0f;
                              }};
}

// Fills the bottom right corner and gives the weapon controller its displays. The picture and both
// figures have fixed sizes, so the panel does not shift as the numbers change.
void AddAmmunition(SceneObject& hud, WeaponController& weapons) {
    // Without padding the plate shrinks to nothing while the player is unarmed.
    SceneObject& panel =
        OnGlass(Row(hud, "Ammunition", {Anchor::BottomRight, corner, {0.0f, 80.0f}}, 0.0f), {});
    weapons.currentWeaponDisplay = Picture(panel, "WeaponIcon", nullptr, {140.0f, 52.0f});
    weapons.bulletsUI = Sized(Aligned(Readout(panel, "Bullets", "", 44.0f), Anchor::Right), {54.0f, 52.0f});
    weapons.magazineUI = Sized(Readout(panel, "Reserve", "", 24.0f, palette::textMuted), {80.0f, 30.0f});
    weapons.reloadUI = At(Readout(hud, "ReloadHint", "Press R to reload", 22.0f, palette::accent),
                          {Anchor::Centre, {0.0f, -150.0f}});
    // Takes the same place as the reload hint, so only one of the two can be read at a time.
    weapons.lowAmmoUI = At(Readout(hud, "LowAmmo", "Low ammunition", 22.0f, palette::yellow),
                           {Anchor::Centre, {0.0f, -150.0f}});
    weapons.inventoryContainer =
        Row(hud, "Slots", {Anchor::BottomRight, {32.0f, 120.0f}}, 16.0f).Add<CanvasGroup>();

    // The effect sits on the bullet figure itself, so bulletsUI must be assigned before this. Each
    // OnShoot event then calls Shoot on it.
    auto& pulse = weapons.bulletsUI->Object().Add<BulletUIEffect>();
    pulse.size = 1.2f;
    pulse.lerpSpeed = 12.0f;
    weapons.events.OnShoot.Subscribe(pulse, &BulletUIEffect::Shoot);
}

void AddCrosshair(SceneObject& hud, PlayerMovement& movement, WeaponController& weapons) {
    hud.Add<CrosshairShape>().parts = {true, true, true, true};
    auto& crosshair = hud.Add<Crosshair>();
    crosshair.player = movement;
    crosshair.size = 9.0f;
    crosshair.enemySpottedWidth = 3.0f;
    // The spreads rise with how unsteady the player is: 16 crouched, 20 at rest, 30 walking, 44
    // running and 56 in the air. Keep that order when tuning, or the crosshair stops telling the
    // states apart.
    crosshair.defaultSpread = 20.0f;
    crosshair.walkSpread = 30.0f;
    crosshair.runSpread = 44.0f;
    crosshair.crouchSpread = 16.0f;
    crosshair.jumpSpread = 56.0f;
    crosshair.defaultColor = palette::text;
    crosshair.enemySpottedColor = palette::red;
    crosshair.resizeSpeed = 9.0f;
    weapons.crosshair = crosshair;
    weapons.resizeCrosshair = weapons.removeCrosshairOnAiming = true;
}

// Builds two prompts at the same spot below the crosshair, one for an interaction and one for a
// refusal. Both start hidden.
void AddPrompts(SceneObject& hud, InteractManager& interaction) {
    const Spot belowCrosshair{Anchor::Centre, {0.0f, -90.0f}};
    SceneObject& prompt = Hidden(OnGlass(Row(hud, "InteractPrompt", belowCrosshair)));
    // Stretched over the whole prompt and filled from the left, so the plate itself serves as the
    // progress bar.
    Image& progress = Stretched(Plate(prompt, "Progress", {}, palette::accent.WithAlpha(0.8f), 14.0f));
    progress.fill = ImageFill::LeftToRight;
    Named(Caption(prompt, "Hold"), "HoldCaption").color = palette::text;
    Readout(prompt, "InteractKey", "E", 26.0f, palette::yellow).Object().Add<DisplayKey>();
    // The component gets the whole row, so switching it on or off takes the caption, the key and
    // the text along.
    interaction.interactUI = prompt;
    interaction.interactText = Readout(prompt, "InteractText", "", 22.0f);

    SceneObject& refusal = Hidden(OnGlass(Row(hud, "ForbiddenPrompt", belowCrosshair)));
    IconImage(refusal, "Icon", Icon::Close, 22.0f, palette::red);
    interaction.forbiddenText = BodyText(refusal, "");
    interaction.forbiddenInteractionUI = refusal;
}

/// The HUD itself measures, so that the figures are there when the panel is opened.
void AddFrameRates(SceneObject& hud, SceneObject& panel) {
    SceneObject& row = Row(panel, "FrameRates");
    auto& rates = hud.Add<GetGameInformation>();
    rates.showFps = rates.showMinimumAndMaximumFps = true;
    rates.fpsRefreshRate = 0.5f;
    // The component wants the objects that hold the labels, not the labels themselves.
    rates.fpsObject = Readout(row, "Fps", "", 16.0f).Object();
    rates.minFpsObject = Readout(row, "MinFps", "", 16.0f).Object();
    rates.maxFpsObject = Readout(row, "MaxFps", "", 16.0f).Object();
    rates.appropriateValueColor = palette::green;
    rates.intermediateValueColor = palette::yellow;
    rates.badValueColor = palette::red;
}

// Shows a small row of hints at all times and keeps the full key list hidden below it, with the
// frame rates at its end.
void AddHelp(SceneObject& hud) {
    SceneObject& hints = OnGlass(Row(hud, "Hints", {Anchor::TopLeft, corner}, 18.0f), {10.0f, 4.0f});
    KeyHint(hints, {"Q", "Keys"});
    KeyHint(hints, {"Esc", "Menu"});
    if (Process().touchControls) {
        // The range is played with keys or a pad, but a finger must be able to leave it.
        Sized(IconButton(hints, "Pause", Icon::Pause, Bind(hud, [] { PauseMenu::TogglePause(); })),
              {56.0f, 44.0f});
    }
    SceneObject& help = Hidden(Panel(hud, "Help", {Anchor::TopLeft, {screenMargin, 76.0f}}));
    KeyList(help, ShooterKeys());
    AddFrameRates(hud, help);
    // Sits on the HUD, which stays active, and not on the panel, which starts hidden.
    hud.Add<ShowAndHide>().panel = help;
}

void AddDeathScreen(SceneObject& hud, PlayerStats& stats) {
    const auto [screen, body] = Dialog(hud, "DeathScreen", "You died", 300.0f);
    KeyList(body, {{"R", "Try again"}, {"Esc", "Menu"}});
    // DeathRestart belongs to the hidden screen, so it becomes active together with it when
    // OnDeath fires.
    Hidden(screen).Add<DeathRestart>();
    stats.events.OnDeath.Subscribe(Bind(screen, &SceneObject::SetActive, true));
    // The last blow may take more than was left.
    stats.events.OnDeath.Subscribe(stats, [&stats] { stats.healthTextDisplay->text = FormatFixed(0.0f); });
}

// Builds the pause panel and connects its buttons, either to PauseMenu or to a scene change
// through the controller.
void AddPause(SceneObject& hud, UIController& controller) {
    auto& pause = hud.Add<PauseMenu>();
    const auto leadTo = [&controller](int scene) {
        return Bind(controller, &UIController::ChangeScene, scene);
    };
    // The three actions are given in a fixed order: resume, load the range again, go to the main
    // menu.
    const PauseParts parts =
        PausePanel(hud, ShooterKeys(),
                   {Bind(pause, &PauseMenu::UnPause), leadTo(shooterRangeScene), leadTo(mainMenuScene)});
    // Takes the shortcut off the resume button, which leaves PauseMenu as the one to handle the
    // key.
    parts.resume.shortcut = Shortcut::None;
    Named(TextButton(parts.options, "Shooter menu", leadTo(shooterMenuScene), {.icon = Icon::Crosshair}),
          "ShooterMenu");
    // Added to the parent of the options, so this button stands outside that group, unlike the
    // shooter menu button. The options must therefore have a parent.
    Named(TextButton(*parts.options.Parent(), "Quit game", Bind(pause, &PauseMenu::QuitGame),
                     {.icon = Icon::Power}),
          "Quit");
    // One group on the root lets the whole menu fade as a unit.
    pause.menu = parts.root.Add<CanvasGroup>();
    pause.fadeSpeed = 7.0f;
}

}  // namespace

// Has to run before anything asks for these templates by name. The names come from the components
// that use them, so the two sides cannot drift apart.
void RegisterShooterHudTemplates() {
    const Template templates[] = {{WeaponController::slotTemplateName, BuildSlot},
                                  {UIController::hitmarkerTemplateName, BuildHitmarker},
                                  {PointCapture::displayTemplateName, BuildCaptureDisplay}};
    for (const Template& recipe : templates) {
        Templates::Register(recipe.Name(), recipe);
    }
}

// The player must already have its movement, stats, weapon controller and interact manager, and
// the movement its orientation, since all of them are dereferenced without a check.
void AddShooterHud(SceneObject& player) {
    PlayerMovement& movement = *player.Get<PlayerMovement>();
    PlayerStats& stats = *player.Get<PlayerStats>();
    WeaponController& weapons = *player.Get<WeaponController>();
    SceneObject& hud = ScreenCanvas("ShooterHud");
    movement.UI = hud;
    AddTint(hud, stats);
    AddVitals(hud, stats);
    AddEffort(hud, movement);
    AddAmmunition(hud, weapons);
    AddCrosshair(hud, movement, weapons);
    AddPrompts(hud, *player.Get<InteractManager>());
    AddCompass(hud, *movement.orientation);
    AddHelp(hud);

    auto& controller = hud.Add<UIController>();
    controller.displayEvents = true;
    controller.killfeedContainer = Column(hud, "Killfeed", {Anchor::TopRight, corner}, 4.0f);
    controller.killfeedObject = {"KillfeedEntry", BuildKillfeedEntry};
    AddDeathScreen(hud, stats);
    AddPause(hud, controller);
}

// Used by both the help panel and the pause panel, so the two show the same list. These are only
// labels: changing one here does not change what the key does.
std::vector<KeyUse> ShooterKeys() {
    return {{"W A S D", "Move"},           {"Shift", "Sprint"}, {"Ctrl", "Crouch, slide"},
            {"Space", "Jump, jump again"}, {"MMB", "Dash"},     {"LMB RMB", "Fire, aim"},
            {"Wheel", "Change weapon"},    {"R", "Reload"},     {"F", "Punch"},
            {"E G", "Use, drop"},          {"Esc", "Pause"}};
}

}  // namespace driftline
