#pragma once

#include "engine/scene/template.h"

namespace driftline {

Template PlayerCameraTemplate();

}  // namespace driftline
