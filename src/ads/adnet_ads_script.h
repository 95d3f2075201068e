#pragma once

#include "engine/adverts/advert_service.h"
#include "engine/scene/component.h"

namespace driftline {

class Label;

/// Keeps an interstitial and a rewarded advert loaded, and shows them on request. Others find it by the name
/// of its object.
class AdnetAdsScript : public Component {
public:
    static constexpr std::string_view objectName = "ADSMANAGER";

    Ref<Label> totalCoinsTxt;
    std::string appId = "house~driftline";
    std::string bannerId = "house/banner";
    std::string interId = "house/interstitial";
    std::string rewardedId = "house/rewarded";
    BannerViewPtr bannerView;
    AdvertPtr interstitialAd;
    AdvertPtr rewardedAd;

    void LoadBannerAd();
    void CreateBannerView();
    void ListenToBannerEvents();
    void DestroyBannerAd();

    /// The interstitial is not loaded again by itself once it has been shown.
    void LoadInterstitialAd();
    void ShowInterstitialAd();
    void InterstitialEvent(Advert& ad) { LogEvents(ad, "Interstitial ad"); }

    void LoadRewardedAd();
    /// The reward unlocks the car that the main menu shows.
    void ShowRewardedAd();
    void RewardedAdEvents(Advert& ad) { LogEvents(ad, "Rewarded ad"); }

    /// These coins are a balance of their own, apart from the career's.
    void GrantCoins(int coins);
    void ShowCoins();

private:
    void OnFirstFrame() override;

    void LogEvents(Advert& ad, std::string_view subject);
    void KeepInterstitial(const AdvertPtr& ad, const std::string& error);
    void KeepRewarded(const AdvertPtr& ad, const std::string& error);
    void GiveReward();
};

/// The manager's companion. It has nothing to do yet.
class AdNetRewardCheck : public Component {};

}  // namespace driftline
