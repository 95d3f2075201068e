#pragma once

#include "autoplay/probes/probe_table.h"

namespace driftline {

class Pilot;

ProbeTable AllProbes(Pilot& pilot);

// Each area of the game has one source in this folder.

void AddEngineProbes(ProbeTable& table, Pilot& pilot);
void AddVehicleProbes(ProbeTable& table);
void AddEffectProbes(ProbeTable& table);
void AddCareerProbes(ProbeTable& table);
void AddOnlineProbes(ProbeTable& table);
void AddShooterProbes(ProbeTable& table);
void AddWorldProbes(ProbeTable& table);

}  // namespace driftline
