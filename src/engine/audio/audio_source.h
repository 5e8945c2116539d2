#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace quimbor {

class AudioSource;

// One clip started on a source. It plays until it has ended or its source is stopped.
class Sound {
public:
    Sound() = default;
    Sound(Ref<AudioSource> source, int voice, float length)
        : _source(std::move(source)), _voice(voice), _length(length) {}

    bool Playing() const;
    float Length() const { return _length; }
    // Waits until it no longer plays, and `pause` more.
    Wait Ended(float pause = 0) const;

private:
    Ref<AudioSource> _source;
    int _voice = 0;
    float _length = 0;
};

// Plays one main clip and any number of one-shots over it. Play time follows the engine's steps and the clips' lengths,
// whatever the time scale and with or without a sound card. Switching it or its node off stops it.
class AudioSource : public Component {
public:
    AudioClipRef clip;
    float volume = 1;
    // The speed of play: at 2 a clip lasts half as long.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    // It plays on through Audio::SetPaused.
    bool ignorePause = false;
    bool playOnEnable = false;

    void Declare(Schema& schema) override;

    // Each gives the clip's length in seconds: `co_await Seconds(source->Play(clip))`. No clip plays nothing, for 0 s.
    // Play starts the main clip afresh, or goes on with it if the source was paused.
    float Play();
    float Play(AudioClipRef newClip);
    float PlayOneShot(AudioClipRef oneShot, float volumeScale = 1) {
        return StartOneShot(std::move(oneShot), volumeScale).Length();
    }
    // A one-shot that can be waited for.
    Sound StartOneShot(AudioClipRef oneShot, float volumeScale = 1);

    // All three act on the one-shots too.
    void Stop();
    void Pause();
    void Resume();

    // True from the call that starts it, also while muted or held by the global pause, but not after its own Pause.
    bool IsPlaying() const { return !_paused && !_voices.empty(); }
    // Whether that one of its clips is still to be heard, paused or not.
    bool Plays(int voice) const;
    // Seconds into the main clip; 0 once it has ended. A position set while stopped is where the next Play starts.
    float Position() const;
    void SetPosition(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class Mixer;

    struct Voice {
        int id = 0;
        AudioClipRef clip;
        bool isMain = false;
        float volume = 1;
        double position = 0;
        double startPosition = 0;
        int64_t startFrame = Time::Frame();
    };

    // Its id, or 0 when the source is off and plays nothing.
    int StartVoice(Voice voice);

    std::vector<Voice> _voices;
    bool _paused = false;
    float _startPosition = 0;
};

}  // namespace quimbor
