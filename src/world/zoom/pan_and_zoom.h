#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace driftline {

class Camera;
struct Touch;

/// Tells taps, swipes and pinches apart, by finger or mouse, and may pan and zoom a camera with them.
/// Positions and distances are pixels.
class PanAndZoom : public Component {
public:
    Event<Vec2> onStartTouch;
    Event<Vec2> onEndTouch;
    Event<Vec2> onTap;
    Event<Vec2> onSwipe;          ///< With the movement.
    Event<float, float> onPinch;  ///< With the fingers' old and new distance.

    float maxDistanceForTap = 40.0f;
    float maxDurationForTap = 0.4f;
    Ref<SceneObject> moveit;
    bool useMouse = true;
    float mouseScrollSpeed = 2.0f;  ///< The zoom factor of one notch.
    bool controlCamera = true;
    Ref<Camera> cam;        ///< The main camera when it is empty.
    bool ignoreUI = false;  ///< Gestures begin over the interface too.

    /// Keeps what an orthographic camera sees within these world coordinates.
    bool useBounds = false;
    float boundMinX = -150.0f;
    float boundMaxX = 150.0f;
    float boundMinY = -150.0f;
    float boundMaxY = 150.0f;

    bool isTouching() const { return touching; }
    Vec2 touchPosition() const { return touch0LastPosition; }

    /// Leaves the camera alone until the current gesture ends.
    void CancelCamera() { cameraControlEnabled = false; }
    void OnClick(Vec2 position);
    void OnSwipe(Vec2 delta);
    void OnPinch(Vec2 center, float oldDistance, float newDistance, Vec2 touchDelta);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void AfterFrame() override;

    void FollowMouse();
    void FollowTouches();
    void FollowFinger(const Touch& touch);
    void FollowPinch(const Touch& first, const Touch& second);
    void BeginGesture(Vec2 position);
    void Release(Vec2 position);
    void EndGesture(Vec2 position);
    bool IsCoveredByInterface(Vec2 position) const;
    /// Null while gestures must not move it.
    Camera* ControlledCamera();

    Vec2 touch0StartPosition;
    Vec2 touch0LastPosition;
    float touch0StartTime = 0.0f;
    bool cameraControlEnabled = true;
    bool canUseMouse = false;
    bool touching = false;
};

}  // namespace driftline
