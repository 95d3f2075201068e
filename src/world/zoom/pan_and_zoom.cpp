/*
 * Turns a mouse or up to two fingers into taps, swipes and pinches, raises an event for each, and
 * pans or zooms the camera where that is allowed. Each frame follows either the mouse or the
 * touches, and both share one gesture state that BeginGesture opens and EndGesture closes.
 * AfterFrame then pulls an orthographic camera back inside the bounds, after the gestures have
 * moved it.
 */
#include "world/zoom/pan_and_zoom.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/queries.h"

namespace driftline {
namespace {

constexpr float panDepth = 10.0f;  ///< Metres in front of the camera at which things keep up with the finger.
constexpr float smallestSize = 0.1f;
constexpr float narrowestView = 0.1f;
constexpr float widestView = 179.9f;
constexpr float boundsSlack = 0.001f;

Vec3 WorldUnder(const Camera& camera, Vec2 point) {
    return camera.ScreenToWorld({point.x, point.y, 1.0f});
}

}  // namespace

void PanAndZoom::OnClick(Vec2 position) {
    if (!IsCoveredByInterface(position)) {
        onTap.Raise(position);
    }
}

void PanAndZoom::OnSwipe(Vec2 delta) {
    onSwipe.Raise(delta);
    if (const Camera* camera = ControlledCamera()) {
        const Vec2 centre = Screen().size.ToVec2() / 2.0f;
        // Points are taken at depth 1, where a perspective view spans a tenth of what it spans at
        // panDepth, hence the factor. The minus moves the camera against the finger, so that the
        // scene goes along with it.
        const Vec3 shift = (WorldUnder(*camera, centre + delta) - WorldUnder(*camera, centre)) * -panDepth;
        SceneObject& rig = camera->Object();
        rig.Move(Quat::Yaw(rig.EulerAngles().y) * Vec3{shift.x, 0.0f, shift.y});
    }
}

void PanAndZoom::OnPinch(Vec2 center, float oldDistance, float newDistance, Vec2 /*touchDelta*/) {
    onPinch.Raise(oldDistance, newDistance);
    Camera* camera = ControlledCamera();
    // The event has been raised by now, so listeners hear of a pinch even when no camera may move.
    // A new distance of zero would divide by zero below.
    if (camera == nullptr || newDistance == 0.0f) {
        return;
    }
    // Fingers that spread from 100 to 200 pixels give 0.5, so a view of 60 degrees narrows to 30.
    const float factor = oldDistance / newDistance;
    if (!camera->orthographic) {
        camera->fieldOfView = Clamp(camera->fieldOfView * factor, narrowestView, widestView);
        return;
    }
    // Taken before the size changes. Moving by the difference afterwards keeps the same world
    // point under the fingers.
    const Vec3 held = WorldUnder(*camera, center);
    camera->orthographicSize = std::max(camera->orthographicSize * factor, smallestSize);
    camera->Object().Move(held - WorldUnder(*camera, center));
}

void PanAndZoom::OnFirstFrame() {
    canUseMouse = Input().mousePresent;
}

// A screen can have both a mouse and fingers, and then the fingers count while they are on it.
void PanAndZoom::OnFrame() {
    if (useMouse && canUseMouse && Input().Touches().empty()) {
        FollowMouse();
    } else {
        FollowTouches();
    }
}

void PanAndZoom::AfterFrame() {
    if (!controlCamera || !useBounds || !cam || !cam->orthographic) {
        return;
    }
    const float tallest = (boundMaxY - boundMinY) / 2.0f;
    // The orthographic size is half the height of the view, so a width has to be divided by the
    // aspect. Bounds 300 wide on a 2:1 screen allow 150 / 2 = 75, and the tighter of the two
    // limits wins.
    const float widest = (boundMaxX - boundMinX) / 2.0f / Screen().size.Aspect();
    cam->orthographicSize = std::min({cam->orthographicSize, tallest - boundsSlack, widest - boundsSlack});

    // Half of the view in world units. With bounds from -150 to 150 and a margin of 40, the camera
    // stays between -110 and 110. The size must be limited first, or the lower end could pass the
    // upper.
    const Vec3 margin = WorldUnder(*cam, Screen().size.ToVec2() / 2.0f) - WorldUnder(*cam, Vec2::zero);
    const Vec3 position = cam->Object().Position();
    cam->Object().SetPosition({Clamp(position.x, boundMinX + margin.x, boundMaxX - margin.x),
                               Clamp(position.y, boundMinY + margin.y, boundMaxY - margin.y), position.z});
}

void PanAndZoom::FollowMouse() {
    const MouseState& mouse = Input().Mouse();
    if (mouse.WasPressed(MouseButton::Left)) {
        BeginGesture(mouse.position);
    }
    if (touching && mouse.IsHeld(MouseButton::Left)) {
        const Vec2 movement = mouse.position - std::exchange(touch0LastPosition, mouse.position);
        if (movement != Vec2::zero) {
            OnSwipe(movement);
        }
    } else if (touching && mouse.WasReleased(MouseButton::Left)) {
        Release(mouse.position);
    } else if (touching) {
        // The button is neither held nor released in this frame, so the gesture ends without
        // counting as a tap.
        EndGesture(touch0LastPosition);
    }
    if (mouse.scroll.y != 0.0f) {
        // A notch poses as a pinch from distance 1: with a speed of 2, up gives the factor 0.5 and
        // down gives 2.
        OnPinch(mouse.position, 1.0f, mouse.scroll.y > 0.0f ? mouseScrollSpeed : 1.0f / mouseScrollSpeed, {});
    }
}

void PanAndZoom::FollowTouches() {
    const std::vector<Touch>& touches = Input().Touches();
    if (touches.size() == 1) {
        FollowFinger(touches.front());
    } else if (touches.size() == 2) {
        FollowPinch(touches.front(), touches.back());
    } else if (touching) {
        EndGesture(touch0LastPosition);
    } else {
        // With no gesture running, nothing else would lift a CancelCamera.
        cameraControlEnabled = true;
    }
}

void PanAndZoom::FollowFinger(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        BeginGesture(touch.position);
    } else if (touch.phase == TouchPhase::Moved) {
        touch0LastPosition = touch.position;
        if (touching && touch.delta != Vec2::zero) {
            OnSwipe(touch.delta);
        }
    } else if (touch.phase == TouchPhase::Ended) {
        Release(touch.position);
    }
}

