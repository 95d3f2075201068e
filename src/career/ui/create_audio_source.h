#pragma once

#include "vehicle/effects/audio_source.h"

namespace driftline {

/// The career makes its sound sources and their filters just as the cars do.
class ZK_CreateAudioSource : public VKTA_AudioSource {};

}  // namespace driftline
