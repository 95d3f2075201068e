/*
 * Loads adverts through the advert service, holds the current banner, interstitial and rewarded
 * one, and logs what becomes of them. The first frame initialises the service, whose callback
 * starts the rewarded and interstitial loads; a banner is loaded on request. A new load drops the
 * advert held before it, and its handler then either stores the new one and listens to its events
 * or logs the failure. The reward callback leads to the main menu, while the coin methods work on
 * a stored balance.
 */
#include "ads/adnet_ads_script.h"

#include "career/main_menu_manager.h"
#include "career/saved_progress.h"
#include "engine/core/log.h"
#include "engine/store/settings_store.h"
#include "engine/ui/label.h"

namespace driftline {
namespace {

constexpr const char* requestKeyword = "racing";
constexpr std::string_view coinsKey = "totalCoins";

// The caller's pointer is already null when Destroy runs, so nothing that Destroy sets off can
// find the old advert there. An empty pointer is left alone.
void Release(AdvertPtr& ad) {
    if (ad) {
        std::exchange(ad, nullptr)->Destroy();
    }
}

}  // namespace

void AdnetAdsScript::OnFirstFrame() {
    Adverts().Initialise(Bind(*this, [this] {
        LoadRewardedAd();
        LoadInterstitialAd();
    }));
}

void AdnetAdsScript::LoadBannerAd() {
    CreateBannerView();
    // Listening comes before Load, so that even an immediate result is logged.
    ListenToBannerEvents();
    Log::Info("Loading banner Ad !!");
    bannerView->Load(requestKeyword);
}

void AdnetAdsScript::CreateBannerView() {
    // There is one banner at a time: the old view is destroyed before the new one takes its place.
    DestroyBannerAd();
    bannerView = Adverts().CreateBanner(bannerId);
}

void AdnetAdsScript::ListenToBannerEvents() {
    if (!bannerView) {
        return;
    }
    bannerView->onLoaded.Subscribe(*this, [response = bannerView->Content().ResponseInfo()] {
        Log::Info("Banner view loaded an ad with response : {}", response);
    });
    bannerView->onLoadFailed.Subscribe(*this, [](const std::string& error) {
        Log::Error("Banner view failed to load an ad with error : {}", error);
    });
    LogEvents(bannerView->Content(), "Banner view");
}

void AdnetAdsScript::DestroyBannerAd() {
    if (bannerView) {
        Log::Info("Destroying banner Ad");
        std::exchange(bannerView, nullptr)->Content().Destroy();
    }
}

void AdnetAdsScript::LoadInterstitialAd() {
    // The old advert goes before the new one is asked for, so there is none to show until
    // KeepInterstitial stores the next.
    Release(interstitialAd);
    Adverts().Load(AdvertKind::Interstitial, {interId, requestKeyword},
                   Bind(*this, &AdnetAdsScript::KeepInterstitial));
}

void AdnetAdsScript::KeepInterstitial(const AdvertPtr& ad, const std::string& error) {
    // An error text counts as a failure even if an advert comes with it, and that advert is not
    // kept.
    if (!ad || !error.empty()) {
        Log::Info("Interstitial ad failed to load: {}", error);
        return;
    }
    Log::Info("Interstitial ad loaded !! {}", ad->ResponseInfo());
    interstitialAd = ad;
    InterstitialEvent(*ad);
}

void AdnetAdsScript::ShowInterstitialAd() {
    if (interstitialAd && interstitialAd->CanShow()) {
        interstitialAd->Show();
    } else {
        Log::Info("Intersititial ad not ready!!");
    }
}

void AdnetAdsScript::LoadRewardedAd() {
    Release(rewardedAd);
    Adverts().Load(AdvertKind::Rewarded, {rewardedId, requestKeyword},
                   Bind(*this, &AdnetAdsScript::KeepRewarded));
}

void AdnetAdsScript::KeepRewarded(const AdvertPtr& ad, const std::string& error) {
    if (!ad || !error.empty()) {
        Log::Info("Rewarded failed to load: {}", error);
        return;
    }
    Log::Info("Rewarded ad loaded !!");
    rewardedAd = ad;
    RewardedAdEvents(*ad);
}

void AdnetAdsScript::ShowRewardedAd() {
    if (rewardedAd && rewardedAd->CanShow()) {
        // The reward hangs on the callback handed to Show; asking for the advert grants nothing by
        // itself.
        rewardedAd->Show(Bind(*this, &AdnetAdsScript::GiveReward));
    } else {
        Log::Info("Rewarded ad not ready");
    }
}

void AdnetAdsScript::GiveReward() {
    Log::Info("Give reward to player !!");
    // The menu is looked up when the reward falls due, as this class holds no reference to it.
    // Without the object or its component, the reward ends with the log line.
    const SceneObject* object = FindObject(ZK_MainMenuManager::objectName);
    if (auto* menu = object != nullptr ? object->Get<ZK_MainMenuManager>() : nullptr) {
        menu->BuycarADS();
    }
}

// The handlers keep subject as a view, so its text must outlive the advert's events. The callers
// pass string literals, which last as long as the program.
void AdnetAdsScript::LogEvents(Advert& ad, std::string_view subject) {
    const auto logWhen = [this, subject](Event<>& event, std::string_view what) {
        event.Subscribe(*this, [subject, what] { Log::Info("{} {}", subject, what); });
    };
    logWhen(ad.onImpression, "recorded an impression.");
    logWhen(ad.onClicked, "was clicked.");
    logWhen(ad.onOpened, "full screen content opened.");
    logWhen(ad.onClosed, "full screen content closed.");
    ad.onPaid.Subscribe(*this, [subject](const AdvertPayment& payment) {
        Log::Info("{} paid {} {}.", subject, payment.value, payment.currencyCode);
    });
    ad.onOpenFailed.Subscribe(*this, [subject](const std::string& error) {
        Log::Error("{} failed to open full screen content with error : {}", subject, error);
    });
}

void AdnetAdsScript::GrantCoins(int coins) {
    // The sum is made in 64 bits and then brought back into the range of int: 2147483600 and 100
    // more give 2147483647 and do not wrap round.
    Store().SetInt(coinsKey, SaturatedToInt(std::int64_t{Store().GetInt(coinsKey)} + coins));
    ShowCoins();
}

void AdnetAdsScript::ShowCoins() {
    if (totalCoinsTxt) {
        totalCoinsTxt->text = std::to_string(Store().GetInt(coinsKey));
    }
}

}  // namespace driftline
