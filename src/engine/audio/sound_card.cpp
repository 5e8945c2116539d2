/*
 * Mixes the engine's voices into float stereo on SDL's audio thread. The engine hands Play the
 * full set of voices, and each id gets a channel that keeps its own cursor and gain between
 * callbacks. SDL calls Mix, which adds the channels up; `_mutex` guards the map that both sides
 * use. Channels are removed only in Play, once they have ended or faded out.
 */
#include "engine/audio/sound_card.h"

#include <SDL.h>

#include "engine/log.h"

namespace quimbor {
namespace {

constexpr int kBufferPairs = 1024;
// Volume changes take 5 ms, so that a stop does not click.
constexpr float kGainStep = 1 / (0.005f * AudioClip::kSampleRate);
// A clip that is decoded within this many seconds is heard from its start; a slower one skips ahead to stay in time.
constexpr double kMostLag = 0.15;

}  // namespace

SoundCard::SoundCard() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_AudioSpec wanted{
        .freq = AudioClip::kSampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = kBufferPairs};
    wanted.userdata = this;
    wanted.callback = [](void* card, Uint8* bytes, int size) {
        static_cast<SoundCard*>(card)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    // No changes to the format are allowed, so SDL converts for the device, and Mix can count on
    // float pairs at kSampleRate.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (_device == 0) {
        // The destructor does not run when a constructor throws, so the subsystem is released
        // here, after its message is copied.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    SDL_PauseAudioDevice(_device, 0);
}

SoundCard::~SoundCard() {
    // Closing the device ends the callbacks before the map and the mutex they use are destroyed.
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundCard::Play(const std::vector<Voice>& voices) {
    // Letting go of a clip can be slow, so it happens after the lock is released.
    std::vector<Channel> finished;
    // Declared after `finished`, so it is destroyed first.
    const std::scoped_lock lock(_mutex);
    // Every channel that is not ringing out is presumed stopped, until the list below names it
    // again.
    for (auto& [id, channel] : _channels) channel.stopped = !channel.ringingOut;
    for (const Voice& voice : voices) {
        Channel& channel = _channels[voice.id];
        channel.voice = voice;
        channel.stopped = false;
        channel.TakeSamplesIfDecoded();
    }
    std::erase_if(_channels, [&](const auto& entry) {
        if (!entry.second.Over()) return false;
        finished.emplace_back(entry.second).voice.clip->DonePlaying();
        return true;
    });
}

void SoundCard::LetRingOut(int id) {
    const std::scoped_lock lock(_mutex);
    if (const auto channel = _channels.find(id); channel != _channels.end()) channel->second.ringingOut = true;
}

void SoundCard::Mix(std::span<float> out) {
    std::ranges::fill(out, 0.0f);
    const std::scoped_lock lock(_mutex);
    for (auto& [id, channel] : _channels) channel.AddTo(out);
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

void SoundCard::Channel::TakeSamplesIfDecoded() {
    if (samples || broken) return;
    if (!decoded.valid()) decoded = voice.clip->Decoded();
    // A wait of zero only polls: blocking here would hold the lock that the audio thread needs.
    if (decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    try {
        // The pointer stays valid because the channel keeps `decoded`, which shares ownership of
        // the result.
        samples = &decoded.get();
    } catch (const std::exception& error) {
        broken = true;
        Log::Error("the asset \"{}\" is corrupt: {}", voice.clip->Key(), error.what());
    }
    // For a voice started at 2 s, being at 2.1 s now still plays from 2 s, but at 2.5 s it joins
    // there.
    const bool late = voice.position - voice.startPosition > kMostLag;
    cursor = (late ? voice.position : voice.startPosition) * AudioClip::kSampleRate;
    // Only the very start of a clip comes in at full volume, which keeps its attack; joining
    // midway fades in.
    gain = cursor == 0 && !voice.held ? voice.volume : 0;
}

bool SoundCard::Channel::Over() const {
    if (!stopped && !ringingOut) return false;
    // The cursor counts pairs and size() counts single values, hence the doubling.
    return !samples || 2 * cursor >= samples->size() || (stopped && gain == 0);
}

void SoundCard::Channel::AddTo(std::span<float> out) {
    const size_t pairs = samples ? samples->size() / 2 : 0;
    const bool silenced = stopped || voice.held;
    const float wantedGain = silenced ? 0 : voice.volume;
    for (size_t i = 0; i + 1 < out.size() && pairs > 0; i += 2) {
        if (voice.loop && cursor >= pairs) cursor = std::fmod(cursor, pairs);
        // A held voice returns without moving its cursor, so it resumes where it faded out.
        if (cursor >= pairs || (silenced && gain == 0)) return;
        // The clamp lets the last step land exactly on the wanted gain, which the tests for 0 rely
        // on.
        gain += std::clamp(wantedGain - gain, -kGainStep, kGainStep);

        // The pitch can put the cursor between pairs: 10.25 takes three quarters of pair 10 and
        // one quarter of pair 11.
        const auto before = static_cast<size_t>(cursor);
        const size_t after = std::min(before + 1, pairs - 1);
        const auto between = static_cast<float>(cursor - before);
        for (size_t ear : {0, 1}) {
            const float sample = glm::mix<float>((*samples)[2 * before + ear], (*samples)[2 * after + ear], between);
            out[i + ear] += gain * sample / 32768;
        }
        cursor += voice.pitch;
    }
}

}  // namespace quimbor
