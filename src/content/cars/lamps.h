#pragma once

#include "content/cars/models/car_model.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace driftline {

/// A lamp with its light and flare, shining along its forward axis.
Template LampTemplate(LampKind kind);
/// The lens that such a lamp brings to its full glow.
MaterialPtr LensMaterial(LampKind kind);

}  // namespace driftline
