#pragma once

#include <memory>
#include <string_view>

#include "engine/core/string_map.h"

namespace driftline {

class MixerGroup;
using MixerGroupPtr = std::shared_ptr<MixerGroup>;

/// A fader that sources play through, and that may feed another group.
class MixerGroup {
public:
    explicit MixerGroup(MixerGroupPtr parent = nullptr) : parent(std::move(parent)) {}

    /// Negative infinity is silence.
    float decibels = 0.0f;

    /// The factor of this fader and all those above it.
    float Gain() const;

private:
    MixerGroupPtr parent;
};

/// A tree of groups whose faders can be worked by name.
class AudioMixer {
public:
    const MixerGroupPtr& Master() const { return master; }
    MixerGroupPtr AddGroup() const { return std::make_shared<MixerGroup>(master); }

    void ExposeVolume(std::string_view parameter, MixerGroupPtr group);
    /// In decibels. A parameter that is not exposed is warned about, and reads as 0.
    void SetParameter(std::string_view parameter, float value);
    float Parameter(std::string_view parameter) const;

private:
    MixerGroup* Exposed(std::string_view parameter) const;

    MixerGroupPtr master = std::make_shared<MixerGroup>();
    StringMap<MixerGroupPtr> parameters;
};

using AudioMixerPtr = std::shared_ptr<AudioMixer>;

}  // namespace driftline
