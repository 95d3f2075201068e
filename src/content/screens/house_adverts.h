#pragma once

namespace driftline {

class AdvertScreen;

/// Gives a house advert its look: the game's own levels, advertised in turn.
void DressHouseAdvert(AdvertScreen& screen);

}  // namespace driftline
