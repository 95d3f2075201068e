#pragma once

#include "vehicle_control/hud/slider_text_reader.h"

namespace driftline {

/// Shows a slider's value with one decimal, just as the driving HUD's read-out does.
class ZK_UISliderTextReader : public VKTA_UISliderTextReader {};

}  // namespace driftline
