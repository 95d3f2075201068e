#pragma once

#include "engine/adverts/advert_screen.h"

namespace driftline {

/// The built-in service: it shows the game's own adverts, earns nothing and contacts nobody.
class HouseAdverts : public AdvertService {
public:
    /// Builds an advert's look on its object, before that wakes. Without it an advert is invisible.
    std::function<void(AdvertScreen&)> dress;
    float interstitialSeconds = 2.0f;
    float rewardedSeconds = 5.0f;
    /// While one of these is not empty, loading or showing fails with that error.
    std::string loadError;
    std::string showError;

    HouseAdverts();

    void Initialise(Handler<> onComplete) override { Post(onComplete); }
    BannerViewPtr CreateBanner(std::string_view unitId) override;
    void Load(AdvertKind kind, const AdvertRequest& request, LoadHandler onLoaded) override;

    /// For its adverts: runs the call at the start of the next frame.
    void Post(std::function<void()> call) { posted.push_back(std::move(call)); }
    AdvertScreen& Present(AdvertKind kind);
    /// Empty when that unit can be loaded.
    std::string LoadErrorFor(std::string_view unitId) const;

private:
    void RunPosted();

    std::vector<std::function<void()>> posted;
    int shownCount = 0;
};

}  // namespace driftline
