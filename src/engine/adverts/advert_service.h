#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"

namespace driftline {

enum class AdvertKind { Banner, Interstitial, Rewarded };

struct AdvertRequest {
    std::string unitId;
    std::string keyword;
};

struct AdvertPayment {
    std::int64_t value = 0;  ///< Millionths of the currency.
    std::string currencyCode;
};

/// One advert from a service. Its events come at the start of a later frame, never from inside a call.
class Advert {
public:
    Event<const AdvertPayment&> onPaid;
    Event<> onImpression;
    Event<> onClicked;
    Event<> onOpened;  ///< Something of it now fills the screen.
    Event<> onClosed;
    Event<const std::string&> onOpenFailed;

    virtual ~Advert() = default;

    virtual std::string ResponseInfo() const = 0;
    /// An advert is shown once.
    virtual bool CanShow() const = 0;
    /// The handler is called when a rewarded advert has been watched to its end.
    virtual void Show(Handler<> onReward = {}) = 0;
    /// Takes a banner off the screen. A full-screen advert that is showing plays to its end.
    virtual void Destroy() = 0;
};

using AdvertPtr = std::shared_ptr<Advert>;

/// A strip of the standard size at the top of the screen, which shows as soon as it has loaded.
class BannerView {
public:
    Event<> onLoaded;
    Event<const std::string&> onLoadFailed;

    virtual ~BannerView() = default;

    virtual Advert& Content() = 0;
    virtual void Load(std::string_view keyword) = 0;
};

using BannerViewPtr = std::shared_ptr<BannerView>;

/// Where adverts come from. Every handler is called in a later frame.
class AdvertService {
public:
    /// Gets the advert, or null and the error.
    using LoadHandler = Handler<const AdvertPtr&, const std::string&>;

    virtual ~AdvertService() = default;

    virtual void Initialise(Handler<> onComplete) = 0;
    virtual BannerViewPtr CreateBanner(std::string_view unitId) = 0;
    virtual void Load(AdvertKind kind, const AdvertRequest& request, LoadHandler onLoaded) = 0;
};

/// The run's service, which is the house's own.
AdvertService& Adverts();

}  // namespace driftline
