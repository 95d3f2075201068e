#pragma once

#include "engine/audio/audio_clip.h"

namespace driftline::sounds {

AudioClipPtr Click();
AudioClipPtr Hover();
AudioClipPtr Refusal();
AudioClipPtr LabelSlide();
AudioClipPtr CountingPoints();
AudioClipPtr Coin();
AudioClipPtr Purchase();
/// A drift combo ends in a crash.
AudioClipPtr ComboLost();

}  // namespace driftline::sounds
