#include "autoplay/probes/areas.h"

namespace driftline {

void AddWorldProbes(ProbeTable& /*table*/) {}

}  // namespace driftline
