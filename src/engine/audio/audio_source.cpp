/*
 * Keeps the list of voices a source is playing: at most one main voice, and one-shots beside it.
 * Play and StartOneShot both go through StartVoice, which gives the voice its id and reports it to
 * the Mixer. A Sound holds such an id and asks later whether it is still listed. Nothing here
 * moves a position on as time passes.
 */
#include "engine/audio/audio_source.h"

#include <utility>

#include "engine/audio/mixer.h"

namespace quimbor {

QUIMBOR_COMPONENT(AudioSource);

void AudioSource::Declare(Schema& schema) {
    schema.Field("clip", clip);
    schema.Field("volume", volume);
    schema.Field("pitch", pitch);
    schema.Field("loop", loop);
    schema.Field("mute", mute);
    schema.Field("ignorePause", ignorePause);
    schema.Field("playOnEnable", playOnEnable);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

float AudioSource::Play() {
    const auto main = std::ranges::find_if(_voices, &Voice::isMain);
    // If the clip field was changed during the pause, the new clip starts afresh instead. A main
    // voice always has a clip, so a match also means that clip is not null.
    if (_paused && main != _voices.end() && main->clip == clip) {
        Resume();
        return clip->Length();
    }
    return Play(clip);
}

float AudioSource::Play(AudioClipRef newClip) {
    clip = std::move(newClip);
    // One-shots stay. The old main voice goes even when the new clip is null.
    std::erase_if(_voices, [](const Voice& voice) { return voice.isMain; });
    if (!clip) return 0;
    // A set position serves one start: after SetPosition(3) on a stopped source, this Play begins
    // at 3 s and the one after it at 0.
    StartVoice({.clip = clip, .isMain = true, .position = std::exchange(_startPosition, 0)});
    return clip->Length();
}

Sound AudioSource::StartOneShot(AudioClipRef oneShot, float volumeScale) {
    if (!oneShot) return {};
    // Read before the clip is moved away below.
    const float length = oneShot->Length();
    return {this, StartVoice({.clip = std::move(oneShot), .volume = volumeScale}), length};
}

int AudioSource::StartVoice(Voice voice) {
    // Not ActiveAndEnabled: a neighbour's create step may play before this one's has run.
    if (!Enabled() || !node->Active()) return 0;
    Mixer& mixer = TheService<Mixer>();
    voice.id = mixer.NewVoiceId();
    voice.startPosition = voice.position;
    mixer.Started(*this, voice.clip, voice.position);
    _voices.push_back(std::move(voice));
    // The pause belongs to the whole source, so starting a one-shot also lets a paused main clip
    // go on.
    _paused = false;
    return _voices.back().id;
}

bool AudioSource::Plays(int voice) const {
    return std::ranges::any_of(_voices, [voice](const Voice& playing) { return playing.id == voice; });
}

bool Sound::Playing() const {
    return _voice != 0 && _source && _source->Plays(_voice);
}

Wait Sound::Ended(float pause) const {
    // The end is noted at the first check that finds the sound over: noted at 10 s with a pause of
    // 0.5, the wait lasts until 10.5 s.
    return Until([sound = *this, pause, endedAt = std::optional<double>()]() mutable {
        if (sound.Playing()) return false;
        if (!endedAt) endedAt = Time::Now();
        return Time::HasReached(*endedAt + pause, Time::Now());
    });
}

void AudioSource::Stop() {
    _voices.clear();
    _paused = false;
    _startPosition = 0;
}

void AudioSource::Pause() {
    _paused = true;
}

void AudioSource::Resume() {
    _paused = false;
}

float AudioSource::Position() const {
    const auto main = std::ranges::find_if(_voices, &Voice::isMain);
    return main == _voices.end() ? _startPosition : static_cast<float>(main->position);
}

void AudioSource::SetPosition(float seconds) {
    seconds = std::max(seconds, 0.0f);
    const auto main = std::ranges::find_if(_voices, &Voice::isMain);
    if (main == _voices.end()) {
        _startPosition = seconds;
        return;
    }
    main->position = main->startPosition = seconds;
    // To the sound card, a jump is one voice ending and another starting.
    main->id = TheService<Mixer>().NewVoiceId();
}

}  // namespace quimbor
