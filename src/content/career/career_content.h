#pragma once

namespace driftline {

class AdnetAdsScript;

/// The career's settings, its car list with the networked templates, and the look of the house adverts. The
/// vehicles must be registered first.
void RegisterCareerContent();

/// For a scene builder: the music, the toast line, the options' applier and the advert manager.
AdnetAdsScript& AddCareerServices();

}  // namespace driftline
