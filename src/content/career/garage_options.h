#pragma once

#include "content/cars/car_builder.h"

namespace driftline {

/// Gives a career car its ZK_ModApplier, and every modification that suits its kind of body.
void FitGarageOptions(CarAssembly& assembly);

}  // namespace driftline
