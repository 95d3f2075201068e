#pragma once

#include "career/upgrades/cached_child.h"
#include "career/upgrades/upgrade_stages.h"

namespace driftline {

/// Groups a car's three performance upgrades. A stage that is missing is skipped.
class ZK_VehicleUpgrade_UpgradeManager : public Component {
public:
    // Copies of the stages' levels.
    int engineLevel = 0;
    int brakeLevel = 0;
    int handlingLevel = 0;

    /// Creates whichever of the children "Engine", "Brake" and "Handling" are missing, with their stages.
    void SetAuthoringDefaults();

    ZK_VehicleUpgrade_Engine* Engine() const { return CachedChild(*this, _engine); }
    ZK_VehicleUpgrade_Brake* Brake() const { return CachedChild(*this, _brake); }
    ZK_VehicleUpgrade_Handling* Handling() const { return CachedChild(*this, _handling); }

    void Initialize();
    void UpgradeEngine() { Upgrade(Engine()); }
    void UpgradeBrake() { Upgrade(Brake()); }
    void UpgradeHandling() { Upgrade(Handling()); }
    void Upgrade(UpgradeStage* stage);
    void CopyLevels();

private:
    void OnFrame() override { CopyLevels(); }

    mutable Ref<ZK_VehicleUpgrade_Engine> _engine;
    mutable Ref<ZK_VehicleUpgrade_Brake> _brake;
    mutable Ref<ZK_VehicleUpgrade_Handling> _handling;
};

}  // namespace driftline
