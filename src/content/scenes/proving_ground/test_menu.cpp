/*
 * Builds the row of buttons in the top left corner and the panels they open. AddTestMenus creates
 * the row and a page of hidden panels, has one function fill each panel, and binds its button so
 * that at most one panel of the page is open. The customizer's panel lies outside that page, since
 * it replaces the row too, and it is added last because it needs both the row and the page. The
 * controls mostly drive the vehicle toolkit's own components, which are added here to the panels
 * or the canvas.
 */
#include "content/cars/cars.h"
#include "content/kit/widgets.h"
#include "content/scenes/proving_ground/parts.h"
#include "content/screens/customizer_panel.h"
#include "content/screens/driving/parts.h"
#include "content/screens/telemetry_panel.h"
#include "vehicle/scene_manager.h"
#include "vehicle/settings.h"
#include "vehicle_control/customization/customizer_example.h"
#include "vehicle_control/hud/facade_panel.h"
#include "vehicle_control/hud/selectors.h"
#include "vehicle_control/hud/ui_manager.h"
#include "vehicle_control/samples/demo.h"

namespace driftline::proving_ground {
namespace {

using Command = VKTA_UI_DashboardButton::ButtonType;

constexpr Vec2 aidButtonSize{116.0f, 46.0f};

void AddMenuButton(SceneObject& row, std::string_view name, std::string_view text, Icon icon,
                   Handler<> onClick) {
    // The object's name differs from what the button shows: "Places" reads "Go to", and
    // "Customizer" reads "Tune".
    Sized(Named(CompactButton(row, text, std::move(onClick), {ButtonStyle::Glass, icon}), name),
          {0, controlHeight});
}

void AddSpawnMenu(SceneObject& panel) {
    auto& demo = panel.Add<VKTA_Demo>();
    // Gives "Drive it" a car to spawn before the dropdown has been touched.
    demo.selectedVehicleIndex = 0;
    std::vector<std::string> names;
    std::ranges::transform(CarDesigns(), std::back_inserter(names), &CarDesign::displayName);

    Heading(panel, "Change vehicle");
    // The dropdown hands over an index and not a name, so the names must stay in the order of the
    // car designs.
    DropdownRow(panel, "Vehicle", names, Bind(demo, &VKTA_Demo::SelectVehicle));
    Named(TextButton(panel, "Drive it", Bind(demo, &VKTA_Demo::Spawn), {ButtonStyle::Primary}), "Spawn");
}

void AddHandlingMenu(SceneObject& panel) {
    std::vector<std::string> names;
    // Read from the settings in their own order, so that an entry's place in the list is also the
    // index of its preset.
    std::ranges::transform(VKTA_Settings::Instance().behaviorTypes, std::back_inserter(names),
                           &BehaviorType::behaviorName);
    Heading(panel, "Handling");
    Dropdown& presets = DropdownRow(panel, "Preset", names);
    auto& selector = presets.Object().Add<VKTA_UI_SetBehaviorType>();
    presets.onValueChanged.Subscribe(selector, &VKTA_UI_SetBehaviorType::SetBehaviorType);

    const std::pair<std::string_view, Command> aids[] = {
        {"ABS", Command::ABS},
        {"ESP", Command::ESP},
        {"TCS", Command::TCS},
        {"Steer aid", Command::SteeringHelper},
        {"Grip aid", Command::TractionHelper},
        {"Spin aid", Command::AngularDragHelper},
        {"Turn aid", Command::TurnHelper},
    };
    SceneObject& grid = Grid(panel, "Aids", 3, aidButtonSize);
    for (const auto& [name, command] : aids) {
        Button& button = CompactButton(grid, name);
        // A preset switches aids too, a moment after it is chosen.
        auto& aid = *AsDashboardButton(button, command).Get<VKTA_UI_DashboardButton>();
        VKTA_SceneManager::OnBehaviorChanged.Subscribe(
            aid, [&aid] { aid.CallAfter(0.1f, [&aid] { aid.CheckImage(); }); });
    }
}

void AddFacadeMenu(SceneObject& panel) {
    auto& test = panel.Add<VKTA_UI_APITest>();
    test.spawnableVehicle = CarTemplate("Target");
    Heading(panel, "Spare car");
    Button& park = Named(TextButton(panel, "Drop one behind me"), "DropSpareCar");
    // Held as pointers, so that the handler below can copy the array and still reach the real
    // toggles once this function has returned.
    const std::array switches{
        &SwitchRow(panel, "Camera follows it", false, Bind(test, &VKTA_UI_APITest::Register)),
        &SwitchRow(panel, "Takes my input", false, Bind(test, &VKTA_UI_APITest::SetCanControl)),
        &SwitchRow(panel, "Engine runs", false, Bind(test, &VKTA_UI_APITest::SetEngine))};
    park.onClick.Subscribe(test, [&test, switches] {
        // Must come before the spawn, or the spare car would be registered as the player's.
        VKTA_SceneManager::Instance().registerLastVehicleAsPlayer = false;
        test.SpawnVKT();
        for (Toggle* toggle : switches) {
            // A new spare starts with all three switches off. Setting them with notice would call
            // Register, SetCanControl and SetEngine as if the player had pressed them.
            toggle->SetOnWithoutNotify(false);
        }
    });
}

// Its panel takes the place of the row of buttons, and the car is parked for as long as it is open.
void AddCustomizer(SceneObject& canvas, SceneObject& buttons, SceneObject& otherPanels, SceneObject& hud) {
    // On the canvas and not on the panel, which starts hidden, so that it is active to load a
    // car's settings when one spawns.
    auto& customizer = canvas.Add<VKTA_CustomizerExample>();
    customizer.autoLoadWhenVehicleSpawns = true;
    SceneObject& panel =
        Hidden(Panel(canvas, "CustomizerPanel", {Anchor::TopLeft, {screenMargin, screenMargin}, {420, 0}}));
    // The handlers below do not show or hide the panel themselves. They change the customization
    // mode, and the panel is reached through the UI manager.
    hud.Get<VKTA_UIManager>()->customizer = panel;
    Heading(panel, "Customize");
    FillCustomizerPanel(panel, customizer, CustomizerTabs::All);
    SceneObject& row = Row(panel, "CustomizerExits", {}, 8);
    Growing(TextButton(row, "Repair", Bind(customizer, &VKTA_CustomizerExample::RepairCar)));
    const auto setOpen = [&customizer, &buttons, &otherPanels, &panel](bool open) {
        // The row is about to go, and a panel left open would have no button to close it.
        for (SceneObject* other : otherPanels.Children()) {
            other->SetActive(false);
        }
        customizer.SetCustomizationMode(open);
        // Follows the panel's real state after the mode change, and not `open`. If the mode did
        // not change, the row stays and the player is not left without buttons. It must therefore
        // come after SetCustomizationMode.
        buttons.SetActive(!panel.IsActiveSelf());
    };
    Growing(TextButton(row, "Done", Bind(customizer, [setOpen] { setOpen(false); }), {ButtonStyle::Primary}));
    AddMenuButton(buttons, "Customizer", "Tune", Icon::Wrench,
                  Bind(customizer, [setOpen] { setOpen(true); }));
}

}  // namespace

void AddTestMenus(SceneObject& canvas, SceneObject& hud) {
    constexpr float panelWidth = 420.0f;
    // The panels of the page share this one spot, which works because no two of them are open at
    // once.
    const Spot belowButtons{
        Anchor::TopLeft, {screenMargin, screenMargin + controlHeight + widgetGap}, {panelWidth, 0}};
    SceneObject& buttons = Row(canvas, "TestMenuButtons", {Anchor::TopLeft, {screenMargin, screenMargin}});
    SceneObject& panels = Page(canvas, "TestMenus");
    const auto addMenu = [&](std::string name, std::string_view text, Icon icon, void (*fill)(SceneObject&)) {
        SceneObject& panel = Hidden(Panel(panels, name + "Panel", belowButtons));
        fill(panel);
        // Closes the others and flips its own panel. With Places open, a click on "Vehicle" hides
        // Places and shows Vehicles; a second click finds Vehicles active and hides it as well.
        AddMenuButton(buttons, name, text, icon, Bind(panel, [&panels, &panel] {
                          for (SceneObject* other : panels.Children()) {
                              other->SetActive(other == &panel && !panel.IsActiveSelf());
                          }
                      }));
    };
    // The order of these calls is the order of the buttons in the row, with "Tune" at the end.
    addMenu("Places", "Go to", Icon::Pin, AddPlacesMenu);
    addMenu("Vehicles", "Vehicle", Icon::Car, AddSpawnMenu);
    addMenu("Handling", "Handling", Icon::Sliders, AddHandlingMenu);
    addMenu("SpareCar", "Spare car", Icon::Cone, AddFacadeMenu);
    addMenu("Telemetry", "Figures", Icon::Gauge, FillTelemetryPanel);
    AddCustomizer(canvas, buttons, panels, hud);
}

}  // namespace driftline::proving_ground
