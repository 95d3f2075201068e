/*
 * Sets up the bike park: daylight, grounds, one bike, a canvas with its gauges and controls, and
 * two cameras that take turns. The bike is placed before the rest because the gauges, the touch
 * buttons and the chase camera refer to it. With touch controls the canvas gets buttons, and
 * otherwise a passing hint about the keys. A toggle swaps the chase camera for one that pans and
 * zooms.
 */
#include "content/bikes/bike_park_grounds.h"
#include "content/bikes/park_bike.h"
#include "content/kit/daylight.h"
#include "content/kit/widgets.h"
#include "content/scenes/scene_builders.h"
#include "content/screens/opening_hint.h"
#include "engine/platform/process.h"
#include "engine/render/camera.h"
#include "world/bike/bike_camera.h"
#include "world/bike/bike_controll.h"
#include "world/bike/bike_gauges.h"
#include "world/bike/inverted_axis.h"
#include "world/zoom/pan_and_zoom.h"
#include "world/zoom/pinch_scroll_detection.h"

namespace driftline {
namespace {

constexpr float thumbButton = 112.0f;
// In world axes, so the camera steps back along z whichever way the bike is facing.
constexpr Vec3 lookAroundOffset{0.0f, 7.0f, -11.0f};

SceneObject& AddChaseCamera(SceneObject& bike) {
    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.Add<Camera>();
    camera.Add<BikeCamera>().target = bike;
    // Two thumbs on the controls would read as a pinch.
    camera.Add<PinchScrollDetection>().SetEnabled(!Process().touchControls);
    return camera;
}

SceneObject& AddLookAroundCamera() {
    SceneObject& camera =
        SceneObject::Create("LookAroundCamera", {.rotation = Quat::Euler(24.0f, 0.0f, 0.0f)});
    camera.Add<Camera>();
    camera.Add<PanAndZoom>().mouseScrollSpeed = 1.1f;
    // Matches the toggle, which starts at false; the chase camera is the one that runs first.
    camera.SetActive(false);
    return camera;
}

void AddLookAroundSwitch(SceneObject& canvas, Ref<SceneObject> chase, Ref<SceneObject> lookAround) {
    const Ref<SceneObject> hint =
        Hidden(At(Readout(canvas, "LookAroundHint", "Drag to pan, pinch or scroll to zoom", 24.0f),
                  {Anchor::Bottom, {0.0f, 170.0f}}))
            .Object();
    // Runs on later presses, after this function has returned, so the references are captured by
    // value.
    const auto choose = [=](bool lookingAround) {
        // Taken from the chase camera at each press, so looking around starts near the bike again
        // and an earlier pan is not kept.
        lookAround->SetPosition(chase->Position() + lookAroundOffset);
        chase->SetActive(!lookingAround);
        lookAround->SetActive(lookingAround);
        hint->SetActive(lookingAround);
    };
    Toggle& choice = ChoiceButton(canvas, "Look around", false, Bind(canvas, choose));
    Named(At(choice, {Anchor::TopLeft, {screenMargin, screenMargin}}), "LookAround");
}

void AddGauges(SceneObject& canvas, BikeControll& bike) {
    // The pedals use the same corner on a touch screen, so the panel moves up by a button and a
    // margin.
    const float abovePedals = Process().touchControls ? thumbButton + screenMargin : 0.0f;
    SceneObject& panel = Panel(
        canvas, "Gauges", {Anchor::BottomRight, {screenMargin, screenMargin + abovePedals}, {236.0f, 0.0f}});
    auto& gauges = panel.Add<BikeGauges>();
    gauges.bike = bike;
    SceneObject& figures = Row(panel, "Figures");
    gauges.speed = Readout(figures, "BikeSpeed", "0", 56.0f);
    Caption(figures, "km/h");
    Spacer(figures);
    gauges.gear = Readout(figures, "BikeGear", "N", 44.0f, palette::accent);
    gauges.boost = FillBar(panel, "Boost", {Anchor::Centre, {}, {0.0f, 10.0f}}, palette::cyan);
}

/// While it is held, one of the bike's touch inputs has the value.
void AddHoldButton(SceneObject& row, std::string_view name, Icon icon, BikeControll& bike,
                   float BikeControll::*input, float value) {
    auto& pointer = RoundButton(row, name, icon, thumbButton).Object().Add<PointerDispatcher>();
    // Adding and taking away, instead of setting, lets two buttons share one input. With Left held
    // the steering is -1; with Right held too it is 0; letting go of Left leaves 1. Each press
    // must be matched by a release, or the value stays shifted.
    pointer.onPointerDown.Subscribe(bike, [&bike, input, value] { bike.*input += value; });
    pointer.onPointerUp.Subscribe(bike, [&bike, input, value] { bike.*input -= value; });
}

void AddTouchControls(SceneObject& canvas, BikeControll& bike) {
    bike.controlMode = BikeControll::ControlModee::touch;
    SceneObject& steering =
        Row(canvas, "SteeringButtons", {Anchor::BottomLeft, {screenMargin, screenMargin}});
    AddHoldButton(steering, "Left", Icon::ChevronLeft, bike, &BikeControll::steerAmount, -1.0f);
    AddHoldButton(steering, "Right", Icon::ChevronRight, bike, &BikeControll::steerAmount, 1.0f);
    SceneObject& pedals = Row(canvas, "Pedals", {Anchor::BottomRight, {screenMargin, screenMargin}});
    // Brake and throttle feed separate inputs, so holding both does not cancel them out as it does
    // for steering.
    AddHoldButton(pedals, "Brake", Icon::BrakePedal, bike, &BikeControll::accelBack, -1.0f);
    AddHoldButton(pedals, "Throttle", Icon::Throttle, bike, &BikeControll::accelFwd, 1.0f);
}

}  // namespace

void BuildBikeParkScene() {
    AddDaylight();
    AddBikeParkGrounds();
    SceneObject& bike = ParkBikeTemplate().Place();
    bike.Add<InvertedAxis>();

    SceneObject& canvas = ScreenCanvas("Canvas");
    AddGauges(canvas, *bike.Get<BikeControll>());
    if (Process().touchControls) {
        AddTouchControls(canvas, *bike.Get<BikeControll>());
    } else {
        OpeningHint(canvas, {{"W A S D", "Ride"}, {"Esc", "All keys"}}).DestroyAfter(openingHintSeconds);
    }
    // C++ does not fix which of the two cameras is created first, so neither may rely on the
    // other. The switch is what ties them together.
    AddLookAroundSwitch(canvas, AddChaseCamera(bike), AddLookAroundCamera());
    AddPauseMenu(canvas, {{"W S", "Throttle, brake and reverse"},
                          {"A D", "Steer"},
                          {"Space", "Rear brake"},
                          {"Wheel", "Zoom"},
                          {"Esc", "Pause"}});
}

}  // namespace driftline
