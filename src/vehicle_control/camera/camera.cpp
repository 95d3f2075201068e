/*
 * Switches one camera rig between six modes and places it each frame for the one in use.
 * ChangeCamera and LeaveIfOccluded only set the mode; AfterFrame notices the difference and calls
 * ResetCamera, which clears the old state and has TakeUpMode choose the rig's parent, and
 * PlaceForMode then positions it. The physics step looks for obstacles between car and rig and
 * leaves the result in a flag for the frame code. Placing needs an active car, which SetTarget
 * gives and RemoveTarget takes away.
 */
#include "vehicle_control/camera/camera.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "vehicle/car_controller.h"
#include "vehicle/events.h"
#include "vehicle_control/camera/cinematic_camera.h"
#include "vehicle_control/camera/exterior_cameras.h"
#include "vehicle_control/camera/fixed_camera.h"
#include "vehicle_control/input/input_manager.h"

namespace driftline {
namespace {

// Holds only while TOP is the last mode and the values run from 0 without gaps.
constexpr int modeCount = static_cast<int>(VKTA_Camera::CameraMode::TOP) + 1;
constexpr float autoChangeSeconds = 10.0f;
constexpr float fullDynamicKmh = 160.0f;
constexpr float fullTopViewKmh = 100.0f;
constexpr float fixedFieldOfView = 60.0f;
constexpr float cinematicFieldOfView = 30.0f;

constexpr std::string_view motorbikeName = "MotorBike (1)(Clone)";
constexpr float motorbikeDistance = 4.0f;
constexpr float motorbikeHeight = 1.4f;

}  // namespace

VKTA_HoodCamera* VKTA_Camera::CameraTarget::HoodCamera() {
    return MountOn(playerVehicle.Get(), _hoodCamera);
}

VKTA_WheelCamera* VKTA_Camera::CameraTarget::WheelCamera() {
    return MountOn(playerVehicle.Get(), _wheelCamera);
}

VKTA_FixedCamera& VKTA_Camera::FixedCamera() {
    return VKTA_FixedCamera::Instance();
}

VKTA_CinematicCamera& VKTA_Camera::CinematicCamera() {
    return VKTA_CinematicCamera::Instance();
}

void VKTA_Camera::SetTarget(VKTA_CarController& player) {
    // Replacing the whole target also drops the hood and wheel cameras that were found on the last
    // car.
    cameraTarget = {};
    cameraTarget.playerVehicle = player;
    if (TPSAutoFocus) {
        StartRoutine(AutoFocus());
    }
    // Needs the new car in place, because TakeUpMode looks up the mounts on it.
    ResetCamera();
    TPSLastRotation = player.Object().Rotation();
}

void VKTA_Camera::RemoveTarget() {
    Object().SetParent(nullptr);
    cameraTarget = {};
}

void VKTA_Camera::ChangeCamera() {
    // The loop ends because TPS is always available. LeaveIfOccluded does not touch the count, so
    // the next switch goes on from the mode that was left and not from TPS.
    do {
        cameraSwitchCount = (cameraSwitchCount + 1) % modeCount;
        cameraMode = static_cast<CameraMode>(cameraSwitchCount);
    } while (!IsAvailable(cameraMode));
}

void VKTA_Camera::ResetCamera() {
    // Existing and not Instance, so that a reset does not create a roadside camera just to stop
    // it.
    if (VKTA_FixedCamera* roadside = VKTA_FixedCamera::Existing()) {
        roadside->canTrackNow = false;
    }
    TPSTiltAngle = 0.0f;
    collisionPos = Vec3::zero;
    collisionRot = Quat::identity;
    pivot->SetLocalPose({});
    actualCamera->Object().SetLocalPose({});
    actualCamera->orthographic = false;

    zoomScroll = 0.0f;
    // The horizontal orbit is a turn about y and the vertical one a turn about x, hence the
    // crossed parts.
    orbitX = TPSStartRotation.y;
    orbitY = TPSStartRotation.x;
    // Used up here, so that a start rotation serves one reset only.
    TPSStartRotation = Vec3::zero;
    // An obstacle seen in the last mode could otherwise end the new one at once.
    occluded = false;
    TakeUpMode();
}

void VKTA_Camera::OnCreate() {
    DestroyButton = FindObject("GasButton");
    AdaptToMotorbike();
    // Inactive objects count too, since OnFrame switches the camera's object off while isRendering
    // is false. SetUpPivot needs the camera, so it comes later.
    actualCamera = GetInChildren<Camera>(Inactive::Include);
    if (!pivot) {
        SetUpPivot();
    }
}

void VKTA_Camera::OnEnable() {
    VKTA_Events::Event_OnVKTACameraSpawned(*this);
    VKTA_InputManager::OnChangedCamera.Subscribe(*this, [this] { ChangeCamera(); });
    VKTA_InputManager::OnLookBackCamera.Subscribe(*this, [this](bool state) { lookBackNow = state; });
}

void VKTA_Camera::OnFrame() {
    AdaptToMotorbike();
    // Set before the return below, so that it also follows isRendering when there is no car.
    actualCamera->Object().SetActive(isRendering);
    if (!isRendering || !cameraTarget.playerVehicle) {
        return;
    }
    ReadOrbitInput();
    if (TPSDynamic) {
        // 80 km/h gives 0.5, and from 160 km/h on it stays at 1.
        TPSDynamicInput = Clamp01(std::abs(Car().physicalSpeed) / fullDynamicKmh);
    }
}

void VKTA_Camera::AfterFrame() {
    // While time stands still the rig stays where it is, and a mode chosen meanwhile is taken up
    // when time runs again.
    if (!HasActiveTarget() || Time::Scale() <= 0.0f) {
        return;
    }
    // The reset comes first, so that no frame is drawn with the rig still where the last mode had it.
    if (cameraMode != lastCameraMode) {
        ResetCamera();
        lastCameraMode = cameraMode;
    }
    PlaceForMode();
    ChangeAutomatically();
}

void VKTA_Camera::OnPhysicsStep() {
    if (HasActiveTarget() && FindObstacle()) {
        // Raised here but not lowered when the view clears, so that a hit lasts until the frame
        // code can act on it.
        occluded = true;
    }
}

void VKTA_Camera::OnDisable() {
    VKTA_InputManager::OnChangedCamera.Unsubscribe(*this);
    VKTA_InputManager::OnLookBackCamera.Unsubscribe(*this);
}

bool VKTA_Camera::HasActiveTarget() const {
    return cameraTarget.playerVehicle && Car().Object().IsActive();
}

void VKTA_Camera::SetUpPivot() {
    SceneObject* existing = Object().FindChild("Pivot");
    pivot = existing != nullptr ? *existing : Object().AddChild("Pivot");
    pivot->SetLocalPose({});
    actualCamera->Object().SetParent(pivot);
}

void VKTA_Camera::AdaptToMotorbike() {
    motorFindObject = FindObject(motorbikeName);
    if (DestroyButton) {
        DestroyButton->SetActive(motorFindObject != nullptr);
    }
    if (motorFindObject) {
        // Set again in each frame while the motorbike is in the scene, so other values for these
        // two do not last.
        TPSDistance = motorbikeDistance;
        TPSHeight = motorbikeHeight;
    }
}

bool VKTA_Camera::IsAvailable(CameraMode mode) {
    switch (mode) {
        case CameraMode::TPS: return true;
        // The switch is tested first, so no mount is looked up for a mode that is off.
        case CameraMode::FPS: return useHoodCameraMode && cameraTarget.HoodCamera() != nullptr;
        case CameraMode::WHEEL: return useWheelCameraMode && cameraTarget.WheelCamera() != nullptr;
        case CameraMode::FIXED: return useFixedCameraMode;
        case CameraMode::CINEMATIC: return useCinematicCameraMode;
        case CameraMode::TOP: return useTopCameraMode;
    }
    return false;
}

void VKTA_Camera::ChangeAutomatically() {
    // Counts from the last automatic change; a change by hand does not restart it.
    autoChangeCameraTimer += Time::Delta();
    if (useAutoChangeCamera && autoChangeCameraTimer > autoChangeSeconds) {
        autoChangeCameraTimer = 0.0f;
        ChangeCamera();
    }
}

void VKTA_Camera::TakeUpMode() {
    switch (cameraMode) {
        case CameraMode::TPS:
            Object().SetParent(nullptr);
            targetFieldOfView = TPSMinimumFOV;
            break;
        case CameraMode::FPS:
            if (VKTA_HoodCamera* hood = cameraTarget.HoodCamera()) {
                RideOn(hood->Object(), hoodCameraFOV);
                hood->FixShake();
            }
            break;
        case CameraMode::WHEEL:
            if (const VKTA_WheelCamera* wheel = cameraTarget.WheelCamera()) {
                RideOn(wheel->Object(), wheelCameraFOV);
            }
            break;
        case CameraMode::FIXED:
            RideOn(FixedCamera().Object(), fixedFieldOfView);
            // ResetCamera has just turned this off, so the mode must turn it on again.
            FixedCamera().canTrackNow = true;
            break;
        case CameraMode::CINEMATIC: RideOn(CinematicCamera().Pivot(), cinematicFieldOfView); break;
        case CameraMode::TOP:
            Object().SetParent(nullptr);
            targetFieldOfView = minimumOrtSize;
            break;
    }
}

void VKTA_Camera::RideOn(SceneObject& mount, float fieldOfView) {
    Object().SetParent(&mount);
    Object().SetLocalPose({});
    targetFieldOfView = fieldOfView;
}

void VKTA_Camera::PlaceForMode() {
    switch (cameraMode) {
        case CameraMode::TPS: PlaceBehind(); break;
        case CameraMode::FPS: PlaceOnHood(); break;
        case CameraMode::WHEEL: LeaveIfOccluded(); break;
        case CameraMode::FIXED: PlaceAtRoadside(); break;
        case CameraMode::CINEMATIC: PlaceCinematic(); break;
        case CameraMode::TOP: PlaceAbove(); break;
    }
}

void VKTA_Camera::PlaceOnHood() {
    Quat look;
    if (useOrbitInHoodCameraMode) {
        SnapOrbitBackIfIdle();
        look = Quat::Euler(orbitY_Smoothed, orbitX_Smoothed, 0.0f);
    }
    // The car's rotation comes first, which makes the look relative to the car.
    Object().SetRotation(Car().Object().Rotation() * look);
}

void VKTA_Camera::PlaceAtRoadside() {
    FixedCamera().Object().SetParent(nullptr);
    if (useOcclusion && occluded) {
        FixedCamera().ChangePosition();
        // Cleared so that one sighting moves the camera once and not in every frame.
        occluded = false;
    }
}

void VKTA_Camera::PlaceCinematic() {
    CinematicCamera().Object().SetParent(nullptr);
    targetFieldOfView = CinematicCamera().targetFOV;
    LeaveIfOccluded();
}

void VKTA_Camera::PlaceAbove() {
    // At 50 km/h the pace is 0.5: the rig leads the car by half the maximum offset, and the view
    // size is halfway between its limits.
    const float pace = Clamp01(std::abs(Car().physicalSpeed) / fullTopViewKmh);
    topCameraDistanceOffset = maximumZDistanceOffset * pace;
    targetFieldOfView = Lerp(minimumOrtSize, maximumOrtSize, pace);
    actualCamera->orthographic = useOrthoForTopCamera;
    // The same figure serves as field of view and as orthographic size, whichever projection is in
    // use.
    actualCamera->orthographicSize = targetFieldOfView;

    targetPosition = Car().Object().Position() + Car().Object().Forward() * topCameraDistanceOffset;
    Object().SetWorldPose({targetPosition, Quat::Euler(topCameraAngle)});
    // The rig itself stands at the target point, and the pivot backs away from it along the tilted
    // line of sight.
    pivot->SetLocalPosition(Vec3::back * topCameraDistance);
}

void VKTA_Camera::LeaveIfOccluded() {
    if (useOcclusion && occluded) {
        // Takes effect in the next AfterFrame, which sees that the mode differs and resets the
        // rig.
        cameraMode = CameraMode::TPS;
    }
}

std::optional<RayHit> VKTA_Camera::FindObstacle() const {
    const SceneObject& car = Car().Object();
    const std::optional<RayHit> hit =
        Physics::Linecast(car.Position(), Object().Position(), occlusionLayerMask, Triggers::Skip);
    // The line starts at the car's own position, so a hit on a part of the car is not an obstacle.
    return hit && !hit->Object().IsWithin(car) ? hit : std::nullopt;
}

}  // namespace driftline
