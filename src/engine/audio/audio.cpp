/*
 * Passes requests that concern all sounds at once on to the one Mixer service, which holds the
 * pause flag, the list of sources and the sound card.
 */
#include "engine/audio/audio.h"

#include <utility>

#include "engine/audio/mixer.h"

namespace quimbor {
namespace {

// An empty reference in the mixer's list counts as not playing.
bool IsPlaying(const Ref<AudioSource>& source) {
    return source && source->IsPlaying();
}

}  // namespace

void Audio::SetPaused(bool paused) {
    TheService<Mixer>().paused = paused;
}

bool Audio::Paused() {
    return TheService<Mixer>().paused;
}

bool Audio::AnyPlaying() {
    return std::ranges::any_of(TheService<Mixer>().Sources(), IsPlaying);
}

std::vector<Ref<AudioSource>> Audio::PlayingSources() {
    std::vector<Ref<AudioSource>> playing;
    std::ranges::copy_if(TheService<Mixer>().Sources(), std::back_inserter(playing), IsPlaying);
    return playing;
}

void Audio::StopAll() {
    for (const Ref<AudioSource>& source : TheService<Mixer>().Sources()) {
        if (source) source->Stop();
    }
}

void Audio::OpenDevice() {
    TheService<Mixer>().OpenDevice();
}

void Audio::Preload(const AudioClip& clip) {
    // The returned future can be dropped: the clip keeps its own copy, so a later Decoded() finds
    // the work already begun.
    if (TheService<Mixer>().HasCard()) clip.Decoded();
}

std::vector<HeardClip> Audio::TakeHeard() {
    return TheService<Mixer>().TakeHeard();
}

}  // namespace quimbor
