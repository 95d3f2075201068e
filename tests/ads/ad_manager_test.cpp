/*
 * Runs the advert script against the house adverts and checks both what is on screen and what has
 * been logged. The tests advance frames and seconds themselves, so an advert is still loading,
 * ready or playing at a known moment. Failures are set through the fields of the house adverts.
 */
#include "ads/adnet_ads_script.h"
#include "ads/durdurma_reklami_icin.h"
#include "engine/adverts/house_adverts.h"
#include "engine/core/per_run.h"
#include "engine/scene/find.h"
#include "engine/store/settings_store.h"
#include "engine/ui/label.h"
#include "support/world_test.h"

namespace driftline {
namespace {

class AdManager : public WorldTest {
protected:
    // Each line must have come exactly once. Taking a line also removes it, which the banner test
    // needs to expect the same lines in both of its rounds.
    void ExpectLogged(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) {
            EXPECT_EQ(log.Take(line), 1) << line;
        }
    }

    static AdvertScreen* Showing() { return FindComponent<AdvertScreen>(); }

    HouseAdverts& house = PerRun<HouseAdverts>();
    AdnetAdsScript& ads = SceneObject::Create("ADSMANAGER").Add<AdnetAdsScript>();
};

TEST_F(AdManager, NothingShowsBeforeItHasLoaded) {
    RunFrames();
    ads.ShowRewardedAd();
    ads.ShowInterstitialAd();
    ads.DestroyBannerAd();
    EXPECT_EQ(Showing(), nullptr);
    EXPECT_EQ(log.Take("Destroying banner Ad"), 0);
    // One frame was too few to load; three in all are enough.
    RunFrames(2);
    ExpectLogged({"Rewarded ad not ready", "Intersititial ad not ready!!", "Rewarded ad loaded !!",
                  "Interstitial ad loaded !!"});
}

TEST_F(AdManager, ARewardedAdvertThatIsReleasedOnScreenPlaysToItsEndAndRewardsOnce) {
    RunFrames(3);
    // With game time stopped, the advert must still count down.
    Time::SetScale(0);
    // Held here because LoadRewardedAd puts another advert in the script's field while this one is
    // still in use.
    const AdvertPtr shown = ads.rewardedAd;
    ads.ShowRewardedAd();
    ads.LoadRewardedAd();
    EXPECT_EQ(log.Take("opened"), 0);
    RunSeconds(house.rewardedSeconds - 0.1f);
    // A tenth of a second before the end, closing neither rewards nor removes the advert, while
    // the click already counts.
    Showing()->Close();
    Showing()->Click();
    EXPECT_EQ(log.Take("Give reward"), 0);
    RunSeconds(1);
    Showing()->Close();
    RunFrames(2);
    EXPECT_EQ(Showing(), nullptr);
    ExpectLogged({"Rewarded ad full screen content opened.", "Rewarded ad recorded an impression.",
                  "Rewarded ad paid 0 USD.", "Rewarded ad was clicked.", "Give reward to player !!",
                  "Rewarded ad full screen content closed."});
    // The shown advert is used up, and the one loaded meanwhile is ready.
    EXPECT_TRUE(!shown->CanShow() && ads.rewardedAd->CanShow());
}

TEST_F(AdManager, ThePauseButtonOffersOneInterstitial) {
    auto& offer = SceneObject::Create("Offer").Add<DurdurmaReklami_için>();
    RunFrames(4);
    offer.ClickOne();
    ASSERT_NE(Showing(), nullptr);
    EXPECT_FALSE(offer.Object().IsActive());
    RunSeconds(house.interstitialSeconds + 1);
    Showing()->Close();
    RunFrames(3);
    // No further interstitial has been loaded in the three frames since the close.
    ads.ShowInterstitialAd();
    ExpectLogged({"Interstitial ad full screen content closed.", "Intersititial ad not ready!!"});
    EXPECT_EQ(log.Take("Give reward"), 0);
}

TEST_F(AdManager, ANewBannerReplacesTheOldAndOneDestroyedWhileLoadingNeverShows) {
    for (int i = 0; i < 2; ++i) {
        ads.LoadBannerAd();
        RunFrames(2);
        ExpectLogged({"Banner view loaded an ad with response : ", "Banner view recorded an impression."});
        // In the second round, a count of one shows that the old banner has gone.
        EXPECT_EQ(Count(FindComponents<AdvertScreen>()), 1);
    }
    ads.LoadBannerAd();
    // Comes before any frame has run, so the load is still under way.
    ads.DestroyBannerAd();
    RunFrames(3);
    EXPECT_EQ(Showing(), nullptr);
}

TEST_F(AdManager, FailuresAreLoggedAndShowNothing) {
    RunFrames(3);
    // Set only after the first adverts have loaded: the rewarded one is there and fails to open,
    // while the other two fail to load.
    house.showError = "busy";
    house.loadError = "no fill";
    ads.ShowRewardedAd();
    ads.LoadInterstitialAd();
    ads.LoadBannerAd();
    RunSeconds(house.rewardedSeconds + 1);
    ExpectLogged({"Rewarded ad failed to open full screen content with error : busy",
                  "Interstitial ad failed to load: no fill",
                  "Banner view failed to load an ad with error : no fill"});
    EXPECT_EQ(log.Take("Give reward"), 0);
    // The failed reload also leaves the script without the interstitial it had before.
    EXPECT_TRUE(Showing() == nullptr && !ads.interstitialAd);
}

TEST_F(AdManager, GrantedCoinsAreABalanceOfTheirOwn) {
    ads.totalCoinsTxt = ads.Object().Add<Label>();
    ads.GrantCoins(5);
    ads.GrantCoins(2);
    EXPECT_EQ(ads.totalCoinsTxt->text, "7");
    EXPECT_EQ(Store().GetInt("totalCoins"), 7);
    EXPECT_FALSE(Store().Has("Currency"));
}

}  // namespace
}  // namespace driftline
