#include "autoplay/probes/areas.h"

namespace driftline {

void AddCareerProbes(ProbeTable& /*table*/) {}

}  // namespace driftline
