/*
 * Fills a panel with tabbed pages for tuning a car and connects their controls to the customizer.
 * Sliders call its member functions with themselves as the argument, while several are also stored
 * in its fields. Colours take effect at the press of a button, and the driving aids go through the
 * input manager. Pages are built hidden, and the first is opened once the tabs are complete.
 */
#include "content/screens/customizer_panel.h"

#include <fmt/core.h>

#include "content/cars/wheel_sets.h"
#include "content/kit/widgets.h"
#include "vehicle/facade.h"
#include "vehicle/scene_manager.h"
#include "vehicle_control/customization/color_picker_by_sliders.h"
#include "vehicle_control/customization/customizer_example.h"
#include "vehicle_control/input/input_manager.h"

namespace driftline {
namespace {

using Customizer = VKTA_CustomizerExample;
using SliderOperation = void (Customizer::*)(const Slider*) const;
using PickerOperation = void (Customizer::*)(const VKTA_ColorPickerBySliders*) const;

constexpr float tightGap = 2.0f;
constexpr Vec2 sliderSize{60.0f, 34.0f};
constexpr Vec2 lowButton{0.0f, 46.0f};

/// Lights a page's tab for as long as the page is open.
class TabLight : public Component {
public:
    // Must be set before the page is first shown, since both handlers use it without a check.
    Ref<SceneObject> lit;

private:
    void OnEnable() override { lit->SetActive(true); }
    void OnDisable() override { lit->SetActive(false); }
};

// Growing lets the sliders of a row share its width, so sliderSize is a starting size.
Slider& AddSlider(SceneObject& row, std::string_view name, SliderRange range) {
    return Growing(Sized(BareSlider(row, name, range), sliderSize));
}

// The operation receives the slider and not a number, so the slider's address is bound here and
// has to stay valid for as long as the handler does. The range is already in place at this point,
// so setting it up doesn't call the customizer.
Slider& Bound(Slider& slider, Customizer& customizer, SliderOperation operation) {
    slider.onValueChanged.Subscribe(Bind(customizer, operation, &slider));
    return slider;
}

/// The front one and the rear one.
using AxleSliders = std::pair<Ref<Slider>, Ref<Slider>>;

// A braced list is evaluated from left to right, so the front slider is created first and comes
// first in the row, as the caption says. With the figure "Camber" the objects are named CamberRow,
// FrontCamber and RearCamber.
AxleSliders AddAxleSliders(SceneObject& page, Customizer& customizer, std::string_view figure,
                           SliderRange range, SliderOperation front, SliderOperation rear) {
    Caption(page, fmt::format("{}: front, rear", figure));
    SceneObject& row = Row(page, fmt::format("{}Row", figure));
    return {Bound(AddSlider(row, fmt::format("Front{}", figure), range), customizer, front),
            Bound(AddSlider(row, fmt::format("Rear{}", figure), range), customizer, rear)};
}

// std::tie unpacks each pair straight into two of the customizer's fields. Front comes first on
// both sides; swapping one side would cross the axles without any error from the compiler.
void FillStancePage(SceneObject& page, Customizer& customizer) {
    const auto add = [&](std::string_view figure, SliderRange range, SliderOperation front,
                         SliderOperation rear) {
        return AddAxleSliders(page, customizer, figure, range, front, rear);
    };
    std::tie(customizer.frontCamber, customizer.rearCamber) =
        add("Camber", {-4, 14}, &Customizer::SetFrontCambersBySlider, &Customizer::SetRearCambersBySlider);
    std::tie(customizer.frontSuspensionDistances, customizer.rearSuspensionDistances) =
        add("Travel", {0.12f, 0.4f}, &Customizer::SetFrontSuspensionDistancesBySlider,
            &Customizer::SetRearSuspensionDistancesBySlider);
    std::tie(customizer.frontSuspensionSprings, customizer.rearSuspensionSprings) =
        add("Springs", {15000, 90000}, &Customizer::SetFrontSuspensionsSpringForceBySlider,
            &Customizer::SetRearSuspensionsSpringForceBySlider);
    std::tie(customizer.frontSuspensionDampers, customizer.rearSuspensionDampers) =
        add("Dampers", {1000, 6000}, &Customizer::SetFrontSuspensionsSpringDamperBySlider,
            &Customizer::SetRearSuspensionsSpringDamperBySlider);
}

// Moving a channel changes just the outline of the button, as a preview. The mixed colour reaches
// the customizer when the button is pressed, which passes it the picker. The channels start at 1,
// which together make white.
void AddColorPicker(SceneObject& page, Customizer& customizer, std::string_view name, PickerOperation apply) {
    Caption(page, fmt::format("{}: red, green, blue", name));
    SceneObject& row = Row(page, fmt::format("{}Row", name), {}, 6);
    auto& picker = row.Add<VKTA_ColorPickerBySliders>();
    const auto addChannel = [&](std::string_view channel, Color tint) -> Slider& {
        Slider& slider = AddSlider(row, fmt::format("{}{}", name, channel), {.value = 1.0f});
        slider.fill->Get<Image>()->color = tint;
        return slider;
    };
    picker.redSlider = addChannel("Red", palette::red);
    picker.greenSlider = addChannel("Green", palette::green);
    picker.blueSlider = addChannel("Blue", palette::blue);

    Button& button = Sized(
        TextButton(page, fmt::format("Tint the {}", name), Bind(customizer, apply, &picker)), lowButton);
    Named(button, fmt::format("Tint{}", name)).image->outlineWidth = 3.0f;
    // Runs after the three sliders have been stored in the picker, because it reads them from
    // there. The handlers keep references to the button and the picker, which sit on the same
    // page.
    for (Slider* channel : {picker.redSlider, picker.greenSlider, picker.blueSlider}) {
        channel->onValueChanged.Subscribe(
            button, [&button, &picker] { button.image->outlineColor = picker.Mixed(); });
    }
}

void FillColorsPage(SceneObject& page, Customizer& customizer) {
    AddColorPicker(page, customizer, "Smoke", &Customizer::SetSmokeColorByColorPicker);
    Sized(Area(page, "Gap"), {0, 12});
    AddColorPicker(page, customizer, "Lamps", &Customizer::SetHeadlightColorByColorPicker);
}

void FillWheelsPage(SceneObject& page, Customizer& customizer) {
    Caption(page, "Wheels");
    // Whole steps from 0 to the count less one, so the slider's value is an index into wheelSets.
    // Five sets would give 0 to 4.
    const SliderRange sets{.max = Count(wheelSets) - 1, .wholeNumbers = true};
    Bound(AddSlider(Row(page, "WheelSetRow"), "WheelSet", sets), customizer,
          &Customizer::ChangeWheelsBySlider);
    // The returned pair isn't kept, unlike on the stance page: these sliders work through their
    // handlers alone. Their 0.5 matches the one that the button below passes; change the two
    // together.
    AddAxleSliders(page, customizer, "Height", {0.25f, 0.8f, 0.5f},
                   &Customizer::SetFrontSuspensionTargetsBySlider,
                   &Customizer::SetRearSuspensionTargetsBySlider);
    Sized(TextButton(page, "Standard height",
                     Bind(customizer, &Customizer::SetAllSuspensionTargetsByButton, 0.5f)),
          lowButton);
}

void FillAidsPage(SceneObject& page, Customizer& customizer) {
    // The input manager is looked up when the switch is used, not while the page is being built.
    // Its functions take no on or off value, so the switch's new state isn't passed along.
    const auto addAid = [&](std::string_view name, void (VKTA_InputManager::*toggle)() const) -> Toggle& {
        return SwitchRow(page, name, false,
                         Bind(customizer, [toggle] { (VKTA_InputManager::Instance().*toggle)(); }));
    };
    customizer.ABS = addAid("Anti-lock brakes", &VKTA_InputManager::ABS);
    customizer.ESP = addAid("Stability control", &VKTA_InputManager::ESP);
    customizer.TCS = addAid("Traction control", &VKTA_InputManager::TCS);
    customizer.SH = addAid("Steering helper", &VKTA_InputManager::SteeringHelper);
    customizer.transmission =
        SwitchRow(page, "Automatic gears", true, Bind(customizer, [](bool automatic) {
                      // There may be no player's car at the moment of the switch, and then nothing
                      // is changed. Looking it up here also means that a car chosen later is the
                      // one that gets the setting.
                      if (VKTA_CarController* car = VKTA_SceneManager::PlayerVehicle()) {
                          VKTA::SetAutomaticGear(*car, automatic);
                      }
                  }));
}

}  // namespace

// Tabs, pages and actions are all children of the panel, created in that order. With
// StanceAndColours the wheels and aids pages are never built, so their menu fields and the aid
// switches are left untouched.
void FillCustomizerPanel(SceneObject& panel, Customizer& customizer, CustomizerTabs tabs) {
    SceneObject& tabRow = Row(panel, "Tabs", {}, 8);
    const auto addTab = [&](std::string_view name, void (*fill)(SceneObject&, Customizer&)) -> SceneObject& {
        SceneObject& page = Hidden(Column(panel, fmt::format("{}Page", name), {}, tightGap));
        fill(page, customizer);
        Button& tab = CompactButton(tabRow, name, Bind(customizer, &Customizer::OpenMenu, &page));
        Named(Growing(tab), fmt::format("{}Tab", name)).Get<Layout>()->padding.x = 4;
        // The page is still hidden, so the light's OnEnable waits until lit has been assigned. On
        // a page already showing it could run too early.
        page.Add<TabLight>().lit = AddLight(tab).Object();
        return page;
    };
    customizer.configurationMenu = addTab("Stance", FillStancePage);
    customizer.colorsMenu = addTab("Colours", FillColorsPage);
    if (tabs == CustomizerTabs::All) {
        customizer.wheelsMenu = addTab("Wheels", FillWheelsPage);
        customizer.steeringAssistancesMenu = addTab("Aids", FillAidsPage);
    }
    // Opens the first page directly, and enabling it lights its tab through TabLight.
    customizer.configurationMenu->SetActive(true);

    SceneObject& actions = Row(panel, "CustomizerActions", {}, 8);
    // The text is both the label and the start of the object's name: "Save" gives SaveTuning.
    const auto addAction = [&](std::string_view text, Handler<> action, ButtonStyle style) {
        Named(Growing(Sized(TextButton(actions, text, std::move(action), {style}), lowButton)),
              fmt::format("{}Tuning", text));
    };
    addAction("Reset", Bind(customizer, &Customizer::ResetStats), ButtonStyle::Plain);
    addAction("Save", Bind(customizer, &Customizer::SaveStats), ButtonStyle::Positive);
}

}  // namespace driftline
