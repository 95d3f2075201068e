#pragma once

#include "engine/scene/component.h"

namespace driftline {

class Image;
class Label;
class UpgradeStage;
class ZK_ModApplier;
class ZK_VehicleUpgrade_UpgradeManager;

/// A garage button that sells the next level of one upgrade. With too few coins it does nothing.
class ZK_UIModificationUpgrade : public Component {
public:
    enum class UpgradeClass { Speed = 0, Handling = 1, Brake = 2 };

    UpgradeClass upgradeClass = UpgradeClass::Speed;
    int upgradePrice = 0;
    bool fullyUpgraded = false;
    Ref<Label> priceLabel;
    Ref<Image> priceImage;  ///< Left empty, it is the first one on the label's object or above it.

    void OnClick();
    void BuyUpgrade();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void FollowSavedLevel() const;
    bool IsAtTopLevel() const;
    UpgradeStage* StageOf(ZK_VehicleUpgrade_UpgradeManager& manager) const;

    Ref<ZK_ModApplier> applier;
};

}  // namespace driftline
