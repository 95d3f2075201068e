#pragma once

#include "ads/adnet_ads_script.h"

namespace driftline {

/// On the pause menu's advert button: offers the interstitial once.
class DurdurmaReklami_için : public Component {
public:
    Ref<SceneObject> reklamObje;
    Ref<AdnetAdsScript> adnetAdsScript;

    void ClickOne();

private:
    void OnFirstFrame() override;
};

}  // namespace driftline
