#pragma once

#include "engine/adverts/advert_service.h"
#include "engine/scene/component.h"

namespace driftline {

/// The root of a house advert while it is showing. It counts in unscaled time, so it runs in a paused game.
class AdvertScreen : public Component {
public:
    AdvertKind kind = AdvertKind::Banner;
    /// Counts the adverts shown in this run, for taking turns among several.
    int serial = 0;
    float secondsLeft = 0.0f;

    /// With the whole seconds left, in every frame up to the one in which that is 0.
    Event<int> onCountDown;
    Event<> onWatched;
    Event<> onClicked;
    Event<> onClosed;

    void Click() { onClicked.Raise(); }
    /// Does nothing until the count-down is over.
    void Close();

private:
    void OnFrame() override;

    bool watched = false;
};

}  // namespace driftline
