#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "vehicle/inputs.h"

namespace driftline {

class Camera;
class VKTA_CarController;
class VKTA_CinematicCamera;
class VKTA_FixedCamera;
class VKTA_HoodCamera;
class VKTA_WheelCamera;
struct PointerEventData;
struct RayHit;

/// The rig that follows the player's car. Its child "Pivot" carries the lens. In the hood, wheel, fixed and
/// cinematic modes it rides on a mount as that mount's child. Angles are degrees and speeds km/h.
class VKTA_Camera : public Component {
public:
    enum class CameraMode { TPS = 0, FPS = 1, WHEEL = 2, FIXED = 3, CINEMATIC = 4, TOP = 5 };

    class CameraTarget {
    public:
        Ref<VKTA_CarController> playerVehicle;

        /// Null for a car without that mount.
        VKTA_HoodCamera* HoodCamera();
        VKTA_WheelCamera* WheelCamera();

    private:
        Ref<VKTA_HoodCamera> _hoodCamera;
        Ref<VKTA_WheelCamera> _wheelCamera;
    };

    CameraTarget cameraTarget;
    bool isRendering = true;
    Ref<Camera> actualCamera;
    Ref<SceneObject> pivot;
    VKTA_Inputs inputs;

    CameraMode cameraMode = CameraMode::TPS;
    bool useHoodCameraMode = true;
    bool useWheelCameraMode = true;
    bool useFixedCameraMode = true;
    bool useCinematicCameraMode = true;
    bool useTopCameraMode = false;
    bool useAutoChangeCamera = false;
    bool lookBackNow = false;

    bool useOcclusion = true;
    LayerMask occlusionLayerMask = LayerMask::all;
    bool occluded = false;

    /// What the mode would like the lens to have. It reaches the lens only as the size of the top view,
    /// because the field of view belongs to the zoom controls.
    float targetFieldOfView = 60.0f;
    float TPSMinimumFOV = 30.0f;
    float TPSMaximumFOV = 40.0f;
    float hoodCameraFOV = 60.0f;
    float wheelCameraFOV = 60.0f;

    // The chase view.
    bool TPSLockX = true;        ///< Follow the car's pitch.
    bool TPSLockY = true;        ///< Its heading.
    bool TPSLockZ = false;       ///< Its roll.
    bool TPSFreeFall = true;     ///< Hardly turn with a car that is in the air.
    bool TPSDynamic = false;     ///< Come closer and lower with speed.
    bool TPSAutoFocus = true;    ///< Fit distance and height to each new car.
    bool TPSAutoReverse = true;  ///< Look from the front while reversing.
    float TPSDistance = 6.5f;
    float TPSHeight = 1.5f;
    float TPSRotationDamping = 0.7f;  ///< The smoothing time is 1 less this, in seconds.
    float TPSTiltMaximum = 15.0f;
    float TPSTiltMultiplier = 1.5f;
    float TPSYaw = 0.0f;  ///< Despite its name, a roll about the view's axis.
    float TPSPitch = 7.5f;
    Vec3 TPSOffset{0.0f, 0.0f, 0.2f};  ///< In the car's frame.
    Vec3 TPSStartRotation;             ///< The orbit to begin with; the first reset uses it up.

    // The top view.
    bool useOrthoForTopCamera = false;
    Vec3 topCameraAngle{45.0f, 45.0f, 0.0f};
    float topCameraDistance = 100.0f;
    float maximumZDistanceOffset = 10.0f;  ///< Metres that it looks ahead at full speed.
    float minimumOrtSize = 10.0f;
    float maximumOrtSize = 20.0f;

    // Orbiting, in the chase and the hood view.
    bool useOrbitInTPSCameraMode = true;
    bool useOrbitInHoodCameraMode = true;
    float orbitX = 0.0f;
    float orbitY = 0.0f;
    float minOrbitY = -15.0f;
    float maxOrbitY = 70.0f;
    float orbitXSpeed = 100.0f;
    float orbitYSpeed = 100.0f;
    float orbitSmooth = 40.0f;
    bool orbitReset = true;
    float orbitResetSpeed = 500.0f;  ///< From this speed on, an orbit that is left alone snaps back.

    // The zoom is kept in range, and moves nothing.
    float zoomScrollMultiplier = 5.0f;
    float zoomScroll = 0.0f;
    float minimumScroll = 5.0f;
    float maximumScroll = 10.0f;

    /// Both are created when the scene has none.
    static VKTA_FixedCamera& FixedCamera();
    static VKTA_CinematicCamera& CinematicCamera();

    void SetTarget(VKTA_CarController& player);
    void RemoveTarget();
    /// Goes on to the next mode that is in use and has its mount.
    void ChangeCamera();
    /// Does not ask whether the mode has its mount.
    void ChangeCamera(CameraMode mode) { cameraMode = mode; }
    void ToggleCamera(bool state) { isRendering = state; }
    void ResetCamera();

    /// Each gives a routine to start on this camera. It eases the chase view to the size of the target car,
    /// or of the given objects end to end.
    Routine AutoFocus();
    Routine AutoFocus(const SceneObject& transformBounds);
    Routine AutoFocus(const SceneObject& transformBounds1, const SceneObject& transformBounds2);
    Routine AutoFocus(const SceneObject& transformBounds1, const SceneObject& transformBounds2,
                      const SceneObject& transformBounds3);

    void OnDrag(const PointerEventData& pointerData);
    void OnDrag(float x, float y);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void AfterFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    VKTA_CarController& Car() const { return *cameraTarget.playerVehicle; }
    bool HasActiveTarget() const;
    void SetUpPivot();
    void AdaptToMotorbike();
    bool IsAvailable(CameraMode mode);
    void ChangeAutomatically();
    void TakeUpMode();
    void RideOn(SceneObject& mount, float fieldOfView);

    void PlaceForMode();
    void PlaceOnHood();
    void PlaceAtRoadside();
    void PlaceCinematic();
    void PlaceAbove();
    void LeaveIfOccluded();
    std::optional<RayHit> FindObstacle() const;

    void ReadOrbitInput();
    void SnapOrbitBackIfIdle();
    void PlaceBehind();
    Vec3 FollowAngles();
    float FollowSmoothTime() const;
    void SettlePivot();
    void LeanAndLookDown();
    Routine FocusOn(float size);

    Ref<SceneObject> motorFindObject;
    Ref<SceneObject> DestroyButton;  ///< The motorbike's own throttle button.
    CameraMode lastCameraMode = CameraMode::TPS;
    int cameraSwitchCount = 0;
    float autoChangeCameraTimer = 0.0f;

    Vec3 targetPosition;
    float topCameraDistanceOffset = 0.0f;

    int direction = 1;
    int lastDirection = 1;
    Quat TPSLastRotation;  ///< Where the chase view follows to, before it looks down and leans.
    float TPSTiltAngle = 0.0f;
    float TPSDynamicInput = 0.0f;
    float xVelocity = 0.0f;
    float yVelocity = 0.0f;
    float zVelocity = 0.0f;
    Vec3 collisionDirection;
    Vec3 collisionPos;
    Quat collisionRot;

    float orbitX_Smoothed = 0.0f;
    float orbitY_Smoothed = 0.0f;
    float orbitResetTimer = 0.0f;
    float oldOrbitX = 0.0f;
    float oldOrbitY = 0.0f;
};

}  // namespace driftline
