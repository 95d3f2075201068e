/*
 * Builds the screen for a player on foot and ties it to the driving screens. AddGettingOut makes
 * the walking canvas and one GoOutCar object, hands that object the HUD and both cameras, then
 * adds the buttons that act on it. The walker does not exist while this code runs, so handlers
 * reach it through swap.Player when they fire. Walking buttons go on the walking canvas and car
 * buttons on the HUD, so each set is shown and hidden with its own screen.
 */
#include "content/people/walking_screens.h"

#include "content/cars/cars.h"
#include "content/people/walkers.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/showing.h"
#include "vehicle_control/camera/camera.h"
#include "world/on_foot/character_controll.h"
#include "world/on_foot/go_out_car.h"
#include "world/on_foot/touch_controls.h"
#include "world/reset_car.h"
#include "world/zoom/slider_zoom.h"

namespace driftline {
namespace {

constexpr int walkingOrder = -1;
constexpr float resetHeight = 1.4f;
// The slider starts at the walker's own field of view, 58, which must therefore stay between the
// two ends, 25 and 75.
constexpr SliderRange zoomRange{.min = 25.0f, .max = 75.0f, .value = walkerFieldOfView};
constexpr float stickSize = 190.0f;
constexpr float handleSize = 78.0f;
/// On the right edge, under the buttons in the corner and above the pedals.
constexpr Vec2 carButtonsInset{screenMargin, screenMargin + 2.0f * (controlHeight + widgetGap)};

JoyStick& AddStick(SceneObject& page) {
    Image& back = Plate(page, "Joystick", Vec2::one * stickSize, palette::ink.WithAlpha(0.4f), stickSize);
    back.outlineWidth = 2.5f;
    back.outlineColor = Color::white.WithAlpha(0.55f);
    back.catchesPointer = true;
    // The pivot is set to the middle below, so this offset is to the centre: half of 190 is 95,
    // which leaves 2 * screenMargin clear to the left and underneath.
    At(back, {Anchor::BottomLeft, Vec2::one * (2.0f * screenMargin + stickSize / 2.0f)});
    back.Rectangle().pivot = {0.5f, 0.5f};
    Plate(back.Object(), "Handle", Vec2::one * handleSize, palette::text.WithAlpha(0.9f), handleSize)
        .shadowSize = 10.0f;
    return back.Object().Add<JoyStick>();
}

void AddWalkingButtons(SceneObject& canvas, GoOutCar& swap, VKTA_Camera& view) {
    const auto run = [&swap] { swap.Player->Get<CharacterControll>()->Run(); };
    Button& runButton = RoundButton(canvas, "Run", Icon::Jump, 96.0f, Bind(swap, run));
    At(runButton, {Anchor::BottomRight, Vec2::one * (2.0f * screenMargin)});
    runButton.Object().Add<ShownWithTouchControls>();
    Button& enter =
        TextButton(canvas, "Get in", Bind(swap, &GoOutCar::SecondClick), {ButtonStyle::Primary, Icon::Door});
    // The mouse that looked around on foot, or that went to a button, has turned the view.
    enter.onClick.Subscribe(view, &VKTA_Camera::ResetCamera);
    At(Named(enter, "CarEnter_Button"), {Anchor::Bottom, {0.0f, 2.0f * screenMargin}, {240.0f, 72.0f}});
}

/// For the walker's camera, as the car's sets its field of view by its speed.
void AddZoomSlider(SceneObject& canvas, GoOutCar& swap) {
    // It can share its corner with the car buttons, because the HUD that holds those is hidden on
    // foot.
    SceneObject& row = Row(canvas, "ZoomRow", {Anchor::TopRight, carButtonsInset}, 8.0f);
    row.Get<Layout>()->padding = {14.0f, 2.0f};
    Stretched(Plate(row, "Back", {}, palette::ink.WithAlpha(0.6f)));
    Named(Caption(row, "Zoom"), "ZoomCaption").color = palette::text;
    // Plus stands at the low end because a narrower field of view brings things nearer: 25 is the
    // closest view, 75 the widest.
    IconImage(row, "ZoomIn", Icon::Plus, 18.0f);
    Slider& slider = Sized(BareSlider(row, "Zoom", zoomRange), {180.0f, 44.0f});
    IconImage(row, "ZoomOut", Icon::Minus, 18.0f);
    // The walker is spawned once the scene is awake, so it cannot be linked any earlier.
    slider.onValueChanged.Subscribe(swap, [&swap, &slider] {
        // This runs at each change of the slider, so GetOrAdd keeps the camera to one SliderZoom.
        auto& zoom = swap.Player->Get<CharacterControll>()->playerCamera->Object().GetOrAdd<SliderZoom>();
        zoom.sl = slider;
        zoom.Sliderse();
    });
}

void AddCarButtons(SceneObject& hud, GoOutCar& swap, VKTA_Camera& view) {
    auto& reset = swap.Object().Add<ResetCar>();
    for (const CarDesign& design : CarDesigns()) {
        // The suffix is part of the stored name: a design called Coupe is listed as Coupe(Clone).
        reset.vehicleNames.push_back(design.name + "(Clone)");
    }
    SceneObject& buttons = Row(hud, "CarButtons", {Anchor::TopRight, carButtonsInset});
    const auto add = [&buttons](std::string_view name, std::string_view text, Icon icon) -> Event<>& {
        return Named(CompactButton(buttons, text, {}, {ButtonStyle::Glass, icon}), name).onClick;
    };
    Event<>& resetCar = add("SpawnButton", "Reset", Icon::Restart);
    resetCar.Subscribe(reset, &ResetCar::ResetCarPOS);
    resetCar.Subscribe(view, &VKTA_Camera::ResetCamera);
    Event<>& getOut = add("GetOut", "Get out", Icon::Walk);
    getOut.Subscribe(swap, &GoOutCar::OneClick);
    getOut.Subscribe(swap, [] { ShowIfLinked(FindObject("OpeningHint"), false); });
}

}  // namespace

WalkingControls AddWalkingControls() {
    SceneObject& canvas = ScreenCanvas("WalkingControls", walkingOrder);
    // Made before the stick, so that the stick is the later child and lies over it.
    auto& lookArea = TouchArea(canvas, "Touchfield").Add<FixedTouchField>();
    return {canvas, AddStick(canvas), lookArea};
}

void AddGettingOut(const DrivingView& driving, const Pose& start) {
    // The start is on the ground, so one at height 0 gives a point at 1.4.
    SceneObject::Create("SpawnPoint_4", {start.position + Vec3::up * resetHeight});
    const WalkingControls controls = AddWalkingControls();
    controls.stick.Object().Add<StickKeys>();
    controls.stick.Object().Add<ShownWithTouchControls>();

    // The character waits high above the level for the one frame before it is hidden.
    SceneObject& object = SceneObject::Create("GoOutCar", {Vec3::up * 200.0f});
    object.Add<WalkerSpawner>().templatePath = walkerPath;
    auto& swap = object.Add<GoOutCar>();
    swap.MobileControll = driving.hud;
    swap.vkta_Camera = driving.camera;
    swap.vkta_Cinematic = driving.cinematicCamera;
    swap.PlayerControll = controls.root;
    // The camera object must already carry its VKTA_Camera, since the result is dereferenced at
    // once.
    VKTA_Camera& view = *driving.camera.Get<VKTA_Camera>();
    AddWalkingButtons(controls.root, swap, view);
    AddZoomSlider(controls.root, swap);
    AddCarButtons(driving.hud, swap, view);
}

}  // namespace driftline
