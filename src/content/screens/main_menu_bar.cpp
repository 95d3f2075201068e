/*
 * Builds the main menu's top bar and the options panel that it opens. The buttons call the menu
 * manager, which opens pages, quits and deletes the saved data. In return the manager receives the
 * coins label and the options page. The online mode is kept in the saved progress and not in its
 * switch, which copies it on each frame. The tip and the delete question have canvases of their
 * own, to be drawn above their surroundings.
 */
#include "ads/adnet_ads_script.h"
#include "career/main_menu_manager.h"
#include "career/saved_progress.h"
#include "career/ui/animate_text_on_change.h"
#include "career/ui/menu_helpers.h"
#include "career/ui/toggle_mode.h"
#include "content/kit/widgets.h"
#include "content/screens/main_menu.h"
#include "content/screens/options_panel.h"

namespace driftline {
namespace {

using Menu = ZK_MainMenuManager;

constexpr int confirmationOrder = 5;
constexpr int tipOrder = 5;

/// The switch is on show all the time, so it follows the mode when the lobby's pages change that.
class OnlinePill : public Component {
private:
    // Needs a Toggle on the same object. The saved mode wins: if the switch shows something else,
    // the next frame corrects it.
    void OnFrame() override {
        auto& toggle = *Get<Toggle>();
        toggle.SetOn(saved::Multiplayer());
        // The label is pure green or pure red: the one reads only on dark, and the other only on light.
        toggle.image->color = toggle.IsOn() ? palette::ink.WithAlpha(0.72f) : palette::text;
    }
};

void AddTip(SceneObject& control, std::string_view text) {
    SceneObject& card = Hidden(Panel(control, "Tip", {Anchor::Centre, {}, {340, 0}}));
    // The card is a child of the control but takes no part in its layout, so showing it does not
    // push the control's contents aside.
    RectOf(card).outsideLayout = true;
    card.Add<Canvas>().sortOrder = tipOrder;
    // A card that caught the pointer could take it from the control below, which would end the
    // hover and make the tip flicker.
    card.Get<Image>()->catchesPointer = false;
    card.Get<Layout>()->padding = {16, 12};
    Paragraph(card, text).fontSize = 18;
    auto& tip = control.Add<ZK_UIShowInfoOnMouseEnter>();
    tip.info = card;
    tip.offsetX = 0;
    tip.offsetY = -36;
    // With the pivot at the top, a longer text makes the card grow downwards and not up over the
    // control.
    RectOf(card).pivot = SharesOf(Anchor::Top);
}

void AddOnlineSwitch(SceneObject& row) {
    Toggle& toggle = Sized(Named(SwitchRow(row, "Online opened"), "OnlineToggle"), {236, 52});
    toggle.Get<Layout>()->padding.x = 16;
    toggle.Object().Add<OnlinePill>();
    toggle.image->cornerRadius = 26;
    Named(*toggle.GetInChildren<Label>(), "Online opened").fontSize = 19;
    toggle.GetInChildren<Label>()->face = FontFace::Bold;
    // The click goes to SelectMode, and the pill then shows whatever mode has been saved.
    toggle.onClick.Subscribe(toggle.Object().Add<ZK_UI_ToggleMode>(), &ZK_UI_ToggleMode::SelectMode);
    AddTip(toggle.Object(),
           "Open: a level starts in the lobby, with other players. Closed: you drive alone.");
}

Label& AddCoins(SceneObject& row) {
    Label& coins = Badge(row, "Coins", Icon::Coin, "");
    // A quick swell to 1.2 in a tenth of a second, then a slower return to exactly one, so
    // repeated changes leave no lasting growth.
    const std::vector<VectorKey> swell{{0, Vec3::one}, {0.1f, Vec3::one * 1.2f}, {0.4f, Vec3::one}};
    // The player sits on the label, so the number swells while the coin and the badge stay still.
    coins.Object().Add<ClipPlayer>().clips = {AnimationClip("Swell").Scale("", swell).Share()};
    auto& reaction = coins.Object().Add<ZK_AnimateTextOnChange>();
    reaction.changeColorToRedOnLowerValue = true;
    return coins;
}

void AddDeleteButton(const OptionsParts& options, Menu& menu) {
    const auto [question, body] = Dialog(options.root, "DeletePanel", "Start afresh?");
    // Starts hidden, and has an order of its own so that it lies over the options it belongs to.
    Hidden(question).Add<Canvas>().sortOrder = confirmationOrder;
    Paragraph(body, "Your coins, cars, upgrades and options will be gone for good.");
    SceneObject& answers = Row(body, "Answers");
    // Back is bound to the answer that keeps everything, so leaving the question by that key
    // deletes nothing.
    Growing(TextButton(answers, "Keep", Bind(question, &SceneObject::SetActive, false))).shortcut =
        Shortcut::Back;
    Named(Growing(TextButton(answers, "Delete", Bind(menu, &Menu::DeleteSavedData), {ButtonStyle::Danger})),
          "ConfirmDelete");
    // This button only opens the question. The deletion itself hangs on the "Delete" answer.
    Named(TextButton(options.footer, "Delete saved data", Bind(question, &SceneObject::SetActive, true),
                     {.icon = Icon::Trash}),
          "DeleteSavedData");
}

void AddMenuOptions(SceneObject& canvas, Menu& menu, AdnetAdsScript& adverts) {
    const OptionsParts options = AddOptionsPanel(canvas);
    menu.optionsMenu = options.root;
    // The page to return to is read when Back is pressed, so carSelectMenu may be filled after
    // this panel is built.
    options.onBack.Subscribe(menu, [&menu] { menu.OpenMenu(menu.carSelectMenu); });
    AddDeleteButton(options, menu);

    // The switch starts off and no banner is loaded here. Turning it on loads one, and turning it
    // off destroys it.
    const auto showBanner = [&adverts](bool on) { on ? adverts.LoadBannerAd() : adverts.DestroyBannerAd(); };
    Named(SwitchRow(options.extras, "Advert banner", false, Bind(adverts, showBanner)), "ShowBanner");
}

}  // namespace

void AddMenuBar(SceneObject& canvas, Menu& menu, AdnetAdsScript& adverts) {
    SceneObject& bar = MenuPage(canvas, "MenuBar");
    Logo(bar, {Anchor::TopLeft, {screenMargin + 6, 18}});
    SceneObject& row = Row(bar, "Status", {Anchor::TopRight, {screenMargin, 22}});
    AddOnlineSwitch(row);
    menu.currencyText = AddCoins(row);
    // Reads optionsMenu at the click and not now: AddMenuOptions fills it two steps further on.
    IconButton(row, "Options", Icon::Settings, Bind(menu, [&menu] { menu.OpenMenu(menu.optionsMenu); }));
    IconButton(row, "Quit", Icon::Power, Bind(menu, &Menu::Quit));
    AddMenuOptions(canvas, menu, adverts);
}

}  // namespace driftline