void PanAndZoom::FollowPinch(const Touch& first, const Touch& second) {
    if (first.phase == TouchPhase::Ended || second.phase == TouchPhase::Ended) {
        return;
    }
    // Two fingers can land in the same frame, and then BeginGesture has not run.
    touching = true;
    // Taking off each finger's delta gives where it was before this movement.
    const float before = Distance(first.position - first.delta, second.position - second.delta);
    const float now = Distance(first.position, second.position);
    if (before != now) {
        OnPinch((first.position + second.position) / 2.0f, before, now, (first.delta + second.delta) / 2.0f);
    }
}

void PanAndZoom::BeginGesture(Vec2 position) {
    if (IsCoveredByInterface(position)) {
        return;
    }
    touch0StartPosition = position;
    touch0LastPosition = position;
    touch0StartTime = Time::Now();
    touching = true;
    onStartTouch.Raise(position);
}

void PanAndZoom::Release(Vec2 position) {
    const bool wasBrief = Time::Now() - touch0StartTime <= maxDurationForTap;
    // A press that began over the interface never set touching, so it cannot become a tap. The tap
    // is raised before the end of the touch.
    if (touching && wasBrief && Distance(position, touch0StartPosition) <= maxDistanceForTap) {
        OnClick(position);
    }
    EndGesture(position);
}

void PanAndZoom::EndGesture(Vec2 position) {
    onEndTouch.Raise(position);
    touching = false;
    cameraControlEnabled = true;
}

bool PanAndZoom::IsCoveredByInterface(Vec2 position) const {
    return !ignoreUI && InterfaceAt(position) != nullptr;
}

Camera* PanAndZoom::ControlledCamera() {
    if (!controlCamera || !cameraControlEnabled) {
        return nullptr;
    }
    if (!cam) {
        cam = Camera::Main();
    }
    return cam;
}

}  // namespace driftline
