#pragma once

#include <deque>

#include "engine/audio/audio.h"
#include "engine/audio/sound_card.h"
#include "engine/engine.h"

namespace quimbor {

// Moves every source's play time on, and tells the sound card what should be heard. It is the engine's own: game code
// uses Audio.
class Mixer : public Service {
public:
    bool paused = false;

    void OnPhase(Phase phase) override;

    int NewVoiceId() { return ++_lastVoiceId; }
    void Started(AudioSource& source, const AudioClipRef& clip, double from = 0);
    // Those that have something to play, or had earlier in this step.
    const std::vector<Ref<AudioSource>>& Sources() const { return _sources; }

    void OpenDevice();
    bool HasCard() const { return _card != nullptr; }
    std::vector<HeardClip> TakeHeard();

private:
    struct StartedClip {
        double time = 0;
        AudioClipRef clip;
        double from = 0;
    };

    bool Held(const AudioSource& source) const { return source._paused || (paused && !source.ignorePause); }
    void Advance(AudioSource& source);
    void FeedCard();

    std::vector<Ref<AudioSource>> _sources;
    std::deque<StartedClip> _started;
    std::unique_ptr<SoundCard> _card;
    int _lastVoiceId = 0;
};

}  // namespace quimbor
