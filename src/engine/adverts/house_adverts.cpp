/*
 * Serves adverts as objects built in the game's own scene. Handlers are not called from inside
 * Load or Show: those queue calls with Post, and a hook in the world's Adverts stage runs the
 * queue. A load hands out a HouseAdvert, whose Show gets a screen from Present and passes that
 * screen's events on through the same queue. A banner wraps one such advert and shows it by itself
 * once it has loaded.
 */
#include "engine/adverts/house_adverts.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace driftline {
namespace {

HouseAdverts& Service() {
    return PerRun<HouseAdverts>();
}

class HouseAdvert final : public Advert, public std::enable_shared_from_this<HouseAdvert> {
public:
    HouseAdvert(AdvertKind kind, std::string unitId) : kind(kind), unitId(std::move(unitId)) {}

    const std::string& UnitId() const { return unitId; }
    std::string ResponseInfo() const override { return "house advert for " + unitId; }
    bool CanShow() const override { return !spent; }

    void Show(Handler<> onReward) override {
        // Read before `spent` is set, or the first Show would count as a second one. A failed
        // attempt uses the advert up as well.
        const std::string error = spent ? "The advert has been used." : Service().showError;
        spent = true;
        // `showError` does not stop a banner, which reports its failures when it loads.
        if (!error.empty() && kind != AdvertKind::Banner) {
            Later([error](Advert& self) { self.onOpenFailed.Raise(error); });
            return;
        }
        screen = Service().Present(kind);
        Relay(screen->onClicked, &Advert::onClicked);
        Relay(screen->onClosed, &Advert::onClosed);
        if (kind == AdvertKind::Rewarded) {
            screen->onWatched.Subscribe(screen, [onReward] { Service().Post(onReward); });
        }
        // Queued, so that a caller who subscribes just after Show returns still hears these.
        Later([fillsScreen = kind != AdvertKind::Banner](Advert& self) {
            if (fillsScreen) {
                self.onOpened.Raise();
            }
            self.onImpression.Raise();
            self.onPaid.Raise({.value = 0, .currencyCode = "USD"});
        });
    }

    void Destroy() override {
        spent = true;
        // A full-screen advert that is already up is left there. The screen is empty if Show has
        // not run.
        if (kind == AdvertKind::Banner && screen) {
            screen->Object().Destroy();
        }
    }

private:
    void Later(std::function<void(Advert&)> call) {
        // The shared pointer keeps the advert alive until the call has run. It exists only once a
        // shared_ptr owns the advert, so the constructor must not come here.
        Service().Post([self = shared_from_this(), call = std::move(call)] { call(*self); });
    }

    /// The screen's handler keeps the advert alive, so one that is released while showing still reports.
    void Relay(Event<>& from, Event<> Advert::*to) {
        from.Subscribe(screen, [self = shared_from_this(), to] {
            self->Later([to](Advert& advert) { (advert.*to).Raise(); });
        });
    }

    AdvertKind kind;
    std::string unitId;
    bool spent = false;
    Ref<AdvertScreen> screen;
};

class HouseBanner final : public BannerView, public std::enable_shared_from_this<HouseBanner> {
public:
    explicit HouseBanner(std::string_view unitId)
        : advert(std::make_shared<HouseAdvert>(AdvertKind::Banner, std::string(unitId))) {}

    Advert& Content() override { return *advert; }

    void Load(std::string_view /*keyword*/) override {
        Service().Post([self = shared_from_this()] { self->FinishLoading(); });
    }

private:
    void FinishLoading() {
        if (const std::string error = Service().LoadErrorFor(advert->UnitId()); !error.empty()) {
            onLoadFailed.Raise(error);
        } else if (advert->CanShow()) {
            // Not reached if Destroy came between Load and this call, since that marks the advert
            // as spent.
            advert->Show({});
            onLoaded.Raise();
        }
    }

    std::shared_ptr<HouseAdvert> advert;
};

}  // namespace

AdvertService& Adverts() {
    return Service();
}

HouseAdverts::HouseAdverts() {
    World::Current().AddHook(Stage::Adverts, [this] { RunPosted(); });
}

void HouseAdverts::RunPosted() {
    // The queue is emptied before its calls run, so whatever they post waits for the next run and
    // cannot disturb this loop.
    for (const std::function<void()>& call : std::exchange(posted, {})) {
        try {
            call();
        } catch (const std::logic_error& error) {
            Log::Error("A handler of an advert failed: {}", error.what());
        }
    }
}

BannerViewPtr HouseAdverts::CreateBanner(std::string_view unitId) {
    return std::make_shared<HouseBanner>(unitId);
}

void HouseAdverts::Load(AdvertKind kind, const AdvertRequest& request, LoadHandler onLoaded) {
    // The request is copied into the call, as the caller's own may be gone by then. The error is
    // looked up when the call runs, so a change of `loadError` before that still counts.
    Post([=, this] {
        const std::string error = LoadErrorFor(request.unitId);
        onLoaded(error.empty() ? std::make_shared<HouseAdvert>(kind, request.unitId) : nullptr, error);
    });
}

std::string HouseAdverts::LoadErrorFor(std::string_view unitId) const {
    return unitId.empty() ? "The advert unit has no identifier." : loadError;
}

AdvertScreen& HouseAdverts::Present(AdvertKind kind) {
    Ref<AdvertScreen> screen;
    // The fields are filled in before the object wakes, and `dress` comes last so that it can read
    // them.
    BuildAndWake([&] {
        screen = SceneObject::Create(kind == AdvertKind::Banner ? "Banner" : "Advert").Add<AdvertScreen>();
        screen->kind = kind;
        screen->serial = shownCount++;
        screen->secondsLeft = kind == AdvertKind::Rewarded ? rewardedSeconds : interstitialSeconds;
        if (dress) {
            dress(*screen);
        }
    });
    return *screen;
}

}  // namespace driftline
