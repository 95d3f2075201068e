#pragma once

#include "career/upgrades/decal_manager.h"
#include "career/upgrades/option_managers.h"
#include "career/upgrades/paint_manager.h"
#include "career/upgrades/wheel_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/find.h"

namespace driftline {

/// A garage button that sells one option once, and from then on just fits it. It acts on whichever car is
/// active in the scene, and does nothing when that car does not take its kind of option.
class PurchaseButton : public Component {
public:
    int price = 5000;
    bool purchased = false;
    Ref<SceneObject> priceLabel;  ///< Holds a label, and is hidden once the option is owned.
    AudioClipPtr purchaseSound;

    void CheckPurchase();
    /// For the click: fits the option, or buys it first.
    void Upgrade();
    void Buy();

protected:
    /// What it sells, as the pop-up calls it.
    explicit PurchaseButton(std::string_view goods) : goods(goods) {}

    void OnEnable() override { CheckPurchase(); }

private:
    virtual bool HasManager() const = 0;
    /// These two are asked only when there is a manager.
    virtual bool IsOwned() const = 0;
    virtual void Fit() const = 0;
    /// Shows on the car what is saved, as when it is enabled.
    virtual void ShowSaved() const = 0;

    void ShowPrice() const;

    std::string_view goods;
};

template <class ManagerType>
class PurchaseButtonOf : public PurchaseButton {
protected:
    using PurchaseButton::PurchaseButton;

    static ManagerType* Manager() { return FindComponent<ManagerType>(); }

private:
    bool HasManager() const final { return Manager() != nullptr; }
    void ShowSaved() const final { Manager()->Initialize(); }
};

class ZK_UIModificationColor : public PurchaseButtonOf<ZK_VehicleUpgrade_PaintManager> {
public:
    Color color = Color::white;

    ZK_UIModificationColor() : PurchaseButtonOf("paint") {}

private:
    bool IsOwned() const override;
    void Fit() const override { Manager()->Paint(color); }
};

class ZK_UI_Wheel : public PurchaseButtonOf<ZK_VehicleUpgrade_WheelManager> {
public:
    int index = 0;

    ZK_UI_Wheel() : PurchaseButtonOf("wheel") {}

private:
    bool IsOwned() const override;
    void Fit() const override { Manager()->UpdateWheel(index); }
};

class ZK_UI_Spoiler : public PurchaseButtonOf<ZK_VehicleUpgrade_SpoilerManager> {
public:
    int index = 0;

    ZK_UI_Spoiler() : PurchaseButtonOf("spoiler") {}

private:
    bool IsOwned() const override;
    void Fit() const override { Manager()->Upgrade(index); }
};

class ZK_UI_Neon : public PurchaseButtonOf<ZK_VehicleUpgrade_NeonManager> {
public:
    std::string key;  ///< The end of its ownership key; filled when it is enabled.
    int index = 0;

    ZK_UI_Neon() : PurchaseButtonOf("neon") {}

private:
    void OnEnable() override;
    bool IsOwned() const override;
    void Fit() const override { Manager()->Upgrade(index); }
};

class ZK_UI_Siren : public PurchaseButtonOf<ZK_VehicleUpgrade_SirenManager> {
public:
    int index = 0;

    ZK_UI_Siren() : PurchaseButtonOf("siren") {}

private:
    bool IsOwned() const override;
    void Fit() const override { Manager()->Upgrade(index); }
};

/// It changes the slot that is being edited. Clearing a slot is never owned, so give that button no price.
class ZK_UI_SetDecal : public PurchaseButtonOf<ZK_VehicleUpgrade_DecalManager> {
public:
    int index = 0;

    ZK_UI_SetDecal() : PurchaseButtonOf("decal") {}

    void SetDecal() { Upgrade(); }

private:
    bool IsOwned() const override;
    void Fit() const override { Manager()->SetDecalMaterial(index); }
};

}  // namespace driftline
