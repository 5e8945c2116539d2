#pragma once

#include "engine/audio/audio_source.h"

namespace quimbor {

// A clip that was started, at that many real seconds since the engine started.
struct HeardClip {
    double time = 0;
    std::string key;
    std::string words;
    // Seconds into the clip where it began: above 0 when it carries on from where it was stopped.
    double from = 0;
};

// All the audio sources at once.
class Audio {
public:
    // Holds every source but those that ignore it. A held source still counts as playing.
    static void SetPaused(bool paused);
    static bool Paused();

    // Cheap enough to ask every frame.
    static bool AnyPlaying();
    static std::vector<Ref<AudioSource>> PlayingSources();
    static void StopAll();

    // Sends the sound to the sound card from now on. Without this call, or without a card, the game runs silently.
    static void OpenDevice();
    // Starts decoding a long clip that is about to be played, if there is a card to play it.
    static void Preload(const AudioClip& clip);
    // The clips started since the last call, oldest first, but for those of muted sources. They are only noted while
    // there is no sound card.
    static std::vector<HeardClip> TakeHeard();
};

}  // namespace quimbor
