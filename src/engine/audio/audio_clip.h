#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace driftline {

inline constexpr int samplesPerSecond = 44100;

/// One channel of sound, in -1..1.
using Samples = std::vector<float>;

int SampleCount(float seconds);

/// A sound of known length. It holds only the recipe for its samples, so it costs nothing until a device
/// plays it.
class AudioClip {
public:
    /// Fills silent samples of the clip's length. It may run on another thread, so it must not touch the run.
    using Recipe = std::function<void(Samples&)>;

    /// Without a recipe the clip is silent.
    AudioClip(std::string name, float seconds, Recipe recipe = {});

    const std::string& Name() const { return name; }
    /// Seconds at pitch 1.
    float Length() const { return length; }
    Samples Synthesise() const;

private:
    std::string name;
    float length;
    Recipe recipe;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace driftline
