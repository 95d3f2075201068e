#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"

namespace driftline {

/// Plays one of its clips at random.
class ZK_PlaySound : public Component {
public:
    Ref<AudioSource> source;
    std::vector<AudioClipPtr> sounds;
    Vec2 pitchRange{0.9f, 1.1f};
    float volume = 1.0f;

    void PlayCurrentSound();

private:
    void OnCreate() override { source = Object().GetOrAdd<AudioSource>(); }
};

class RigidBody;

/// Starts its body asleep, so that it costs nothing until something hits it.
class ZK_Prop : public Component {
public:
    Ref<RigidBody> rigid;

private:
    void OnFirstFrame() override;
};

/// On an animated camera: hands its field of view to the real one while that is below it.
class ZK_SetFOVFromAnim : public Component {
public:
    Ref<Camera> animCamera;
    Ref<Camera> targetCamera;

private:
    void OnEnable() override { animCamera = Get<Camera>(); }
    void OnFrame() override;
};

/// Turns a label in the world to face the viewer.
class ZK_TextToCameraRotation : public Component {
private:
    void OnFrame() override;
};

}  // namespace driftline
