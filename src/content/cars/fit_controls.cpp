/*
 * Adds input, stability, aerodynamics, lean and nitrous to a car. FitLean alone rearranges the
 * tree, and FitRider later depends on the component it adds.
 */
#include "content/cars/fittings.h"
#include "vehicle/aero_dynamics.h"
#include "vehicle/input.h"
#include "vehicle/nos.h"
#include "vehicle/stability.h"
#include "vehicle/two_wheeler_lean.h"

namespace driftline {

void FitControls(CarAssembly& assembly) {
    assembly.AddStage<VKTA_Input>("VKTA_Inputs").SetAuthoringDefaults();
}

void FitAids(CarAssembly& assembly) {
    assembly.AddStage<VKTA_Stability>("VKTA_Stability").tractionHelperStrength = assembly.design.tractionHelp;

    auto& aero = assembly.AddStage<VKTA_AeroDynamics>("VKTA_Aero");
    aero.SetAuthoringDefaults();
    // The design gives the centre of mass in the body's space, while SetPosition takes a world
    // position.
    aero.COM->SetPosition(assembly.body.PointToWorld(assembly.design.centerOfMass));
    aero.downForce = assembly.design.downForce;
}

void FitLean(CarAssembly& assembly) {
    // A rear axle without half track marks a two-wheeler; anything wider keeps its tree unchanged.
    if (assembly.model.rearAxle.halfTrack > 0.0f) {
        return;
    }
    SceneObject& contactLine = assembly.root.AddChild("Lean", assembly.body.LocalPosition());
    contactLine.Add<TwoWheelerLean>();
    assembly.body.SetParent(&contactLine);
    assembly.addons.SetParent(&contactLine);
}

void FitNitrous(CarAssembly& assembly) {
    if (assembly.design.nitrous) {
        assembly.addons.AddChild("VKTA_NOS").Add<VKTA_Nos>();
    }
}

}  // namespace driftline
