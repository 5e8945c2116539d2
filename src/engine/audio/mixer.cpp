/*
 * Keeps every sounding voice's play time in engine steps and, when a sound card is open, tells it
 * what to play. Sources join the list through Started. The input phase drops those with no voices
 * left and advances the rest, and the end of the step sends the card the full set of voices. With
 * no card, starts are logged for TakeHeard to collect.
 */
#include "engine/audio/mixer.h"

#include <utility>

namespace quimbor {
namespace {

constexpr size_t kMostRemembered = 4096;

}  // namespace

void Mixer::OnPhase(Phase phase) {
    if (phase == Phase::Input) {
        std::erase_if(_sources, [](const Ref<AudioSource>& source) { return !source || source->_voices.empty(); });
        for (const Ref<AudioSource>& source : _sources) Advance(*source);
    }
    if (phase == Phase::EndOfStep && _card) FeedCard();
}

void Mixer::Started(AudioSource& source, const AudioClipRef& clip, double from) {
    if (std::ranges::find(_sources, &source, &Ref<AudioSource>::OrNull) == _sources.end()) _sources.push_back(&source);
    // Remembering a clip would keep its decoded samples, and with a sound card there is no need. A muted source, such
    // as one that only keeps time, is heard by nobody.
    if (_card || source.mute) return;
    // One entry is added at a time, so testing for equality is enough to hold the log at its
    // limit; the oldest start goes first.
    if (_started.size() == kMostRemembered) _started.pop_front();
    _started.push_back({Time::RealNow(), clip, from});
}

void Mixer::Advance(AudioSource& source) {
    if (Held(source)) return;
    std::erase_if(source._voices, [&](AudioSource::Voice& voice) {
        // A button may have started it earlier in this very phase.
        if (voice.startFrame == Time::Frame()) return false;
        const double length = voice.clip->Length();
        // Positions are in seconds of the clip: at pitch 2 a step adds 2/60 s. A negative pitch
        // counts as 0, so the voice stands still.
        voice.position += std::max(source.pitch, 0.0f) / static_cast<double>(Time::kStepsPerSecond);
        if (!Time::HasReached(length, voice.position)) return false;
        if (voice.isMain && source.loop) {
            // The overshoot is kept, so loops do not drift: 1.01 s into a 1 s clip becomes 0.01.
            // HasReached may say yes a hair early, which would make the difference negative.
            voice.position = std::max(voice.position - length, 0.0);
            return false;
        }
        // This must come before the next FeedCard, whose list lacks the voice: without the mark
        // the card would fade it out.
        if (_card) _card->LetRingOut(voice.id);
        return true;
    });
}

void Mixer::FeedCard() {
    std::vector<SoundCard::Voice> voices;
    for (const Ref<AudioSource>& source : _sources) {
        // The source may have been destroyed since the input phase cleared the list.
        if (!source) continue;
        for (const AudioSource::Voice& voice : source->_voices) {
            voices.push_back({.id = voice.id,
                              .clip = voice.clip,
                              .position = voice.position,
                              .startPosition = voice.startPosition,
                              .volume = source->mute ? 0 : source->volume * voice.volume,
                              .pitch = std::max(source->pitch, 0.0f),
                              .loop = voice.isMain && source->loop,
                              .held = Held(*source)});
        }
    }
    _card->Play(voices);
}

void Mixer::OpenDevice() {
    try {
        if (!_card) _card = std::make_unique<SoundCard>();
    } catch (const std::exception& error) {
        Log::Warning("there will be no sound: {}", error.what());
    }
}

std::vector<HeardClip> Mixer::TakeHeard() {
    std::vector<HeardClip> heard;
    for (const auto& [time, clip, from] : std::exchange(_started, {}))
        heard.push_back({time, clip->Key(), clip->Words(), from});
    return heard;
}

}  // namespace quimbor
