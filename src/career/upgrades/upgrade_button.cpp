#include "career/upgrades/upgrade_button.h"

#include "career/api.h"
#include "career/upgrades/at_scope_end.h"
#include "career/upgrades/mod_applier.h"
#include "career/upgrades/upgrade_manager.h"
#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace driftline {

void ZK_UIModificationUpgrade::OnClick() {
    if (!fullyUpgraded) {
        BuyUpgrade();
    }
}

void ZK_UIModificationUpgrade::BuyUpgrade() {
    auto* manager = FindComponent<ZK_VehicleUpgrade_UpgradeManager>();
    UpgradeStage* stage = manager != nullptr ? StageOf(*manager) : nullptr;
    if (stage == nullptr || ZK_API::GetCurrency() < upgradePrice || IsAtTopLevel()) {
        return;
    }
    // The level that the garage shows is the one the player pays to leave. When another copy of the game has
    // bought since, the stage takes the saved level instead, and nothing is charged.
    const int shownLevel = stage->Level();
    const auto isBought = [&] {
        stage->Initialize();
        return stage->Level() != shownLevel || stage->Level() >= UpgradeStage::topLevel;
    };
    // Whatever comes of it, the car then has the saved level. A purchase that the file refused, or that
    // threw, is undone in the store, and the level that it gave the stage must go with it.
    const AtScopeEnd showSaved([&] {
        stage->Initialize();
        manager->CopyLevels();
    });
    ZK_API::Sell(upgradePrice, isBought, [&] { manager->Upgrade(stage); });
}

UpgradeStage* ZK_UIModificationUpgrade::StageOf(ZK_VehicleUpgrade_UpgradeManager& manager) const {
    switch (upgradeClass) {
        case UpgradeClass::Speed: return manager.Engine();
        case UpgradeClass::Handling: return manager.Handling();
        case UpgradeClass::Brake: return manager.Brake();
    }
    return nullptr;
}

void ZK_UIModificationUpgrade::OnCreate() {
    if (!priceImage && priceLabel) {
        priceImage = priceLabel->GetInParents<Image>();
    }
}

void ZK_UIModificationUpgrade::OnEnable() {
    applier = FindComponent<ZK_ModApplier>();
}

void ZK_UIModificationUpgrade::OnFrame() {
    FollowSavedLevel();
    fullyUpgraded = IsAtTopLevel();
    if (priceImage) {
        priceImage->SetEnabled(!fullyUpgraded);
    }
    if (priceLabel) {
        priceLabel->text = fullyUpgraded ? "UPGRADED" : std::to_string(upgradePrice);
    }
}

// Another copy of the game may have bought a level since: the garage shows the one that the player would pay
// to leave.
void ZK_UIModificationUpgrade::FollowSavedLevel() const {
    ZK_VehicleUpgrade_UpgradeManager* manager = applier ? applier->UpgradeManager() : nullptr;
    UpgradeStage* stage = manager != nullptr ? StageOf(*manager) : nullptr;
    if (stage != nullptr && !stage->HasSavedLevel()) {
        stage->Initialize();
        manager->CopyLevels();
    }
}

bool ZK_UIModificationUpgrade::IsAtTopLevel() const {
    const ZK_VehicleUpgrade_UpgradeManager* manager = applier ? applier->UpgradeManager() : nullptr;
    if (manager == nullptr) {
        return false;
    }
    switch (upgradeClass) {
        case UpgradeClass::Speed: return manager->engineLevel >= UpgradeStage::topLevel;
        case UpgradeClass::Handling: return manager->handlingLevel >= UpgradeStage::topLevel;
        case UpgradeClass::Brake: return manager->brakeLevel >= UpgradeStage::topLevel;
    }
    return true;
}

}  // namespace driftline
