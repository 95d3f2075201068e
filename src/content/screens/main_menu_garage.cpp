/*
 * Builds the garage: a grid of category buttons and, for each category, a hidden panel at the top
 * right, all driven by one table. AddGarage creates the handler first; AddCategory then makes a
 * row's panel and button, stores both in the handler and lets the row's own function fill the
 * panel. A click on a category opens its panel and moves the view of the car. A second click, or
 * the menu's onCarShown event, goes back to no category and a turning car.
 */
#include <fmt/core.h>

#include "career/main_menu_manager.h"
#include "career/upgrades/mod_handler.h"
#include "content/kit/widgets.h"
#include "content/screens/customizer_panel.h"
#include "content/screens/garage_panels.h"
#include "content/screens/main_menu.h"
#include "vehicle_control/customization/customizer_example.h"

namespace driftline {
namespace {

constexpr float belowBar = 96.0f;
constexpr Vec2 categorySize{104.0f, 92.0f};
constexpr float panelWidth = 330.0f;
constexpr float rimWidth = 3.0f;

struct Category {
    std::string_view name;
    Icon icon;
    Vec2 view;  ///< For LookAtCarFrom.
    // Pointers to members name a field without needing a handler, so the table can be constexpr.
    // AddCategory applies them to the real handler with handler.*.
    Ref<Button> ZK_ModHandler::*button;
    Ref<SceneObject> ZK_ModHandler::*panel;
    void (*fill)(SceneObject& panel, ZK_ModHandler& handler);
};

// The customizer goes on the handler's object, not on the panel, so hiding the panel does not
// touch it.
void FillTuningPanel(SceneObject& panel, ZK_ModHandler& handler) {
    auto& customizer = handler.Object().Add<VKTA_CustomizerExample>();
    FillCustomizerPanel(panel, customizer, CustomizerTabs::StanceAndColours);
    // Reads the button from the handler, so AddCategory has to store it there before it calls this
    // function.
    handler.customizationButton->onClick.Subscribe(customizer, &VKTA_CustomizerExample::CheckUIs);
}

using Garage = ZK_ModHandler;

constexpr Category categories[] = {
    {"Upgrades", Icon::Engine, {118, 8}, &Garage::upgradeButton, &Garage::upgradesClass, FillUpgradePanel},
    {"Tuning",
     Icon::Suspension,
     {112, 5},
     &Garage::customizationButton,
     &Garage::modificationClass,
     FillTuningPanel},
    {"Paint", Icon::Paint, {128, 14}, &Garage::bodyPaintButton, &Garage::colorClass, FillPaintPanel},
    {"Wheels", Icon::Wheel, {134, 5}, &Garage::rimButton, &Garage::wheelClass, FillWheelPanel},
    {"Spoilers", Icon::Spoiler, {235, 14}, &Garage::spoilersButton, &Garage::spoilerClass, FillSpoilerPanel},
    {"Decals", Icon::Decal, {100, 32}, &Garage::decalsButton, &Garage::decalsClass, FillDecalPanel},
    {"Neon", Icon::Neon, {135, 12}, &Garage::neonsButton, &Garage::neonsClass, FillNeonPanel},
    {"Sirens", Icon::Siren, {122, 18}, &Garage::sirensButton, &Garage::sirenClass, FillSirenPanel},
};

// The handler turns the open category's image bright green, so a plate covers all of it but its rim.
Button& AddCategoryButton(SceneObject& grid, const Category& category) {
    Button& button = BlankButton(grid, category.name, categorySize);
    SceneObject& tile = button.Object();
    // The plate is inset by the rim, and taking the same 3 off its corner radius keeps both curves
    // concentric, so the rim is as wide round the corners as along the sides.
    Stretched(Plate(tile, "Face", {}, palette::panel, button.image->cornerRadius - rimWidth),
              {rimWidth, rimWidth});
    At(IconImage(tile, "Icon", category.icon, 38), {Anchor::Top, {0, 14}});
    At(Named(Aligned(Caption(tile, category.name), Anchor::Centre), "Text"), {Anchor::Bottom, {0, 12}})
        .color = palette::text;
    return button;
}

void CloseCategory(const ZK_ModHandler& handler) {
    handler.ChooseClass(nullptr);
    handler.CheckButtonColors(nullptr);
    handler.ToggleAutoRotation(true);
}

void AddCategory(SceneObject& page, SceneObject& grid, ZK_ModHandler& handler, const Category& category) {
    // Every category's panel gets this same spot, so two open at once would lie over each other.
    const Spot right{Anchor::TopRight, {screenMargin, belowBar}, {panelWidth, 0}};
    SceneObject& panel = Hidden(Panel(page, fmt::format("{}Panel", category.name), right));
    Button& button = AddCategoryButton(grid, category);
    button.onClick.Subscribe(handler, [&handler, &panel, &button, view = category.view] {
        // The panel's own active flag is the open or closed state, so there is no second flag to
        // keep in step.
        if (panel.IsActiveSelf()) {
            CloseCategory(handler);
            return;
        }
        handler.ChooseClass(&panel);
        handler.CheckButtonColors(&button);
        LookAtCarFrom(handler, view);
    });
    // Both fields must be set before the fill below runs, since a fill function may read them from
    // the handler.
    handler.*category.button = button;
    handler.*category.panel = panel;
    category.fill(panel, handler);
}

}  // namespace

// Needs menu.modCarPanel to be set already, as it is dereferenced here to find the page.
void AddGarage(ZK_MainMenuManager& menu) {
    // Not on the page, which is hidden for a car that is not owned: the menu must still find it.
    auto& handler = SceneObject::Create("Garage").Add<ZK_ModHandler>();
    SceneObject& page = *menu.modCarPanel;
    SceneObject& grid =
        At(Grid(page, "GarageCategories", 2, categorySize), {Anchor::TopLeft, {screenMargin + 6, belowBar}});
    for (const Category& category : categories) {
        AddCategory(page, grid, handler, category);
    }
    menu.onCarShown.Subscribe(handler, [&handler] { CloseCategory(handler); });
}

}  // namespace driftline
