/*
 * Multiplies a group's linear factor with those of its parents, and lets a fader be set or read by
 * the name it was exposed under.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include "engine/core/log.h"

namespace driftline {

float MixerGroup::Gain() const {
    // Factors multiply where decibels add: a group at -20 dB under a parent at -20 dB gives 0.1 *
    // 0.1 = 0.01.
    return std::pow(10.0f, decibels / 20.0f) * (parent ? parent->Gain() : 1.0f);
}

void AudioMixer::ExposeVolume(std::string_view parameter, MixerGroupPtr group) {
    FindOrAdd(parameters, parameter) = std::move(group);
}

void AudioMixer::SetParameter(std::string_view parameter, float value) {
    if (MixerGroup* group = Exposed(parameter)) {
        group->decibels = value;
    }
}

float AudioMixer::Parameter(std::string_view parameter) const {
    const MixerGroup* group = Exposed(parameter);
    return group != nullptr ? group->decibels : 0.0f;
}

MixerGroup* AudioMixer::Exposed(std::string_view parameter) const {
    const auto found = parameters.find(parameter);
    if (found == parameters.end()) {
        Log::Warning("The mixer has no parameter \"{}\"", parameter);
        return nullptr;
    }
    return found->second.get();
}

}  // namespace driftline
