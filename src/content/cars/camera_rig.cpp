#include "content/cars/camera_rig.h"

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "vehicle/settings.h"
#include "vehicle_control/camera/camera.h"
#include "vehicle_control/camera/cinematic_camera.h"
#include "vehicle_control/camera/exterior_cameras.h"
#include "vehicle_control/camera/fixed_camera.h"

namespace driftline {
namespace {

// Other cars and loose panels must not shove the camera about as they pass.
LayerMask SceneryLayers() {
    const VKTA_Settings& settings = VKTA_Settings::Instance();
    return LayerMask::castable.Without(Layers::Named(settings.VKTALayer))
        .Without(Layers::Named(settings.VKTADetachablePartLayer));
}

void BuildPlayerCamera(SceneObject& root) {
    auto& lens = root.AddChild("Pivot").AddChild("Main Camera").Add<Camera>();
    lens.fieldOfView = 52.0f;

    auto& rig = root.Add<VKTA_Camera>();
    rig.occlusionLayerMask = SceneryLayers();
    rig.TPSOffset = {0.0f, 0.0f, -0.3f};
    rig.TPSPitch = 6.0f;
    // It trails enough to show the car's flank in a slide.
    rig.TPSRotationDamping = 0.5f;
    // A nudge of the mouse must not leave the view askew for the rest of the drive.
    rig.orbitResetSpeed = 15.0f;
    rig.useTopCameraMode = true;
    // Without perspective it can stand far above, so that no building ever holds the camera.
    rig.useOrthoForTopCamera = true;
    rig.topCameraAngle = {58.0f, 30.0f, 0.0f};
    rig.minimumOrtSize = 8.0f;
    rig.maximumOrtSize = 14.0f;
    rig.maximumZDistanceOffset = 8.0f;
}

/// Swings from one front corner of the car to the other, skimming the road at the sides and rising in
/// between.
AnimationClipPtr CraneShot() {
    constexpr int keyCount = 24;
    constexpr float seconds = 22.0f;
    constexpr float widestDegrees = 65.0f;
    constexpr float distance = 6.5f;
    constexpr float highestDegrees = 20.0f;
    constexpr Vec3 car{0.0f, 0.0f, 10.0f};

    std::vector<VectorKey> places;
    std::vector<VectorKey> angles;
    for (int key = 0; key <= keyCount; ++key) {
        const float share = static_cast<float>(key) / keyCount;
        const float swing = std::sin(2.0f * pi * share);
        const Vec3 look{highestDegrees * (1.0f - Square(swing)) + 2.0f, widestDegrees * swing, 0.0f};
        places.push_back({share * seconds, car + Quat::Euler(look) * Vec3::back * distance});
        angles.push_back({share * seconds, look});
    }
    return AnimationClip("Crane").Move("", places).Turn("", angles).Loop().Share();
}

void BuildCinematicCamera(SceneObject& root) {
    SceneObject& pivot = root.AddChild("Pivot");
    root.Add<VKTA_CinematicCamera>().pivot = pivot;
    pivot.Add<VKTA_FOVForCinematicCamera>();
    auto& player = pivot.Add<ClipPlayer>();
    player.clips = {CraneShot()};
    player.playOnEnable = true;
}

}  // namespace

Template CinematicCameraTemplate() {
    return {VKTA_CinematicCamera::typeName, BuildCinematicCamera};
}

Template FixedCameraTemplate() {
    return {VKTA_FixedCamera::typeName,
            [](SceneObject& root) { root.Add<VKTA_FixedCamera>().maxDistance = 32.0f; }};
}

Template HoodCameraTemplate() {
    return {"VKTA_HoodCamera", [](SceneObject& root) { root.Add<VKTA_HoodCamera>(); }};
}

Template WheelCameraTemplate() {
    return {"VKTA_WheelCamera", [](SceneObject& root) { root.Add<VKTA_WheelCamera>(); }};
}

Template PlayerCameraTemplate() {
    return {"VKTA_Camera", BuildPlayerCamera};
}

}  // namespace driftline
