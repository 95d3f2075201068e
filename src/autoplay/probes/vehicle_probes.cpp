#include "autoplay/probes/areas.h"

namespace driftline {

void AddVehicleProbes(ProbeTable& /*table*/) {}

}  // namespace driftline
