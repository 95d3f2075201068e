/*
 * Builds the options panel and ties its controls to a ZK_OptionsManager that sits on the panel's
 * root. The builders store controls in the manager's fields as they make them; sliders and
 * switches report through Bound, and rows of choices through AddChoice, which keeps one toggle
 * lit. The touch switch bypasses the manager: it writes the vehicle settings and shows or hides
 * the steering row. The returned parts let a scene add its own controls, and Back does nothing
 * until the caller subscribes to onBack.
 */
#include "content/screens/options_panel.h"

#include "career/options_manager.h"
#include "career/saved_progress.h"
#include "career/ui/slider_text_reader.h"
#include "content/kit/widgets.h"
#include "content/screens/driving_hud.h"
#include "vehicle/settings.h"

namespace driftline {
namespace {

constexpr int optionsOrder = 60;
constexpr float sideWidth = 430.0f;
constexpr SliderRange drawDistanceRange{.min = 100, .max = 600, .wholeNumbers = true};

using Options = ZK_OptionsManager;
using MobileController = VKTA_Settings::MobileController;

/// Hands the control itself to the operation whenever the player changes it.
template <class Control>
Control& Bound(Control& control, Options& options, void (Options::*operation)(const Control&)) {
    // The operation is copied because it is a parameter that is gone once Bound returns. The
    // control and the options are references to objects that live on, so capturing them by
    // reference is enough.
    control.onValueChanged.Subscribe(control, [&, operation] { (options.*operation)(control); });
    return control;
}

/// One of a row of choices, of which exactly one is lit. The operation goes by the name.
Toggle& AddChoice(SceneObject& row, std::string_view name, std::string_view text, Options& options,
                  void (Options::*choose)(Toggle&)) {
    Toggle& choice = Named(Growing(ChoiceButton(row, text)), name);
    Sized(choice, {120, 0});
    // Without this, a click on the lit choice would switch it off and leave the row with none lit.
    // The click handler below sets all the states itself.
    choice.flipsOnClick = false;
    choice.onClick.Subscribe(choice, [&, choose] {
        // The row is searched at the click, so choices that were added after this one are switched
        // off as well.
        for (Toggle* other : row.GetAllInChildren<Toggle>()) {
            other->SetOn(false);
        }
        (options.*choose)(choice);
        // Comes last, so the clicked choice ends up lit whatever the operation did to the toggles.
        choice.SetOn(true);
    });
    return choice;
}

void AddPictureOptions(SceneObject& side, Options& options) {
    Caption(side, "Picture");
    SceneObject& levels = Row(side, "QualityLevels");
    options.low = AddChoice(levels, "Low", "Low", options, &Options::SetQuality);
    options.med = AddChoice(levels, "Medium", "Medium", options, &Options::SetQuality);
    options.high = AddChoice(levels, "High", "High", options, &Options::SetQuality);
    options.shadows = Bound(SwitchRow(side, "Shadows"), options, &Options::SetShadows);
    options.antiAliasing =
        Bound(Named(SwitchRow(side, "Anti-aliasing"), "AntiAliasing"), options, &Options::SetAntiAliasing);
    options.drawDistance = Bound(Named(SliderRow(side, "Draw distance", drawDistanceRange), "DrawDistance"),
                                 options, &Options::SetDrawDistance);
}

Slider& AddVolume(SceneObject& side, std::string_view name, std::string_view text) {
    Slider& slider = Named(SliderRow(side, text, {}), name);
    // The slider sits inside its row, so the figure is added to the slider's parent to stand
    // beside it. Its text starts empty, and the reader below is given both the slider and the
    // label.
    Label& figure = Sized(BodyText(*slider.Object().Parent(), "", palette::textMuted), {34, 0});
    auto& reader = figure.Object().Add<ZK_UISliderTextReader>();
    reader.slider = slider;
    reader.text = figure;
    return slider;
}

void AddSoundOptions(SceneObject& side, Options& options) {
    Caption(side, "Sound and more");
    options.masterVolume =
        Bound(AddVolume(side, "MasterVolume", "Volume"), options, &Options::SetMasterVolume);
    options.musicVolume = Bound(AddVolume(side, "MusicVolume", "Music"), options, &Options::SetMusicVolume);
}

// The choices must be added in the order of the numbers that saved::ControllerType returns,
// because that number is used below as a child index. With four choices it has to lie between 0
// and 3.
SceneObject& AddSteeringChoices(SceneObject& body, Options& options) {
    SceneObject& row = Row(body, "ControllerTypes");
    const std::vector<std::string> texts = SteeringChoiceNames();
    const auto add = [&](std::string_view name, MobileController type) -> Toggle& {
        // The text is picked by the type's own number, not by the position in the row, so each
        // label fits the type it stands for.
        return AddChoice(row, name, texts[static_cast<int>(type)], options, &Options::SetControllerType);
    };
    options.touch = add("Touchscreen", MobileController::TouchScreen);
    options.steerinwheel = add("Accelerometer", MobileController::Gyro);
    add("SteeringWheel", MobileController::SteeringWheel);
    options.joystick = add("Joystick", MobileController::Joystick);
    // The options manager lights no toggle for the wheel, and none at all while touch controls are off.
    row.Child(saved::ControllerType())->Get<Toggle>()->SetOn(true);
    return row;
}

/// A touch screen starts with them on, which would leave a laptop that has one without its keys.
void AddTouchSwitch(SceneObject& side, SceneObject& steering) {
    const auto use = [&steering](bool on) {
        VKTA_Settings::Instance().mobileControllerEnabled = on;
        steering.SetActive(on);
    };
    // Read once for both the row and the switch, so that the two agree from the start.
    const bool inUse = VKTA_Settings::Instance().mobileControllerEnabled;
    steering.SetActive(inUse);
    Named(SwitchRow(side, "Touch controls", inUse, Bind(steering, use)), "TouchControls");
}

}  // namespace

OptionsParts AddOptionsPanel(SceneObject& canvas) {
    const auto [root, body] = Dialog(canvas, "OptionsPanel", "Options", 0);
    Hidden(root).Add<Canvas>().sortOrder = optionsOrder;
    auto& options = root.Add<Options>();

    SceneObject& sides = Row(body, "Sides", {}, 44);
    // The columns can differ in height, and this lines them up at the top.
    sides.Get<Layout>()->alignment = Anchor::TopLeft;
    AddPictureOptions(Column(sides, "PictureOptions", {Anchor::Top, {}, {sideWidth, 0}}, 8), options);
    SceneObject& right = Column(sides, "SoundOptions", {Anchor::Top, {}, {sideWidth, 0}}, 8);
    AddSoundOptions(right, options);
    // The steering row is made first, as an argument, and goes into the body below both columns,
    // while its switch goes into the right column. It has to come before the divider to stand
    // above it.
    AddTouchSwitch(right, AddSteeringChoices(body, options));

    Divider(body);
    SceneObject& footer = Row(body, "Footer");
    Button& back = BackButton(footer, {});
    Spacer(footer);
    // These are references into the scene, so they are valid only as long as the panel exists.
    return {root, right, footer, back.onClick};
}

}  // namespace driftline
