/*
 * Plays a frame's list of voices on a fixed set of OpenAL sources. Play compares the list with the
 * channels by voice id: channels whose voice is gone are released, held ones are updated, and new
 * voices get a buffer and a free channel. The backend owns device, context, sources and buffers,
 * and frees them in the order that OpenAL demands. A loopback device takes the same path, but its
 * mix is fetched with Render.
 */
#include "engine/audio/audio_device.h"

#include <optional>

#include "engine/audio/clip_buffers.h"
#include "engine/core/log.h"

namespace driftline {
namespace {

constexpr float longestClipWaitedFor = 3.0f;
/// The device runs a little behind the game's clock, so a sound this near its end is left to finish.
constexpr float ringOutSeconds = 0.08f;
// Gain of the whole mix. One voice at full level peaks at 0.7, but two together reach 1.4, which
// is left to the limiter that Start asks for.
constexpr float headroom = 0.7f;

/// One of the device's sources. It is free, though it may still ring out, while `voiceId` is 0.
struct Channel {
    ALuint source = 0;
    std::uint64_t voiceId = 0;
    // Kept after Load because Release needs its length.
    AudioClipPtr clip;
    bool loop = false;

    bool IsSounding() const {
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    // A 2 second clip released at 1.95 has 0.05 seconds left and plays out; at 1.5 it is stopped.
    // A loop has no end to wait for, so it is stopped at once.
    void Release() {
        float played = 0.0f;
        alGetSourcef(source, AL_SEC_OFFSET, &played);
        if (loop || clip->Length() - played > ringOutSeconds) {
            alSourceStop(source);
        }
        voiceId = 0;
    }

    void Load(const Voice& voice, ALuint buffer) {
        // OpenAL refuses to change the buffer of a source that is playing, and this channel may
        // still be ringing out.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        // An offset past the end is an error in OpenAL, so it is held to the last sample: 44099
        // for a clip of one second.
        alSourcei(source, AL_SAMPLE_OFFSET,
                  std::min(SampleCount(voice.time), SampleCount(voice.clip->Length()) - 1));
        voiceId = voice.id;
        clip = voice.clip;
    }

    // Runs for each held voice on each Play, so gain, pitch and place can change while it sounds.
    void Follow(const Voice& voice, ALuint filter) {
        loop = voice.loop;
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcef(source, AL_GAIN, voice.gain);
        alSourcef(source, AL_PITCH, voice.pitch);
        // The device's listener looks down -z.
        alSource3f(source, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
        // The length of the direction says how clearly the sound comes from one side. At length 1
        // the radius is 0, a point; at 0.25 it is 0.75; at 0 it is 1 and the sound surrounds the
        // listener.
        alSourcef(source, AL_SOURCE_RADIUS, Clamp01(1.0f - voice.direction.Length()));
        alFilterf(filter, AL_BANDPASS_GAINLF, voice.bassGain);
        alFilterf(filter, AL_BANDPASS_GAINHF, voice.trebleGain);
        // Attaching copies the filter's settings into the source. That is why one filter can serve
        // all channels, and why it has to be attached again after each change.
        alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(filter));
    }
};

}  // namespace

struct AudioDevice::Backend {
    Backend(ALCdevice* device, ALCcontext* context, int voiceCount, float longestWait)
        : device(device), context(context), channels(voiceCount), buffers(std::in_place, longestWait) {
        alcMakeContextCurrent(context);
        // Distance does not weaken a sound here; its loudness comes from the voice's own gain.
        alDistanceModel(AL_NONE);
        alListenerf(AL_GAIN, headroom);
        alGenFilters(1, &filter);
        alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
        for (Channel& channel : channels) {
            alGenSources(1, &channel.source);
        }
    }

