// The player camera's chase view, with its orbiting and its auto-focus.

#include "engine/physics/physics.h"
#include "engine/ui/pointer.h"
#include "vehicle/car_controller.h"
#include "vehicle/get_bounds.h"
#include "vehicle_control/camera/camera.h"
#include "vehicle_control/input/input_manager.h"

namespace driftline {
namespace {

constexpr float settlingSeconds = 1.0f;  // After a scene starts, the mouse may jump and the car may drop.
constexpr float orbitHoldSeconds = 2.0f;
constexpr float orbitSmoothTime = 0.025f;
constexpr float airborneSmoothTime = 11.0f;
constexpr float dragPixelsPerUnit = 100.0f;
constexpr float dragScale = 0.1f;

constexpr float widestViewKmh = 150.0f;
constexpr float fullTiltSpeed = 250.0f;  // Sideways m/s.
constexpr float wallClearance = 0.2f;
constexpr float dynamicDrop = 0.5f;
constexpr float dynamicPitch = -10.0f;
constexpr float joltFadeRate = 5.0f;  // Per second, as is the next.
constexpr float pivotFollowRate = 10.0f;

constexpr float focusSeconds = 3.0f;
constexpr float focusRate = 2.0f;
constexpr float distancePerSize = 2.8f;
constexpr float heightPerSize = 0.65f;

float SizeOf(const SceneObject& object) {
    return VKTA_GetBounds::MaxBoundsExtent(object);
}

}  // namespace

Routine VKTA_Camera::AutoFocus() {
    if (cameraTarget.playerVehicle) {
        co_await AutoFocus(Car().Object());
    }
}

// The size is measured at the call, and the routine keeps only that number. Sizes of several
// objects are added: 4 and 6 count as 10.
Routine VKTA_Camera::AutoFocus(const SceneObject& transformBounds) {
    return FocusOn(SizeOf(transformBounds));
}

Routine VKTA_Camera::AutoFocus(const SceneObject& transformBounds1, const SceneObject& transformBounds2) {
    return FocusOn(SizeOf(transformBounds1) + SizeOf(transformBounds2));
}

Routine VKTA_Camera::AutoFocus(const SceneObject& transformBounds1, const SceneObject& transformBounds2,
                               const SceneObject& transformBounds3) {
    return FocusOn(SizeOf(transformBounds1) + SizeOf(transformBounds2) + SizeOf(transformBounds3));
}

void VKTA_Camera::OnDrag(const PointerEventData& pointerData) {
    OnDrag(pointerData.delta.x / dragPixelsPerUnit, pointerData.delta.y / dragPixelsPerUnit);
}

// With the default speeds, 100 pixels arrive here as 1 and turn the orbit by 1 * 100 * 0.1 = 10
// degrees. The pitch may leave its range here, until ReadOrbitInput clamps it.
void VKTA_Camera::OnDrag(float x, float y) {
    orbitX += x * orbitXSpeed * dragScale;
    orbitY -= y * orbitYSpeed * dragScale;
    orbitResetTimer = 0.0f;
}

void VKTA_Camera::ReadOrbitInput() {
    inputs = VKTA_InputManager::Instance().GetInputs();
    // In a pause the mouse is on its way round the menu.
    if (Time::SinceSceneLoad() < settlingSeconds || Time::Scale() <= 0.0f) {
        return;
    }
    orbitX += inputs.mouseInput.x;
    orbitY = Clamp(orbitY - inputs.mouseInput.y, minOrbitY, maxOrbitY);
    // At 60 frames a second and the default 40, each step closes 40/60, or two thirds, of the gap
    // that is left.
    orbitX_Smoothed = Lerp(orbitX_Smoothed, orbitX, Time::Delta() * orbitSmooth);
    orbitY_Smoothed = Lerp(orbitY_Smoothed, orbitY, Time::Delta() * orbitSmooth);
}

// A change of either angle starts the two-second hold again, so the orbit goes back only after it
// has been left alone that long and while the car is fast enough. Only the wanted angles are
// zeroed here; the smoothed ones follow in ReadOrbitInput.
void VKTA_Camera::SnapOrbitBackIfIdle() {
    if (orbitX != oldOrbitX || orbitY != oldOrbitY) {
        oldOrbitX = orbitX;
        oldOrbitY = orbitY;
        orbitResetTimer = orbitHoldSeconds;
    }
    orbitResetTimer = std::max(orbitResetTimer - Time::Delta(), 0.0f);
    if (orbitReset && orbitResetTimer == 0.0f && std::abs(Car().physicalSpeed) >= orbitResetSpeed) {
        orbitX = 0.0f;
        orbitY = 0.0f;
    }
}

void VKTA_Camera::PlaceBehind() {
    if (useOrbitInTPSCameraMode) {
        SnapOrbitBackIfIdle();
    }
    const Vec3 angles = FollowAngles();
    // Leaving before TPSLastRotation is written keeps a bad angle from being fed into the next
    // frame's smoothing.
    if (!IsFinite(angles)) {
        return;
    }
    zoomScroll = Clamp(zoomScroll, minimumScroll, maximumScroll);
    targetFieldOfView = Lerp(TPSMinimumFOV, TPSMaximumFOV, std::abs(Car().physicalSpeed) / widestViewKmh);

    // At an input of 1 the default distance of 6.5 becomes 5.5 and the height of 1.5 becomes 1.
    const float dynamic = TPSDynamic ? TPSDynamicInput : 0.0f;
    TPSLastRotation = Quat::Euler(angles);
    const Vec3 behind = TPSLastRotation * Vec3::back * (TPSDistance - dynamic);
    const Vec3 above = Vec3::up * (TPSHeight - dynamic * dynamicDrop);
    // Setting the whole pose afresh wipes out the lean and the downward look of the last frame,
    // which would otherwise add up.
    Object().SetWorldPose({Car().Object().WorldPose().ToWorld(TPSOffset) + behind + above, TPSLastRotation});

    if (const std::optional<RayHit> wall = useOcclusion ? FindObstacle() : std::nullopt) {
        Object().SetPosition(wall->point + wall->normal * wallClearance);
    }
    SettlePivot();
    // This comes last because SetWorldPose above would overwrite its rotation.
    LeanAndLookDown();
}

// Smooths each axis from TPSLastRotation, not from the object's own rotation, which also holds the
// lean and the downward look. An axis that no branch sets keeps the initial value of Vec3.
Vec3 VKTA_Camera::FollowAngles() {
    if (Car().direction != lastDirection) {
        direction = lastDirection = Car().direction;
    }
    const bool fromFront = lookBackNow || (TPSAutoReverse && direction != 1);
    const bool orbitsSideways = useOrbitInTPSCameraMode && orbitX != 0.0f;
    const float time = FollowSmoothTime();
    const float dt = Time::Delta();
    const Vec3 last = TPSLastRotation.EulerAngles();
    const Vec3 car = Car().Object().EulerAngles();

    Vec3 angles;
    if (TPSLockX) {
        // Seen from the front, the car's pitch has the opposite sign: 5 degrees is followed as -5.
        angles.x = SmoothDampAngle(last.x, fromFront ? -car.x : car.x, xVelocity, time, dt);
    }
    if (useOrbitInTPSCameraMode && orbitY != 0.0f) {
        // An orbit replaces the followed pitch outright, so it does not tip with the car on a
        // slope.
        angles.x = orbitY_Smoothed;
    }
    if (orbitsSideways) {
        // With the heading locked, a car at 90 degrees and an orbit of 30 give 120. An orbit also
        // takes precedence over the view from the front. Its smoothing time is short because
        // orbitX_Smoothed is already eased.
        const float heading = (TPSLockY ? car.y : 0.0f) + orbitX_Smoothed;
        angles.y = SmoothDampAngle(last.y, heading, yVelocity, orbitSmoothTime, dt);
    } else if (TPSLockY) {
        angles.y = SmoothDampAngle(last.y, car.y + (fromFront ? 180.0f : 0.0f), yVelocity, time, dt);
    }
    if (TPSLockZ) {
        angles.z = SmoothDampAngle(last.z, car.z, zVelocity, time, dt);
    }
    return angles;
}

// The default damping of 0.7 gives 0.3 seconds, and looking back asks for no delay at all. The
// airborne case is tested first, so in mid-air looking back is slow too. A damping above 1 would
// make the time negative.
float VKTA_Camera::FollowSmoothTime() const {
    if (TPSFreeFall && Time::Now() >= settlingSeconds && !Car().IsGrounded()) {
        return airborneSmoothTime;
    }
    return lookBackNow ? 0.0f : 1.0f - TPSRotationDamping;
}

// Smooths in two stages: the jolt's offset fades to nothing while the pivot chases it, so a jolt
// neither starts nor ends abruptly. Only the pivot's local pose changes, so the rig's own placing
// is not disturbed.
void VKTA_Camera::SettlePivot() {
    const float dt = Time::Delta();
    collisionPos = Lerp(collisionPos, Vec3::zero, dt * joltFadeRate);
    collisionRot = Lerp(collisionRot, Quat::identity, dt * joltFadeRate);
    pivot->SetLocalPose({Lerp(pivot->LocalPosition(), collisionPos, dt * pivotFollowRate),
                         Lerp(pivot->LocalRotation(), collisionRot, dt * pivotFollowRate)});
}

// The lean goes by the car's own sideways speed, so the horizon is level on a straight in any direction.
void VKTA_Camera::LeanAndLookDown() {
    const float slide = Car().Rigid().LocalVelocity().x;
    // Below 1 m/s the product is the square of the speed, so a slight slide hardly shows; above
    // that it is the speed itself. At 25 m/s the lean is -0.1, which the defaults turn into 15 *
    // 1.5 * -0.1 = -2.25 degrees.
    const float lean = -Clamp(slide, -1.0f, 1.0f) * std::abs(slide) / fullTiltSpeed;
    TPSTiltAngle = TPSTiltMaximum * TPSTiltMultiplier * lean;
    Object().Rotate(Quat::Euler(TPSPitch, 0.0f, TPSYaw + TPSTiltAngle));
    if (TPSDynamic) {
        Object().Rotate(Quat::Euler(dynamicPitch * TPSDynamicInput, 0.0f, 0.0f));
    }
}

// Eases both values every frame for three seconds, overriding what else is written to them
// meanwhile. A size of 4 leads to a distance of 11.2 and a height of 2.6.
Routine VKTA_Camera::FocusOn(float size) {
    const float distance = size * distancePerSize;
    const float height = size * heightPerSize;
    for (float left = focusSeconds; left > 0.0f; left -= Time::Delta()) {
        TPSDistance = Lerp(TPSDistance, distance, Time::Delta() * focusRate);
        TPSHeight = Lerp(TPSHeight, height, Time::Delta() * focusRate);
        co_await NextFrame{};
    }
    // Each step covers only a share of the gap, so the exact values are set at the end.
    TPSDistance = distance;
    TPSHeight = height;
}

}  // namespace driftline
