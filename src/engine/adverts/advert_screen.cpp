/*
 * Counts an advert down frame by frame and unlocks Close once the time has run out.
 */
#include "engine/adverts/advert_screen.h"

namespace driftline {

void AdvertScreen::Close() {
    if (watched && IsLive()) {
        onClosed.Raise();
        Object().SetActive(false);
        Object().Destroy();
    }
}

void AdvertScreen::OnFrame() {
    if (watched) {
        return;
    }
    secondsLeft = std::max(0.0f, secondsLeft - Time::UnscaledDelta());
    onCountDown.Raise(static_cast<int>(std::ceil(secondsLeft)));
    // The comparison can be exact because the clamp yields 0.0f itself.
    watched = secondsLeft == 0.0f;
    if (watched) {
        onWatched.Raise();
    }
}

}  // namespace driftline
