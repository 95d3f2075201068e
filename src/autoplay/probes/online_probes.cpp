#include "autoplay/probes/areas.h"
#include "engine/net/client/network.h"

namespace driftline {

void AddOnlineProbes(ProbeTable& table) {
    table.Add("room.players", [] { return Count(Network::Players()); });
}

}  // namespace driftline
