/*
 * Lets scripts read the drift score and the race state. The objects are handed over as lookup
 * functions, not as pointers, because a restart replaces them.
 */
#include "autoplay/probes/areas.h"
#include "career/gameplay_manager.h"
#include "vehicle/car_controller.h"

namespace driftline {
namespace {

const ZK_GameplayManager* Race() {
    return ZK_GameplayManager::Instance();
}

// Null without a manager, and also while the manager has no player car yet, so both are checked
// before the car is used.
const ZK_PlayerManager* Driver() {
    return Race() != nullptr && Race()->currentPlayerCar ? Race()->currentPlayerCar->Get<ZK_PlayerManager>()
                                                         : nullptr;
}

}  // namespace

void AddCareerProbes(ProbeTable& table) {
    table.AddFor(Driver, "drift.points", &ZK_PlayerManager::SubTotalPoints);
    table.AddFor(Driver, "drift.coins", &ZK_PlayerManager::SubTotalCoins);
    table.AddFor(Driver, "drift.combo", &ZK_PlayerManager::currentDriftPoints);
    table.AddFor(Driver, "drift.multiplier", &ZK_PlayerManager::currentMP);
    table.AddFor(Race, "race.timer", &ZK_GameplayManager::currentTimer);
    table.AddFor(Race, "race.started", &ZK_GameplayManager::raceStarted);
}

}  // namespace driftline
