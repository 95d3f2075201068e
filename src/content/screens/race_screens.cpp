/*
 * Builds a race's screens on one canvas: the driving page with its totals and combo, the end
 * panel, and the pause page with the options. The builders store their widgets in the shared Hud,
 * which is how they reach the code that updates them; some figures, such as the total points, are
 * lists because several labels show the same value. Pausing and resuming go to the race, while
 * restarting and quitting go to the Hud.
 */
#include "content/screens/race_screens.h"

#include <fmt/core.h>

#include "ads/durdurma_reklami_icin.h"
#include "career/gameplay_manager.h"
#include "career/saved_progress.h"
#include "career/ui/canvas_manager.h"
#include "career/ui/connection_lost_notice.h"
#include "career/ui/result_animations.h"
#include "career/ui/scene_helpers.h"
#include "content/kit/widgets.h"
#include "content/screens/opening_hint.h"
#include "content/screens/options_panel.h"
#include "content/sounds/interface_sounds.h"
#include "engine/animation/animator.h"
#include "vehicle/settings.h"

namespace driftline {
namespace {

using Hud = ZK_UICanvasManager;

constexpr int raceScreensOrder = 10;
constexpr int endPanelOrder = 40;
constexpr std::string_view connectionLost = "Connection lost";
constexpr float slant = 0.22f;
constexpr float comboTop = 86.0f;
constexpr Vec2 backingPadding{20.0f, 7.0f};
constexpr float comboFiguresHeight = 72.0f;
constexpr float comboBarHeight = 8.0f;
constexpr float scoreRowWidth = 264.0f;
constexpr float resultLineHeight = 60.0f;
constexpr float resultLineGap = 8.0f;
/// The other players' scores take as much height as the player's own three lines.
constexpr float resultsHeight = 3 * resultLineHeight + 2 * resultLineGap;

// Shared by the live rows and the end rows, which both pass as a ScoreRow. The growing name takes
// up the spare width and so pushes the score to the right end.
void AddRowLabels(ScoreRow& row, float fontSize) {
    SceneObject& line = row.Object();
    row.playerPlace = Sized(Readout(line, "Place", "", fontSize), {fontSize, 0});
    row.playerName = Growing(Named(BodyText(line, ""), "PlayerName"));
    row.playerName->fontSize = fontSize - 2;
    row.playerScore = Readout(line, "Score", "", fontSize);
}

// Handed to Template as the builder of the live score row, so it sets up an empty root and knows
// nothing of any player.
void BuildLiveRow(SceneObject& root) {
    Sized(MakeListRow(root), {scoreRowWidth, 34}).Get<Image>()->color = palette::ink.WithAlpha(0.72f);
    root.Get<Layout>()->spacing = 6;
    auto& row = root.Add<ZK_UI_NetworkPlayerScore>();
    // The row's colours are pure red and green, so they are laid on thinly.
    row.background = Stretched(Plate(root, "Tint", {}, palette::panelLight));
    row.background->Object().Add<CanvasGroup>().SetAlpha(0.3f);
    AddRowLabels(row, 20);
}

void BuildEndRow(SceneObject& root) {
    AddRowLabels(Sized(MakeListRow(root), {0, 40}).Add<ZK_UI_NetworkPlayerEndScore>(), 22);
}

void AddTotals(SceneObject& page, Hud& hud, ConnectionLostNotice& lost) {
    SceneObject& badges = Row(page, "Totals", {Anchor::TopLeft, {screenMargin, screenMargin}});
    // First of three labels in this list; the banked flash and the end panel add the others, so
    // one total shows in all three places.
    hud.totalPointsText.emplace_back(Badge(badges, "BankedPoints", Icon::Trophy, "0", palette::accent));
    hud.currentCoins = Badge(badges, "BankedCoins", Icon::Coin, "0");
    // It takes the place of the room's buttons, which go with the room.
    lost.notices.emplace_back(Hidden(
        *Badge(badges, "ConnectionLost", Icon::Warning, connectionLost, palette::red).Object().Parent()));

    hud.multiplayerPanel =
        Column(page, "ScoreRows", {Anchor::TopLeft, {screenMargin, 88}, {scoreRowWidth, 0}}, 4);
    // One column serves as both the panel and the container for the score rows.
    hud.networkPlayerScoreContent = hud.multiplayerPanel;
    hud.networkPlayerScorePrefab = Template("ScoreRow", BuildLiveRow);
}

/// Keeps a column's figures readable over a bright sky.
void AddBacking(SceneObject& column) {
    // Replaces the column's padding. Call it before adding the figures, so that the plate lies
    // behind them.
    column.Get<Layout>()->padding = backingPadding;
    Stretched(Plate(column, "Back", {}, palette::ink.WithAlpha(0.5f), 8)).slant = slant;
}

void AddCombo(SceneObject& page, Hud& hud) {
    constexpr float width = 320.0f;
    SceneObject& combo = Hidden(Column(page, "Combo", {Anchor::Top, {0, comboTop}, {width, 0}}, 0));
    AddBacking(combo);
    SceneObject& figures = Sized(Row(combo, "Figures", {}, 16), {0, comboFiguresHeight});
    figures.Get<Layout>()->alignment = Anchor::Centre;
    // The figures start from a zero, so the panel has sensible content before the first score
    // arrives.
    hud.currentPoints = Readout(figures, "ComboPoints", "0", 60);

    SceneObject& chip = Area(figures, "MultiplierChip", {Anchor::Centre, {}, {74, 42}});
    Stretched(Plate(chip, "Back", {}, palette::accent, 6)).slant = slant;
    hud.currentMP = Stretched(Readout(chip, "Multiplier", "1 X", 28));
    hud.currentPointsPanel = combo;

    // The panel shows only once a slide scores, and the bar fills before that, so the bar stands beside
    // the panel, on the room kept for it under the figures.
    Area(combo, "ComboBarRoom", {{}, {}, {0, comboBarHeight}});
    // The top is worked out to match the room kept in the column: 86 + 7 + 72 = 165. The width is
    // 320 less 20 of padding on each side, which makes 280. A change to the column's spacing or
    // padding has to be followed here.
    const Spot underFigures{Anchor::Top,
                            {0, comboTop + backingPadding.y + comboFiguresHeight},
                            {width - 2 * backingPadding.x, comboBarHeight}};
    hud.comboSlider = At(ProgressBar(page, "ComboBar", underFigures.size, palette::coin), underFigures);
}

AnimatorControllerPtr Flash() {
    // Needs a CanvasGroup on the animated object, which AddBankedFlash adds.
    const auto fade = [](SceneObject& object, float alpha) { object.Get<CanvasGroup>()->SetAlpha(alpha); };
    // The flash shrinks from one and a half times its size in 0.18 seconds. It fades in within 0.1
    // seconds, stays until 1.3 and is gone at 1.7.
    const auto clip =
        AnimationClip("Flash")
            .Scale("", {{0, Vec3::one * 1.5f}, {0.18f, Vec3::one}})
            .Property("", "alpha", Curve::Linear({{0, 0}, {0.1f, 1}, {1.3f, 1}, {1.7f, 0}}), fade);
    return std::make_shared<AnimatorController>(AnimatorController{.states = {{"Flash", clip.Share()}}});
}

void AddBankedFlash(SceneObject& page, Hud& hud) {
    SceneObject& flash =
        Hidden(Column(page, "BankedFlash", {Anchor::Top, {0, comboTop + 104}, {220, 0}}, -6));
    AddBacking(flash);
    // Starts clear, so the figures do not show at full strength before the clip raises the alpha.
    flash.Add<CanvasGroup>().SetAlpha(0);
    flash.Add<Animator>().controller = Flash();
    Aligned(Readout(flash, "BankedCaption", "TOTAL BANKED", 20), Anchor::Centre);
    hud.totalPointsText.emplace_back(
        Aligned(Readout(flash, "BankedTotal", "0", 46, palette::coin), Anchor::Centre));
    hud.totalPointsPanel = flash;

    // The sound sits on the page rather than on the flash, so it does not depend on the flash
    // being active.
    auto& chime = page.Add<ZK_PlaySound>();
    chime.sounds = {sounds::Coin()};
    // The event belongs to the class and not to one player, so no player has to exist yet when
    // this page is built.
    ZK_PlayerManager::OnDriftScoreAchieved.Subscribe(chime, &ZK_PlaySound::PlayCurrentSound);
}

void AddOpeningHint(SceneObject& page) {
    SceneObject& hint =
        OpeningHint(page, {{"W A S D", "Drive"}, {"Space", "Start a drift"}, {"Esc", "All keys"}});
    // The time runs from the start of the race and not from the building of the page, so a wait
    // before the start does not use up the hint.
    ZK_GameplayManager::OnRaceStarted.Subscribe(hint, [&hint] { hint.DestroyAfter(openingHintSeconds); });
}

void AddDrivingPage(SceneObject& canvas, Hud& hud, ZK_GameplayManager& race) {
    SceneObject& page = Page(canvas, "GamePlayPanel");
    hud.gamePlayPanel = page;
    AddTotals(page, hud, *canvas.Get<ConnectionLostNotice>());
    // Other kinds of race get no clock and hud.countDown is not set here, so code that uses it
    // must allow for that.
    if (race.gameType == ZK_GameplayManager::GameType::CountDown) {
        Label& clock =
            Badge(page, "CountDown", Icon::Clock, "", palette::text, {Anchor::Top, {0, screenMargin}});
        // The fixed width and the centring keep the badge from changing size as the digits change.
        hud.countDown = Sized(Aligned(clock, Anchor::Centre), {72, 0});
        clock.fontSize = 32;
    }
    AddCombo(page, hud);
    AddBankedFlash(page, hud);
    // The setting is read once, while the page is built. Switching touch controls on or off later
    // neither adds nor removes the hint.
    if (!VKTA_Settings::Instance().mobileControllerEnabled) {
        AddOpeningHint(page);
    }
    PauseButton(page, Bind(race, &ZK_GameplayManager::Pause));
}

void AddPausePage(SceneObject& canvas, Hud& hud, ZK_GameplayManager& race, const std::vector<KeyUse>& keys) {
    // Resume is bound to the same Pause call as the pause button on the driving page, so that call
    // has to work in both directions.
    const PauseParts pause = PausePanel(canvas, keys,
                                        {.resume = Bind(race, &ZK_GameplayManager::Pause),
                                         .restart = Bind(hud, &Hud::Restart),
                                         .mainMenu = Bind(hud, &Hud::Quit)});
    hud.optionsPanel = pause.root;
    pause.options.Get<Layout>()->spacing = widgetGap;

    // The options are a child of the pause panel, so closing the pause panel hides them too. They
    // are built before the button that opens them, as that button is bound to their root.
    const OptionsParts options = AddOptionsPanel(pause.root);
    options.onBack.Subscribe(Bind(options.root, &SceneObject::SetActive, false));
    TextButton(pause.options, "Options", Bind(options.root, &SceneObject::SetActive, true),
               {.icon = Icon::Settings});

    Button& advert =
        Named(TextButton(pause.options, "Watch an advert", {}, {.icon = Icon::Video}), "WatchAdvert");
    // The button is made without a handler, because the component that takes the click is added to
    // the button itself and so can only come afterwards.
    advert.onClick.Subscribe(advert.Object().Add<DurdurmaReklami_için>(), &DurdurmaReklami_için::ClickOne);
}

/// The lines slide in one after another.
class ResultLines {
public:
    explicit ResultLines(SceneObject& body) : window(Column(body, "Results", {}, resultLineGap)) {
        // Cuts the lines off at the window's edge while they slide in.
        window.Add<ClipArea>();
    }

