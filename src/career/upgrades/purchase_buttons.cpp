#include "career/upgrades/purchase_buttons.h"

#include "career/api.h"
#include "career/info_displayer.h"
#include "career/upgrades/at_scope_end.h"
#include "engine/store/settings_store.h"
#include "engine/ui/label.h"
#include "vehicle/effects/audio_source.h"

namespace driftline {

void PurchaseButton::CheckPurchase() {
    if (HasManager()) {
        purchased = IsOwned();
        ShowPrice();
    }
}

void PurchaseButton::Upgrade() {
    if (!purchased) {
        Buy();
    } else if (HasManager()) {
        Fit();
    }
}

void PurchaseButton::Buy() {
    if (!HasManager()) {
        return;
    }
    // Unless the sale holds, the car goes back to what is saved. A step that the file refused, or that threw,
    // is undone in the store, and what it fitted must go with it.
    ZK_API::Sale sale = ZK_API::Sale::NotSaved;
    const AtScopeEnd showSavedUnlessSold([&] {
        if (sale == ZK_API::Sale::NotSaved) {
            ShowSaved();
        }
    });
    // Another copy of the game may have bought it since this panel was shown: then it is just fitted.
    sale = ZK_API::Sell(
        price, [this] { return IsOwned(); }, [this] { Fit(); });
    if (sale == ZK_API::Sale::TooFewCoins) {
        ZK_InfoDisplayer::ShowShortfall(price, goods);
    } else if (sale == ZK_API::Sale::Owned) {
        Fit();
    }
    CheckPurchase();
    if (sale == ZK_API::Sale::Sold && purchaseSound) {
        VKTA_AudioSource::NewAudioSource(Object(), purchaseSound->Name(), 0.0f, 0.0f, 1.0f, purchaseSound,
                                         /*loop=*/false, /*playNow=*/true, /*destroyAfterFinished=*/true);
    }
}

void PurchaseButton::ShowPrice() const {
    if (!priceLabel) {
        return;
    }
    priceLabel->SetActive(!purchased);
    if (auto* label = priceLabel->GetInChildren<Label>(Inactive::Include)) {
        label->text = purchased ? "" : std::to_string(price);
    }
}

bool ZK_UIModificationColor::IsOwned() const {
    return Store().Has(car_key::OwnedColor(*Manager(), color));
}

bool ZK_UI_Wheel::IsOwned() const {
    return index == car_key::none || Store().Has(car_key::OwnedWheel(*Manager(), index));
}

bool ZK_UI_Spoiler::IsOwned() const {
    return index == car_key::none || Store().Has(car_key::OwnedSpoiler(*Manager(), index));
}

void ZK_UI_Neon::OnEnable() {
    if (const std::string* suffix = Manager() != nullptr ? Manager()->KeySuffix(index) : nullptr) {
        key = *suffix;
    }
    CheckPurchase();
}

bool ZK_UI_Neon::IsOwned() const {
    return index == car_key::none || Store().Has(car_key::Of(*Manager(), key));
}

bool ZK_UI_Siren::IsOwned() const {
    const bool fitted =
        Store().GetInt(car_key::Of(*Manager(), car_key::selectedSiren), car_key::none) == index;
    return index == car_key::none || fitted || Store().Has(car_key::OwnedSiren(*Manager(), index));
}

bool ZK_UI_SetDecal::IsOwned() const {
    return Store().Has(car_key::OwnedDecal(*Manager(), index));
}

}  // namespace driftline
