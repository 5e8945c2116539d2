#pragma once

#include "core/serializable_dictionary.h"
#include "engine/audio/audio_source.h"
#include "engine/text/rich_text.h"

namespace quimbor {

// Clips by name, kept with a scene.
using StringToAudioClipDictionary = SerializableDictionary<std::string, AudioClipRef>;

// A word of a Karaoke, or in progress mode its whole text. Times are seconds of the clip.
struct KaraokeWordModel {
    std::string name;
    float startTime = 0;
    float outTime = 0;
    bool isPainted = false;
    // The name, in its colour tag once it is painted.
    std::string lyric = name;
};

// The read-along text of the older card game, which follows the clip of its own audio source by rewriting its node's
// text: in proportion to the play position, or else word by word by the times in `words`.
class Karaoke : public Component {
public:
    using AudioDidStop = std::function<void()>;

    bool useAsAudioProgress = false;
    bool playOnWake = false;
    // Progress mode: the seconds of the clip before the painting starts.
    float progressDelayStart = 0;
    Color color = colors::kRed;
    Ref<AudioSource> audioSource;
    std::vector<KaraokeWordModel> words;
    // When the painting has reached the end; the plain text comes back a second later.
    AudioDidStop audioSourceDidStop;

    void LoadData();
    // Gives the clip's length.
    float RunKaraoke();
    bool AudioFinish() const { return _audioFinish; }
    // In progress mode only.
    void SetText(std::string text);
    void DigestText();

    void PaintWord(int index);
    void ChangeLyrics() { Show(&KaraokeWordModel::lyric); }
    void ChangeLyricsAsProgress() { ChangeLyrics(); }
    void ResetLyrics() { Show(&KaraokeWordModel::name); }
    Routine<> WaitToOriginal(float seconds);

    void Declare(Schema& schema) override;

private:
    void Start() override { LoadData(); }
    void Update() override;
    void FollowProgress(float position);
    void FollowWords(float position);
    void Finish();
    void Show(std::string KaraokeWordModel::* form);

    int _index = 0;
    bool _audioFinish = false;
};

}  // namespace quimbor
