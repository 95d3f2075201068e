#include "content/cars/camera_rig.h"

#include "engine/render/camera.h"
#include "vehicle/settings.h"
#include "vehicle_control/camera/camera.h"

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
    // A nudge of the mouse must not leave the view askew for the rest of the drive.
    rig.orbitResetSpeed = 15.0f;
}

}  // namespace

Template PlayerCameraTemplate() {
    return {"VKTA_Camera", BuildPlayerCamera};
}

}  // namespace driftline
