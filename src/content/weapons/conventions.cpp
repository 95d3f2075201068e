/*
 * Sets up the shooter's sound routing: a shared mixer whose master volume is exposed as "Volume",
 * and audio sources that send their output to that master.
 */
#include "content/weapons/conventions.h"

#include "engine/scene/assets.h"

namespace driftline {

AudioMixerPtr ShooterMixer() {
    return Assets::Shared<AudioMixer>("Shooter", [] {
        AudioMixer mixer;
        mixer.ExposeVolume("Volume", mixer.Master());
        return mixer;
    });
}

AudioSource& AddShooterAudio(SceneObject& object) {
    return object.Add<AudioSource>([](AudioSource& source) { source.output = ShooterMixer()->Master(); });
}

}  // namespace driftline
