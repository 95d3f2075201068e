#include "autoplay/probes/areas.h"

namespace driftline {

void AddShooterProbes(ProbeTable& /*table*/) {}

}  // namespace driftline
