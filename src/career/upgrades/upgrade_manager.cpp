/*
 * Runs the three stages as a group and refreshes the copied levels after each change, so that
 * readers of the copies need not wait for the next frame.
 */
#include "career/upgrades/upgrade_manager.h"

namespace driftline {
namespace {

template <class Stage>
void AddIfMissing(SceneObject& manager, std::string_view name) {
    // Goes by name alone, so a child that exists keeps its figures and a second run adds nothing.
    if (manager.FindChild(name) == nullptr) {
        manager.AddChild(name).Add<Stage>().SetAuthoringDefaults();
    }
}

}  // namespace

void ZK_VehicleUpgrade_UpgradeManager::SetAuthoringDefaults() {
    AddIfMissing<ZK_VehicleUpgrade_Engine>(Object(), "Engine");
    AddIfMissing<ZK_VehicleUpgrade_Brake>(Object(), "Brake");
    AddIfMissing<ZK_VehicleUpgrade_Handling>(Object(), "Handling");
}

void ZK_VehicleUpgrade_UpgradeManager::Initialize() {
    for (UpgradeStage* stage : std::initializer_list<UpgradeStage*>{Engine(), Brake(), Handling()}) {
        if (stage != nullptr) {
            stage->Initialize();
        }
    }
    CopyLevels();
}

void ZK_VehicleUpgrade_UpgradeManager::Upgrade(UpgradeStage* stage) {
    if (stage != nullptr) {
        stage->Upgrade();
        CopyLevels();
    }
}

void ZK_VehicleUpgrade_UpgradeManager::CopyLevels() {
    // A missing stage leaves its copy as it was.
    if (Engine() != nullptr) {
        engineLevel = Engine()->EngineLevel();
    }
    if (Brake() != nullptr) {
        brakeLevel = Brake()->BrakeLevel();
    }
    if (Handling() != nullptr) {
        handlingLevel = Handling()->HandlingLevel();
    }
}

}  // namespace driftline
