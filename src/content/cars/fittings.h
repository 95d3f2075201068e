#pragma once

#include "content/cars/car_builder.h"

namespace driftline {

// The steps of BuildCar: one for each kind of equipment, each in a source of its own.

void FitBodywork(CarAssembly& assembly);
void FitDashboard(CarAssembly& assembly);
void FitDriver(CarAssembly& assembly);
void FitCameraMounts(CarAssembly& assembly);
void FitGroundShade(CarAssembly& assembly);
void FitControls(CarAssembly& assembly);
void FitDrivetrain(CarAssembly& assembly);
void FitAids(CarAssembly& assembly);
void FitLean(CarAssembly& assembly);
void FitNitrous(CarAssembly& assembly);
void FitRider(CarAssembly& assembly);
void FitSound(CarAssembly& assembly);
void FitLamps(CarAssembly& assembly);
void FitParticles(CarAssembly& assembly);
/// The wheels are left out of the damage until `wheelDamage` is switched on.
void FitDamage(CarAssembly& assembly);
void FitTowHitch(CarAssembly& assembly);
void FitRecorder(CarAssembly& assembly);
/// On an inactive object: activating that hands the car over.
void FitComputerDriver(CarAssembly& assembly);

}  // namespace driftline
