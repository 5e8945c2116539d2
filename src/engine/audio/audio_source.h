#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace quimbor {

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
    float PlayOneShot(AudioClipRef oneShot, float volumeScale = 1);

    // All three act on the one-shots too.
    void Stop();
    void Pause();
    void Resume();

    // True from the call that starts it, also while muted or held by the global pause, but not after its own Pause.
    bool IsPlaying() const { return !_paused && !_voices.empty(); }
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

    void StartVoice(Voice voice);

    std::vector<Voice> _voices;
    bool _paused = false;
    float _startPosition = 0;
};

}  // namespace quimbor
