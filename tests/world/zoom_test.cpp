/*
 * Drives three camera zoom components through simulated fingers, mouse, scroll wheel and slider,
 * then checks the camera or the events heard. Each test adds one component to the fixture's camera
 * object and feeds input in order, so later expectations build on the state left by earlier steps.
 */
#include "content/kit/widgets.h"
#include "engine/render/camera.h"
#include "support/ui_test.h"
#include "world/zoom/pan_and_zoom.h"
#include "world/zoom/pinch_scroll_detection.h"
#include "world/zoom/slider_zoom.h"

namespace driftline {
namespace {

class Zoom : public UiTest {
protected:
    // Every finger shares y = 300, so the distance between two is just their difference in x. A
    // repeated call with the same id moves that finger.
    void Finger(long finger, float x, bool down = true) { Feed(FingerEvent{finger, {x, 300}, down}); }
    void Scroll(float notches) { Feed(ScrollEvent{{0, notches}}); }

    // Must stay above camera, since members initialise in declaration order and camera is added to
    // this object.
    SceneObject& rig = SceneObject::Create("Camera");
    Camera& camera = rig.Add<Camera>();
};

TEST_F(Zoom, PinchAndScrollStayWithinTwentyAndSixtyDegrees) {
    auto& zoom = rig.Add<PinchScrollDetection>();
    zoom.speed = 0.1f;
    Scroll(1);
    EXPECT_EQ(camera.fieldOfView, 60);
    // Two notches take 24 degrees off, 60 to 36.
    Scroll(-2);
    EXPECT_NEAR(camera.fieldOfView, 36, 0.01f);

    Finger(0, 100);
    Finger(1, 200);
    // The gap grows from 100 to 200 pixels: 100 * 0.1 = 10 degrees off 36.
    Finger(1, 300);
    EXPECT_NEAR(camera.fieldOfView, 26, 0.01f);
    Finger(1, 1200);
    EXPECT_EQ(camera.fieldOfView, 20);

    Finger(1, 1200, false);
    RunFrames();
    // The gap is now 50. Measured against the old 1100 it would widen the view by 105 degrees and
    // hit the 60 limit.
    Finger(1, 150);
    EXPECT_EQ(camera.fieldOfView, 20) << "a new pinch starts without a jump";
    Finger(1, 100);
    EXPECT_EQ(camera.fieldOfView, 20) << "fingers on one spot change nothing";
}

TEST_F(Zoom, TheViewFollowsASliderOnlyWhenItNotifies) {
    auto& zoom = rig.Add<SliderZoom>();
    zoom.sl = BareSlider(ScreenCanvas("Canvas"), "Zoom", {.min = 30, .max = 70, .value = 40},
                         Bind(zoom, &SliderZoom::Sliderse));
    // The camera keeps the starting 40 because the callback is not run.
    zoom.sl->SetValueWithoutNotify(50);
    RunFrames(2);
    EXPECT_EQ(camera.fieldOfView, 40);
    zoom.sl->SetValue(90);
    RunFrames();
    EXPECT_EQ(camera.fieldOfView, 70);
}

TEST_F(Zoom, TapsAndSwipesAreToldApartByFingerAndByMouse) {
    auto& gestures = rig.Add<PanAndZoom>();
    std::string heard;
    gestures.onStartTouch.Subscribe(*this, [&] { heard += "start "; });
    gestures.onSwipe.Subscribe(*this, [&] { heard += "swipe "; });
    gestures.onTap.Subscribe(*this, [&] { heard += "tap "; });
    gestures.onEndTouch.Subscribe(*this, [&] { heard += "end"; });
    // A tap depends on both time and travel: 0.5 seconds is too long, and 41 pixels too far. At 40
    // pixels a quick touch counts as swipe and tap.
    const struct {
        float seconds, pixels;
        const char* heard;
    } cases[] = {{0.1f, 0, "start tap end"},
                 {0.5f, 0, "start end"},
                 {0.1f, 40, "start swipe tap end"},
                 {0.1f, 41, "start swipe end"}};
    for (const auto& c : cases) {
        Finger(0, 100);
        RunSeconds(c.seconds);
        Finger(0, 100 + c.pixels);
        Finger(0, 100 + c.pixels, false);
        // Exchange empties the string, so the mouse pass starts afresh.
        EXPECT_EQ(std::exchange(heard, ""), c.heard);

        MoveMouse({100, 300});
        SetMouseDown(true);
        RunSeconds(c.seconds);
        MoveMouse({100 + c.pixels, 300});
        SetMouseDown(false);
        EXPECT_EQ(std::exchange(heard, ""), c.heard);
    }

    TextButton(ScreenCanvas("Canvas"), "Cover");
    // A press that lands on a button raises no gesture events.
    Click("Cover");
    EXPECT_EQ(heard, "");
}

TEST_F(Zoom, ASwipeSlidesTheCameraAgainstItUnlessItWasCancelled) {
    auto& gestures = rig.Add<PanAndZoom>();
    Finger(0, 100);
    gestures.CancelCamera();
    Finger(0, 200);
    Finger(0, 200, false);
    EXPECT_EQ(rig.Position(), Vec3::zero);

    DragMouse({100, 100}, {460, 460});
    // About 5.77, half the height a 60 degree view covers at distance 10.
    const float metres = 10.0f * std::tan(30.0f * degreesToRadians);
    EXPECT_TRUE(IsNear(rig.Position(), {-metres, 0, -metres}, 0.01f));
}

TEST_F(Zoom, AnOrthographicPinchHoldsItsCentreAndStaysInBounds) {
    auto& gestures = rig.Add<PanAndZoom>();
    camera.orthographic = true;
    camera.orthographicSize = 20.0f;
    // Taken before the pinch, at the midpoint of the fingers' later positions, 100 and 300.
    const Vec3 held = camera.ScreenToWorld({200, 300, 1});
    Finger(0, 100);
    Finger(1, 200);
    Finger(1, 300);
    // Size scales by old gap over new: 20 * 100 / 200 = 10.
    EXPECT_NEAR(camera.orthographicSize, 10, 0.01f);
    EXPECT_TRUE(IsNear(camera.ScreenToWorld({200, 300, 1}), held));
    Finger(1, 100);
    EXPECT_NEAR(camera.orthographicSize, 10, 0.01f) << "a new distance of 0 changes nothing";

    gestures.useBounds = true;
    camera.orthographicSize = 1000.0f;
    rig.SetPosition({500, -500, -3});
    RunFrames();
    // Depth 3 from z = -3 reaches the plane z = 0. The oversized view has shrunk to 300 units
    // wide, flush with both sides.
    EXPECT_TRUE(IsNear(camera.ScreenToWorld({0, 0, 3}), {-150, -150, 0}, 0.05f));
    EXPECT_NEAR(camera.ScreenToWorld({1280, 0, 3}).x, 150, 0.05f);
}

}  // namespace
}  // namespace driftline
