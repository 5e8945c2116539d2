#pragma once

#include <map>
#include <mutex>
#include <span>

#include "engine/audio/audio_clip.h"

namespace quimbor {

// Adds the voices up and plays them, on the audio device's thread. It only follows the engine: nothing in the game
// depends on how far it has got.
class SoundCard {
public:
    struct Voice {
        int id = 0;
        AudioClipRef clip;
        double position = 0;
        double startPosition = 0;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool held = false;
    };

    // Throws when there is no device.
    SoundCard();
    ~SoundCard();

    // What should be heard from now on. Any other voice is faded out at once.
    void Play(const std::vector<Voice>& voices);
    // The voice is over by the engine's clock; the card, which is a little behind, may finish it.
    void LetRingOut(int id);

private:
    struct Channel {
        Voice voice;
        std::shared_future<AudioClip::Samples> decoded;
        // Null until the clip is decoded.
        const AudioClip::Samples* samples = nullptr;
        // In pairs of samples.
        double cursor = 0;
        float gain = 0;
        bool ringingOut = false;
        bool stopped = false;
        bool broken = false;

        void TakeSamplesIfDecoded();
        bool Over() const;
        void AddTo(std::span<float> out);
    };

    void Mix(std::span<float> out);

    uint32_t _device = 0;
    std::mutex _mutex;
    std::map<int, Channel> _channels;
};

}  // namespace quimbor
