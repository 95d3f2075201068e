/*
 * Builds the on-screen driving controls: pedals, arrow buttons, a wheel and a stick above an area
 * for dragging. AddTouchControls makes a hidden page under the HUD manager's mobile root. The
 * helpers each build one kind of control and give back the component that the shared
 * VKTA_MobileInputs needs. The arrows, the wheel and the stick all lie in the bottom left corner
 * and overlap there, while the pedals keep to the bottom right.
 */
#include "content/kit/widgets.h"
#include "content/screens/driving/parts.h"
#include "vehicle_control/hud/drag.h"
#include "vehicle_control/hud/element_dont_rotate.h"
#include "vehicle_control/hud/ui_manager.h"
#include "vehicle_control/input/mobile/joystick.h"
#include "vehicle_control/input/mobile/mobile_inputs.h"
#include "vehicle_control/input/mobile/steering_wheel_controller.h"
#include "vehicle_control/input/mobile/ui_controller.h"

namespace driftline {
namespace {

constexpr float edge = 32.0f;
constexpr float wheelSize = 250.0f;
constexpr float stickSize = 220.0f;
constexpr Color glass = palette::ink.WithAlpha(0.45f);
constexpr Color rimLine = Color::white.WithAlpha(0.55f);

VKTA_UIController& AddPedal(SceneObject& page, std::string_view name, Icon icon, const Spot& spot,
                            Color iconColor = palette::text) {
    // The round button starts from the shorter side, and the spot then gives it its full size: the
    // throttle's 128 by 190 starts as 128.
    Button& button = At(RoundButton(page, name, icon, std::min(spot.size.x, spot.size.y)), spot);
    // RoundButton has to give its button a child called "Icon", because the result is used at
    // once.
    button.Object().FindChild("Icon")->Get<Image>()->color = iconColor;
    // A tall or wide pedal needs a fixed corner radius, since one meant for a circle no longer
    // suits it.
    if (spot.size.x != spot.size.y) {
        button.image->cornerRadius = 30.0f;
    }
    return button.Object().Add<VKTA_UIController>();
}

void AddPedals(SceneObject& page, VKTA_MobileInputs& inputs) {
    constexpr Anchor right = Anchor::BottomRight;
    // Offsets count inwards from the corner. The throttle covers 32 to 160 from the right and the
    // brake starts at 178, a gap of 18. The handbrake and nitro stand centred above the two, again
    // 18 apart, so a change to one size means new offsets for its neighbours.
    inputs.throttle = AddPedal(page, "TouchThrottle", Icon::Throttle, {right, {edge, edge}, {128, 190}});
    inputs.brake = AddPedal(page, "TouchBrake", Icon::BrakePedal, {right, {edge + 146, edge}, {140, 124}});
    inputs.ebrake =
        AddPedal(page, "TouchHandbrake", Icon::Handbrake, {right, {edge + 164, edge + 142}, {104, 104}});
    inputs.nos =
        AddPedal(page, "TouchNitro", Icon::Nitro, {right, {edge + 16, edge + 208}, {96, 96}}, palette::cyan);

    constexpr Anchor left = Anchor::BottomLeft;
    inputs.left = AddPedal(page, "TouchLeft", Icon::ChevronLeft, {left, {edge, edge}, {144, 144}});
    inputs.right = AddPedal(page, "TouchRight", Icon::ChevronRight, {left, {edge + 166, edge}, {144, 144}});
}

Image& AddDisc(SceneObject& parent, std::string_view name, float size, Color color) {
    // A corner radius of half the size turns the square plate into a circle.
    Image& disc = Plate(parent, name, {size, size}, color, size / 2.0f);
    disc.outlineWidth = 2.5f;
    disc.outlineColor = rimLine;
    return disc;
}

/// A disc under the left thumb. Its pivot is its centre, so that it can turn.
SceneObject& AddThumbDisc(SceneObject& page, std::string_view name, float size, Color color) {
    // With the pivot at the centre, the offset has to include the radius: the 250 wheel sits at 32
    // + 125 = 157 on both axes, which keeps its rim 32 from the screen's sides.
    Image& disc =
        At(AddDisc(page, name, size, color), {Anchor::BottomLeft, Vec2::one * (edge + size / 2.0f)});
    disc.Rectangle().pivot = {0.5f, 0.5f};
    // The wheel's disc is clear and its rim and spokes are separate plates, so the disc itself
    // must take touches in the gaps between them.
    disc.catchesPointer = true;
    return disc.Object();
}

VKTA_UI_SteeringWheelController& AddWheel(SceneObject& page) {
    constexpr float rimWidth = 28.0f;
    constexpr float hubSize = 78.0f;
    // This gives 86 - 28 + 4 = 62, and a middle at 39 + 31 - 2 = 68. A spoke thus runs from 37 to
    // 99 out from the centre, tucked 2 into the hub's radius of 39 and a little into the rim, so
    // that no seam shows.
    constexpr float spokeLength = (wheelSize - hubSize) / 2.0f - rimWidth + 4.0f;
    constexpr float spokeMiddle = hubSize / 2.0f + spokeLength / 2.0f - 2.0f;
    constexpr Color leather = palette::ink.WithAlpha(0.8f);

    SceneObject& wheel = AddThumbDisc(page, "TouchWheel", wheelSize, Color::clear);
    Stretched(Plate(wheel, "Rim", {}, leather, wheelSize), {2.0f, 2.0f}).bandWidth = rimWidth;
    for (const float side : {-1.0f, 1.0f}) {
        At(Plate(wheel, "Spoke", {spokeLength, 26.0f}, leather, 0.0f),
           {Anchor::Centre, {side * spokeMiddle, 0.0f}});
    }
    At(Plate(wheel, "Spoke", {26.0f, spokeLength}, leather, 0.0f), {Anchor::Centre, {0.0f, -spokeMiddle}});
    At(Plate(wheel, "TopMark", {14.0f, rimWidth}, palette::accent, 2.0f), {Anchor::Top, {0.0f, 2.0f}});
    SceneObject& hub = AddDisc(wheel, "Hub", hubSize, palette::panel).Object();
    IconImage(hub, "Icon", Icon::Car, 40.0f).Object().Add<VKTA_UI_Element_DontRotate>();

    wheel.Add<CanvasGroup>();
    wheel.Add<PointerDispatcher>();
    auto& controller = wheel.Add<VKTA_UI_SteeringWheelController>();
    // As far as a thumb reaches without letting go.
    controller.steeringWheelMaximumsteerAngle = 120.0f;
    controller.steeringWheelResetPosSpeed = 7.0f;
    return controller;
}

VKTA_UI_Joystick& AddStick(SceneObject& page) {
    SceneObject& base = AddThumbDisc(page, "TouchStick", stickSize, glass);
    At(IconImage(base, "Left", Icon::ChevronLeft, 30.0f, rimLine), {Anchor::Left, {12.0f, 0.0f}});
    At(IconImage(base, "Right", Icon::ChevronRight, 30.0f, rimLine), {Anchor::Right, {12.0f, 0.0f}});
    auto& stick = base.Add<VKTA_UI_Joystick>();
    stick.backgroundSprite = RectOf(base);
    // The knob comes after the chevrons and so lies over them when it moves. At rest in the middle
    // it leaves 64 on either side, clear of the chevrons, which end at 42.
    stick.handleSprite = AddDisc(base, "Knob", 92.0f, palette::accent).Rectangle();
    return stick;
}

}  // namespace

SceneObject& AddTouchControls(SceneObject& canvas, VKTA_UIManager& hud) {
    hud.mobileControllers = Page(canvas, "MobileControllers");
    // The inputs go on the parent and not on this hidden page, so hiding the page does not switch
    // them off as well.
    SceneObject& page = Hidden(Page(*hud.mobileControllers, "TouchControls"));
    // Made before the controls, so that they lie over it and a touch on a pedal is not taken for a
    // drag of the camera.
    TouchArea(page, "OrbitArea").Add<VKTA_UI_Drag>();

    auto& inputs = hud.mobileControllers->Add<VKTA_MobileInputs>();
    inputs.mobileCanvas = page;
    AddPedals(page, inputs);
    inputs.steeringWheel = AddWheel(page);
    inputs.joystick = AddStick(page);
    return page;
}

}  // namespace driftline
