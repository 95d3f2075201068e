#include "career/api.h"

#include "career/career_assets.h"
#include "career/saved_progress.h"
#include "engine/store/settings_store.h"

namespace driftline {
namespace {

constexpr int paintKeyCount = 10;
constexpr int wheelKeyCount = 50;

// To the balance as the file holds it when it is saved, never to one read before: another copy may have saved
// since, also while this one waited for the lock.
void ChangeBalance(std::int64_t change) {
    Store().AddInt(career_key::currency, change, ZK_Settings::Instance().startCurrency);
    ZK_API::OnPlayerCoinsChanged.Raise();
}

std::vector<std::string> ExistingNumberedKeys(const std::string& prefix, int count) {
    std::vector<std::string> keys;
    for (int number = 0; number < count; ++number) {
        if (std::string key = prefix + std::to_string(number); Store().Has(key)) {
            keys.push_back(std::move(key));
        }
    }
    return keys;
}

}  // namespace

int ZK_API::GetCurrency() {
    return Store().GetInt(career_key::currency, ZK_Settings::Instance().startCurrency);
}

void ZK_API::ConsumeCurrency(int consume) {
    ChangeBalance(-static_cast<std::int64_t>(consume));
}

void ZK_API::AddCurrency(int add) {
    ChangeBalance(add);
}

ZK_API::Sale ZK_API::Sell(int price, const std::function<bool()>& isOwned,
                          const std::function<void()>& deliver) {
    Sale sale = Sale::NotSaved;
    const bool saved = Store().Transact([&] {
        if (isOwned()) {
            sale = Sale::Owned;
        } else if (GetCurrency() < price) {
            sale = Sale::TooFewCoins;
        } else {
            sale = Sale::Sold;
            Store().SetInt(career_key::currency, SaturatedToInt(GetCurrency() - std::int64_t{price}));
            deliver();
        }
    });
    if (!saved) {
        return Sale::NotSaved;
    }
    // Also when nothing was sold: another copy may have changed the balance since it was shown.
    OnPlayerCoinsChanged.Raise();
    return sale;
}

std::vector<std::string> ZK_API::GetUnlockedVehicles() {
    std::vector<std::string> keys;
    for (const auto& entry : ZK_PlayerCars::Instance().playerCars) {
        if (std::string key = career_key::Ownership(entry.car.Name()); Store().Has(key)) {
            keys.push_back(std::move(key));
        }
    }
    return keys;
}

std::vector<std::string> ZK_API::GetUnlockedPaints() {
    return ExistingNumberedKeys("OwnedColor", paintKeyCount);
}

std::vector<std::string> ZK_API::GetUnlockedWheels() {
    return ExistingNumberedKeys("OwnedWheel", wheelKeyCount);
}

}  // namespace driftline
