/*
 * Describes the driving HUD as a template, places it in a scene, and adds the option rows for its
 * touch controls. BuildHud puts one VKTA_UIManager on the root, and the steps after it fill that
 * manager's fields or read what an earlier step filled. The option rows do not touch the HUD: they
 * write to the shared VKTA_Settings, or go through a selector component.
 */
#include "content/screens/driving_hud.h"

#include "content/kit/widgets.h"
#include "content/screens/driving/parts.h"
#include "engine/animation/animator.h"
#include "vehicle/settings.h"
#include "vehicle_control/hud/informer.h"
#include "vehicle_control/hud/selectors.h"
#include "vehicle_control/hud/slider_text_reader.h"
#include "vehicle_control/hud/ui_manager.h"

namespace driftline {
namespace {

using Command = VKTA_UI_DashboardButton::ButtonType;

constexpr int hudSortOrder = -1;
constexpr float buttonPitch = controlHeight + widgetGap;

/// Places count from the pause button in the corner.
void AddCornerButton(SceneObject& page, std::string_view name, Icon icon, Command command, Vec2 place) {
    // Place {2, 1} lies two pitches further left and one further down than the corner. {0, 0} is
    // left out below because the pause button has it.
    const Vec2 inset = Vec2::one * screenMargin + place * buttonPitch;
    AsDashboardButton(At(IconButton(page, name, icon), {Anchor::TopRight, inset}), command);
}

void AddCornerButtons(SceneObject& everyone, SceneObject& touchOnly) {
    // The camera button goes on the dashboard, and the rest on the touch page, so they come and go
    // with the pedals. In the second row, places 2, 1 and 0 put the hazard lights between the left
    // and the right indicator.
    AddCornerButton(everyone, "ChangeCamera", Icon::Camera, Command::ChangeCamera, {1, 0});
    AddCornerButton(touchOnly, "Headlights", Icon::Headlights, Command::Headlights, {2, 0});
    AddCornerButton(touchOnly, "StartEngine", Icon::Power, Command::StartEngine, {3, 0});
    AddCornerButton(touchOnly, "LeftIndicator", Icon::ArrowLeft, Command::LeftIndicator, {2, 1});
    AddCornerButton(touchOnly, "HazardLights", Icon::Hazard, Command::HazardLights, {1, 1});
    AddCornerButton(touchOnly, "RightIndicator", Icon::ArrowRight, Command::RightIndicator, {0, 1});
}

AnimatorControllerPtr PopIn() {
    const AnimationClipPtr clip =
        AnimationClip("Pop")
            .Scale("", {{0.0f, Vec3::one * 0.7f}, {0.1f, Vec3::one * 1.08f}, {0.2f, Vec3::one}})
            .Share();
    return std::make_shared<AnimatorController>(AnimatorController{.states = {{"Pop", clip}}});
}

SceneObject& AddInformer(SceneObject& canvas) {
    SceneObject& page = Page(canvas, "Informer");
    SceneObject& pill = Plate(page, "InformerLine", {}, palette::ink.WithAlpha(0.75f), 22.0f).Object();
    MakeLine(At(pill, {Anchor::Top, {0.0f, 190.0f}}), UiAxis::Horizontal, 0.0f, {26.0f, 10.0f});
    // The pill is made without a size and takes it from the text plus the padding, so a longer
    // message widens it.
    RectOf(pill).fitWidth = RectOf(pill).fitHeight = true;

    auto& informer = page.Add<VKTA_UI_Informer>();
    // The informer sits on the page, which stays active, and only the pill is hidden. On the pill,
    // it would be inactive along with it.
    informer.cGroup = Hidden(pill).Add<CanvasGroup>();
    informer.informerText = Named(BodyText(pill, ""), "InformerText");
    // The animator is on the text alone, so the words pop and the pill around them keeps its size.
    informer.informerText->Object().Add<Animator>().controller = PopIn();
    return page;
}

void BuildHud(SceneObject& root) {
    MakeScreenCanvas(root, hudSortOrder);
    auto& hud = root.Add<VKTA_UIManager>();
    SceneObject& touchPage = AddTouchControls(root, hud);
    AddInstruments(root, hud);
    // Reads hud.dashboard, so it has to come after AddInstruments.
    AddCornerButtons(*hud.dashboard, touchPage);
    hud.informer = AddInformer(root);
}

void AddTiltSlider(SceneObject& column) {
    Slider& slider =
        SliderRow(column, "Tilt", {1.0f, 5.0f, VKTA_Settings::Instance().gyroSensitivity},
                  Bind(column, [](float value) { VKTA_Settings::Instance().gyroSensitivity = value; }));
    Label& value =
        At(Named(BodyText(slider.Object(), "", palette::textMuted), "TiltValue"), {Anchor::Left, {-44, 0}});
    value.Object().Add<VKTA_UISliderTextReader>();
}

}  // namespace

Template DrivingHudTemplate() {
    return {"VKTA_Canvas", BuildHud};
}

SceneObject& AddDrivingHud() {
    // Places the template that the settings hold, not the one DrivingHudTemplate returns, so the
    // settings must have theirs before this call.
    return VKTA_Settings::Instance().VKTACanvas.Place();
}

void AddTouchOptions(SceneObject& column) {
    // The switch and the details both start from this one reading, so they agree before the first
    // click.
    const bool inUse = VKTA_Settings::Instance().mobileControllerEnabled;
    Toggle& onScreen = SwitchRow(column, "Touch controls", inUse);
    SceneObject& details = Column(column, "TouchDetails", {}, 6.0f);
    details.SetActive(inUse);
    // The details are the subscriber as well as what the handler captures, which ties the
    // subscription to the object it uses.
    onScreen.onValueChanged.Subscribe(details, [&details](bool on) {
        VKTA_Settings::Instance().mobileControllerEnabled = on;
        details.SetActive(on);
    });

    Dropdown& steering = DropdownRow(details, "Steering", SteeringChoiceNames());
    auto& selector = steering.Object().Add<VKTA_UI_SetMobileController>();
    // The dropdown hands over the position of the choice and not its name, so the names have to
    // keep the order of the enum.
    steering.onValueChanged.Subscribe(selector, &VKTA_UI_SetMobileController::SetMobileController);
    AddTiltSlider(details);
}

std::vector<std::string> SteeringChoiceNames() {
    return {"Buttons", "Tilting", "Wheel", "Stick"};
}

Button& AsDashboardButton(Button& button, Command type) {
    auto& command = button.Object().Add<VKTA_UI_DashboardButton>();
    command.buttonType = type;
    // The light is a separate object on the button, so the command can show a state without
    // changing the button's own picture.
    command.imageOn = AddLight(button).Object();
    return button;
}

}  // namespace driftline
