#pragma once

namespace driftline {

/// Every vehicle once more with a view and the state stream, as the networked samples' list and templates.
void RegisterNetplayVehicles();

}  // namespace driftline
