/*
 * Finds the advert manager on the first frame, has it load an interstitial, and shows that on a
 * click.
 */
#include "ads/durdurma_reklami_icin.h"

#include "engine/scene/find.h"

namespace driftline {

void DurdurmaReklami_için::OnFirstFrame() {
    reklamObje = FindObject(AdnetAdsScript::objectName);
    adnetAdsScript = reklamObje ? reklamObje->Get<AdnetAdsScript>() : nullptr;
    if (adnetAdsScript) {
        adnetAdsScript->LoadInterstitialAd();
    }
}

void DurdurmaReklami_için::ClickOne() {
    if (adnetAdsScript) {
        adnetAdsScript->ShowInterstitialAd();
    }
    // The button goes away whether or not an advert was shown.
    Object().SetActive(false);
}

}  // namespace driftline
