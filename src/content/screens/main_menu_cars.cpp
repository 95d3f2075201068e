/*
 * Builds the page where the player looks through the cars and buys or drives one. The arrows and
 * buttons call the menu manager, and its onCarShown event comes back to refresh the texts, the
 * advert button and the keyboard focus. The stat bars and the two main buttons are handed to the
 * manager. The page also holds the empty garage panel, so it has to exist before AddGarage fills
 * that.
 */
#include <fmt/core.h>

#include "career/main_menu_manager.h"
#include "career/ui/menu_helpers.h"
#include "career/ui/scene_helpers.h"
#include "content/kit/widgets.h"
#include "content/screens/main_menu.h"
#include "content/sounds/interface_sounds.h"

namespace driftline {
namespace {

using Menu = ZK_MainMenuManager;

constexpr Vec2 mainButtonSize{270.0f, 76.0f};
constexpr float sideMargin = screenMargin + 6.0f;

Slider& AddStat(SceneObject& stats, std::string_view text, Icon icon) {
    SceneObject& row = Row(stats, fmt::format("{}Stat", text), {}, 10);
    IconImage(row, "Icon", icon, 24);
    // A fixed width for the word makes the bars start at the same place, whatever the length of
    // the word.
    Sized(Caption(row, text), {84, 0}).color = palette::text;
    return ProgressBar(row, fmt::format("{}Bar", text), {160, 12});
}

void AddStats(SceneObject& page, Menu& menu) {
    SceneObject& stats = Column(page, "Stats", {Anchor::BottomLeft, {sideMargin, 32}}, 10);
    menu.speed = AddStat(stats, "Speed", Icon::Gauge);
    menu.handling = AddStat(stats, "Handling", Icon::SteeringWheel);
    menu.brake = AddStat(stats, "Brakes", Icon::Brake);
}

void AddCarStepper(SceneObject& page, Menu& menu) {
    SceneObject& row = Row(page, "CarStepper", {Anchor::Bottom, {0, 28}});
    RoundButton(row, "PreviousCar", Icon::ChevronLeft, 72, Bind(menu, &Menu::SelectPrevious));
    // The fixed width keeps the two arrows in place when a longer or shorter name appears.
    SceneObject& words = Column(row, "CarWords", {Anchor::Centre, {}, {370, 0}}, 0);
    Label& name = Aligned(Named(Title(words, ""), "CarName"), Anchor::Centre);
    Label& kind = Aligned(Named(Caption(words, ""), "CarKind"), Anchor::Centre);
    kind.color = palette::text.WithAlpha(0.8f);
    RoundButton(row, "NextCar", Icon::ChevronRight, 72, Bind(menu, &Menu::SelectNext));

    // Captures by reference are sound here because name, kind and menu are themselves references
    // to objects that outlive this call, not locals.
    menu.onCarShown.Subscribe(name, [&](const ZK_PlayerCars::SelectablePlayerCars& entry) {
        name.text = entry.displayName;
        // The index starts at 0, so index 2 of 8 cars reads "3 / 8".
        kind.text = fmt::format("{}  ·  {} / {}", entry.description, menu.selectedPlayerCarIndex + 1,
                                Count(menu.instantiatedPlayerCars));
    });
}

Button& AddMainButton(SceneObject& column, std::string_view name, std::string_view text, Handler<> onClick,
                      ButtonLook look) {
    Button& button = Sized(Named(TextButton(column, text, std::move(onClick), look), name), mainButtonSize);
    // The look has to include an icon, because the child is used without a check.
    Sized(*button.Object().FindChild("Icon"), {36, 36});
    return button;
}

void AddActions(SceneObject& page, Menu& menu) {
    SceneObject& column = Column(page, "CarActions", {Anchor::BottomRight, {sideMargin, 30}}, 10);
    Button& advert = TextButton(column, "Free with advert", Bind(menu, &Menu::ReklamShow),
                                {ButtonStyle::Glass, Icon::Video});
    Named(advert, "WatchAdvert").GetInChildren<Label>()->fontSize = 19;
    Button& buy =
        AddMainButton(column, "BuyCar", "", Bind(menu, &Menu::BuyCar), {ButtonStyle::Positive, Icon::Coin});
    buy.GetInChildren<Label>()->fontSize = 24;
    Button& drive = AddMainButton(column, "SelectCar", "Drive", Bind(menu, &Menu::SelectCar),
                                  {ButtonStyle::Primary, Icon::Flag});
    drive.GetInChildren<Label>()->fontSize = 34;
    // SelectCar was subscribed when the button was made, ahead of this, so the car is chosen
    // before the level page opens.
    drive.onClick.Subscribe(menu, [&menu] { menu.OpenMenu(menu.sceneSelectMenu); });

    auto& till = page.Add<ZK_PlaySound>();
    till.sounds = {sounds::Purchase()};
    buy.onClick.Subscribe(till, [&] {
        // BuyCar is subscribed earlier on the same click, so by now the purchase has gone through
        // or not. Without enough coins the car is still not owned, and the till stays silent.
        if (menu.OwnsShownCar()) {
            till.PlayCurrentSound();
        }
    });

    menu.buyCarButton = buy.Object();
    menu.selectCarButton = drive.Object();
    // The page must have a KeyboardMenu, which is looked up once, here, and kept by reference for
    // later events.
    menu.onCarShown.Subscribe(advert, [&, &focus = *page.Get<KeyboardMenu>()](const auto& entry) {
        // Offered only for a car that costs something and is not yet owned. A car with a price of
        // 0 has nothing to save, so the button hides.
        advert.Object().SetActive(!menu.OwnsShownCar() && entry.price > 0);
        // The keyboard starts on the action that fits the car: drive if it is owned, buy if not.
        focus.first = menu.OwnsShownCar() ? drive : buy;
    });
}

}  // namespace

void AddCarSelectPage(SceneObject& canvas, Menu& menu) {
    SceneObject& page = MenuPage(canvas, "CarSelectPage");
    page.Add<ZK_UIFade>();
    menu.carSelectMenu = page;
    // Comes before the stats and buttons, so that it darkens the scene behind them and not the
    // controls.
    EdgeShade(page, Anchor::Bottom, 240);
    AddStats(page, menu);
    AddCarStepper(page, menu);
    AddActions(page, menu);
    menu.modCarPanel = Page(page, "GaragePanel");
}

}  // namespace driftline