    Label& Add(std::string_view name, std::string_view text, Icon icon, Color color) {
        SceneObject& line = Sized(ListRow(window, fmt::format("{}Line", name)), {0, resultLineHeight});
        auto& slide = line.Add<ZK_ButtonSlideAnimation>();
        slide.actWhenEnabled = true;
        // The exchange hands this line the slide before it and remembers its own for the next. The
        // first line gets null, the distance line then waits for the points line, and the coins
        // line for the distance line.
        slide.playWhenThisEnds = std::exchange(previous, &slide);
        IconImage(line, "Icon", icon, 32, color);
        Growing(BodyText(line, text));
        return Readout(line, name, "0", 38, color);
    }

private:
    SceneObject& window;
    ZK_ButtonSlideAnimation* previous = nullptr;
};

void AddEndPanel(SceneObject& canvas, Hud& hud, bool online) {
    const auto [root, body] = Dialog(canvas, "GameOverPanel", "", 0);
    // Up from the middle, to leave the instruments and the pedals in sight below it.
    At(body, {Anchor::Top, {0, screenMargin}});
    hud.gameOverPanel = Hidden(root);
    root.Add<Canvas>().sortOrder = endPanelOrder;
    SceneObject& heading = Row(body, "Heading", {}, 16);
    IconImage(heading, "Icon", Icon::Flag, 46, palette::accent);
    Title(heading, "Time's up");
    Spacer(heading);
    canvas.Get<ConnectionLostNotice>()->notices.emplace_back(
        Hidden(Named(BodyText(heading, connectionLost, palette::red), "EndConnectionLost").Object()));

    SceneObject& sides = Row(body, "Sides", {}, 24);
    sides.Get<Layout>()->alignment = Anchor::TopLeft;
    // Needed only while the lines are being chained. The widgets belong to the scene and stay when
    // this local object goes.
    ResultLines lines(Column(sides, "Own", {Anchor::Top, {}, {500, 0}}));
    Label& points = lines.Add("EndPoints", "Drift points", Icon::Trophy, palette::accent);
    points.Object().Add<ZK_CountAnimation>();
    hud.totalPointsText.emplace_back(points);
    hud.totalDriftDistanceText.emplace_back(
        lines.Add("EndDistance", "Drift distance", Icon::Skid, palette::cyan));
    hud.totalAwardText.emplace_back(lines.Add("EndCoins", "Coins earned", Icon::Coin, palette::coin));

    // Made offline too, so that the Hud's fields are set in either case. The height is 3 * 60 + 2
    // * 8 = 196, level with the player's own lines.
    hud.networkPlayerEndScoreContent = ScrollList(sides, "EndRows", {380, resultsHeight});
    // ScrollList gives back the inner content, so its parent is what has to be switched off to
    // hide the whole list.
    hud.networkPlayerEndScoreContent->Parent()->SetActive(online);
    hud.networkPlayerEndScorePrefab = Template("EndRow", BuildEndRow);

    SceneObject& buttons = Row(body, "Buttons");
    Named(Growing(TextButton(buttons, "Main menu", Bind(hud, &Hud::Quit), {.icon = Icon::Home})), "MainMenu");
    Button& again =
        TextButton(buttons, "Race again", Bind(hud, &Hud::Restart), {ButtonStyle::Primary, Icon::Restart});
    // The keyboard starts on this button, so another race is the first choice at hand.
    root.Get<KeyboardMenu>()->first = Named(Growing(again), "Restart");
}

}  // namespace

Hud& AddRaceScreens(ZK_GameplayManager& race, const std::vector<KeyUse>& keys) {
    SceneObject& canvas = ScreenCanvas("RaceScreens", raceScreensOrder);
    auto& hud = canvas.Add<Hud>();
    // Must be on the canvas before the next two calls, since both fetch it and add a hidden notice
    // to it without checking for null.
    canvas.Add<ConnectionLostNotice>();
    AddDrivingPage(canvas, hud, race);
    // The saved mode is read once here, so it has to be settled before the screens are built.
    AddEndPanel(canvas, hud, saved::Multiplayer());
    AddPausePage(canvas, hud, race, keys);
    return hud;
}

}  // namespace driftline
