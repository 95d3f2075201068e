/*
 * Gathers the probes of all areas in one table; only the engine's need the pilot, for its error
 * count and its drawing.
 */
#include "autoplay/probes/areas.h"

namespace driftline {

ProbeTable AllProbes(Pilot& pilot) {
    ProbeTable table;
    AddEngineProbes(table, pilot);
    AddVehicleProbes(table);
    AddEffectProbes(table);
    AddCareerProbes(table);
    AddOnlineProbes(table);
    AddShooterProbes(table);
    AddWorldProbes(table);
    return table;
}

}  // namespace driftline
