#include "content/cars/fittings.h"
#include "online/owner_only.h"
#include "vehicle/settings.h"
#include "vehicle/trailer_attacher.h"
#include "vehicle_control/drivers/ai.h"
#include "vehicle_control/drivers/recorder.h"

namespace driftline {

void FitTowHitch(CarAssembly& assembly) {
    if (assembly.design.body != BodyStyle::Motorbike) {
        SceneObject& hitch = assembly.addons.AddChild("VKTA_TrailerAttacher");
        hitch.Add<VKTA_TrailerAttacher>().SetAuthoringDefaults();
        hitch.SetLocalPosition(assembly.model.hitch);
    }
}

void FitRecorder(CarAssembly& assembly) {
    SceneObject& object = assembly.addons.AddChild("VKTA_Recorder");
    // The record and replay keys reach every recorder, and must not move another player's car.
    object.Add<OwnerOnly>().parts = {object.Add<VKTA_Recorder>()};
}

void FitComputerDriver(CarAssembly& assembly) {
    SceneObject& seat = assembly.addons.AddChild("VKTA_AI", Vec3::up * RideHeight(assembly.design));
    seat.SetActive(false);
    // Its detector is a trigger wide enough to stop every other cast.
    seat.SetLayer(Layers::ignoreRaycast);
    const int panels = Layers::Named(VKTA_Settings::Instance().VKTADetachablePartLayer);
    seat.Add<VKTA_AI>().obstacleLayers = LayerMask::castable.Without(panels);
}

}  // namespace driftline
