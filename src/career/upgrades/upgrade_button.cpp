#include "career/upgrades/upgrade_button.h"

#include "career/api.h"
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
    if (manager == nullptr || ZK_API::GetCurrency() < upgradePrice || IsAtTopLevel()) {
        return;
    }
    switch (upgradeClass) {
        case UpgradeClass::Speed: manager->UpgradeEngine(); break;
        case UpgradeClass::Handling: manager->UpgradeHandling(); break;
        case UpgradeClass::Brake: manager->UpgradeBrake(); break;
    }
    ZK_API::ConsumeCurrency(upgradePrice);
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
    fullyUpgraded = IsAtTopLevel();
    if (priceImage) {
        priceImage->SetEnabled(!fullyUpgraded);
    }
    if (priceLabel) {
        priceLabel->text = fullyUpgraded ? "UPGRADED" : std::to_string(upgradePrice);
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
