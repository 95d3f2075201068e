#include "content/cars/fittings.h"
#include "vehicle/aero_dynamics.h"
#include "vehicle/input.h"
#include "vehicle/nos.h"
#include "vehicle/stability.h"

namespace driftline {

void FitControls(CarAssembly& assembly) {
    assembly.AddStage<VKTA_Input>("VKTA_Inputs").SetAuthoringDefaults();
}

void FitAids(CarAssembly& assembly) {
    assembly.AddStage<VKTA_Stability>("VKTA_Stability");

    auto& aero = assembly.AddStage<VKTA_AeroDynamics>("VKTA_Aero");
    aero.SetAuthoringDefaults();
    aero.COM->SetPosition(assembly.body.PointToWorld(assembly.spec.centerOfMass));
    aero.downForce = assembly.spec.downForce;
}

void FitNitrous(CarAssembly& assembly) {
    if (assembly.spec.nitrous) {
        assembly.addons.AddChild("VKTA_NOS").Add<VKTA_Nos>();
    }
}

}  // namespace driftline
