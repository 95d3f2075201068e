#include "autoplay/probes/areas.h"

namespace driftline {

void AddOnlineProbes(ProbeTable& /*table*/) {}

}  // namespace driftline
