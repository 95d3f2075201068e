#pragma once

#include <map>

#include "content/cars/models/body_surface.h"
#include "content/cars/models/model_parts.h"

namespace driftline {

/// The right half of a closed car, in the model's frame. The door is listed as the right one.
struct HalfBody {
    BodyworkBuilder shell;
    std::map<PanelKind, BodyworkBuilder> panels;
};

/// Lofts the skin and shares its faces out among paint, glass and trim, and among the panels.
HalfBody LoftSkin(const BodySurface& surface);

}  // namespace driftline
