/*
 * Offers two pieces of music, each as one clip.
 */
#pragma once

#include "engine/audio/audio_clip.h"

namespace driftline::sounds {

// Loops.
AudioClipPtr MenuMusic();
AudioClipPtr DrivingMusic();

}  // namespace driftline::sounds