    // Sources go first, since a buffer that is attached to one cannot be deleted. The buffers are
    // an optional so that they can be destroyed here, while the context is still current; as a
    // plain member they would outlast this body.
    ~Backend() {
        for (const Channel& channel : channels) {
            alDeleteSources(1, &channel.source);
        }
        alDeleteFilters(1, &filter);
        buffers.reset();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    /// Prefers one that has fallen silent to one that is ringing out.
    Channel* FreeChannel() {
        Channel* ringing = nullptr;
        for (Channel& channel : channels) {
            if (channel.voiceId == 0) {
                if (!channel.IsSounding()) {
                    return &channel;
                }
                ringing = &channel;
            }
        }
        return ringing;
    }

    // Voice ids must not be 0, or the search would match a free channel. A voice that finds no
    // buffer or channel is skipped for now; if it is still listed at the next Play it is tried
    // again, and starts at the time it has reached by then.
    void Sound(const Voice& voice) {
        if (const auto held = std::ranges::find(channels, voice.id, &Channel::voiceId);
            held != channels.end()) {
            held->Follow(voice, filter);
            return;
        }
        const ALuint buffer = buffers->Find(voice.clip);
        if (Channel* channel = buffer != 0 ? FreeChannel() : nullptr) {
            channel->Load(voice, buffer);
            channel->Follow(voice, filter);
            alSourcePlay(channel->source);
        }
    }

    ALCdevice* device;
    ALCcontext* context;
    ALuint filter = 0;
    std::vector<Channel> channels;
    std::optional<ClipBuffers> buffers;
};

namespace {

std::shared_ptr<AudioDevice> Start(ALCdevice* device, std::vector<ALCint> attributes, int voiceCount,
                                   float longestWait) {
    // A few explosions at once exceed the headroom, and a device that mixes in floats would let them clip.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    // A missing device and a failed context end in the same warning, and a null result means
    // playing without sound. On success the backend takes over both handles.
    ALCcontext* context = device != nullptr ? alcCreateContext(device, attributes.data()) : nullptr;
    if (context == nullptr) {
        if (device != nullptr) {
            alcCloseDevice(device);
        }
        Log::Warning("No sound device could be opened; playing without sound.");
        return nullptr;
    }
    return std::make_shared<AudioDevice>(
        std::make_unique<AudioDevice::Backend>(device, context, voiceCount, longestWait));
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Open() {
    return Start(alcOpenDevice(nullptr), {}, defaultVoiceCount, longestClipWaitedFor);
}

// Nothing reaches the speakers. The format is fixed to stereo floats because Render reads it so,
// and the wait for a clip has no limit.
std::shared_ptr<AudioDevice> AudioDevice::OpenLoopback(int voiceCount) {
    const std::vector<ALCint> format = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,           ALC_FREQUENCY,   samplesPerSecond};
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), format, voiceCount, infinity);
}

AudioDevice::AudioDevice(std::unique_ptr<Backend> backend) : backend(std::move(backend)) {}

// Defined here, where Backend is a complete type.
AudioDevice::~AudioDevice() = default;

int AudioDevice::VoiceCount() const {
    return Count(backend->channels);
}

void AudioDevice::Play(std::span<const Voice> voices) {
    // The changes of one frame reach the mix together, so that a cross-fade never dips.
    alDeferUpdatesSOFT();
    // Releases come before the new voices, so that a channel freed in this frame can be used again
    // in the same one.
    for (Channel& channel : backend->channels) {
        if (channel.voiceId != 0 && std::ranges::find(voices, channel.voiceId, &Voice::id) == voices.end()) {
            channel.Release();
        }
    }
    for (const Voice& voice : voices) {
        backend->Sound(voice);
    }
    alProcessUpdatesSOFT();
    backend->buffers->Sweep();
}

// Needs a device from OpenLoopback. OpenAL counts a left and right pair as one: 0.5 seconds are
// 22050 pairs, so 44100 floats, which are then split into the two sides.
StereoSamples AudioDevice::Render(float seconds) {
    const int count = SampleCount(seconds);
    Samples interleaved(2 * static_cast<std::size_t>(count));
    alcRenderSamplesSOFT(backend->device, interleaved.data(), count);
    StereoSamples mix;
    for (std::size_t i = 0; i < interleaved.size(); i += 2) {
        mix.left.push_back(interleaved[i]);
        mix.right.push_back(interleaved[i + 1]);
    }
    return mix;
}

}  // namespace driftline
