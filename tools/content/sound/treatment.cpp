/*
 * Wraps clips in new clips that cut, repeat, pad or join them. Fields are read at once, but the
 * audio is touched only when the new clip is rendered, which renders the inner clips first. Each
 * hash is built from the inner hashes and the settings, so a new setting that changes the sound
 * must go into it too.
 */
#include "content/sound/treatment.h"

#include "content/build/job.h"
#include "content/sound/names.h"

namespace quimbor::content {
namespace {

constexpr double kUnlimited = 1e6;

void Cut(Take& take, double from, double length) {
    constexpr double kLongestFade = 0.3;
    // Compared before the slice, while the audio still has its old length.
    const bool endsEarly = from + length < Length(take.audio);
    take.audio = Slice(take.audio, from, from + length);
    if (from > 0) FadeIn(take.audio, 0.01);
    // A cut to 2 s fades for 0.3 s, a cut to 0.4 s for only 0.1 s.
    if (endsEarly) FadeOut(take.audio, std::min(kLongestFade, length / 4));
    // Drops words wholly outside, then shifts and trims the rest. From 1 s with a length of 2 s, a
    // word at 0.8 to 1.4 becomes 0 to 0.4.
    std::erase_if(take.words, [&](const TimedWord& word) { return word.end < from || word.start >= from + length; });
    for (TimedWord& word : take.words) {
        word.start = std::max(word.start - from, 0.0);
        word.end = std::min(word.end - from, length);
    }
}

void ChangePitch(Take& take, double pitch) {
    take.audio = Resample(take.audio, pitch);
    // The words must follow the audio: at pitch 2 a word at 1 s moves to 0.5 s.
    for (TimedWord& word : take.words) {
        word.start /= pitch;
        word.end /= pitch;
    }
}

// Back to back when `every` is 0.
Take Repeated(const Take& take, int times, double every) {
    Take repeated;
    for (int i = 0; i < times; ++i) repeated.Add(take, i * (every > 0 ? every : Length(take.audio)));
    return repeated;
}

}  // namespace

Clip Treated(const Clip& clip, const Value& fields) {
    const double from = SecondsOr(fields["from"], 0);
    const double pitch = NumberWithin(fields["pitch"], 0.25, 4, 1);
    const int times = NumberWithin(fields["repeat"], 1, 200, 1);
    const double every = SecondsOr(fields["every"], 0);
    const double length = SecondsOr(fields["length"], kUnlimited);
    const double volume = NumberWithin(fields["volume"], 0, 4, 1);
    return {Hash({clip.hash, fmt::format("{} {} {} {} {} {}", from, pitch, times, every, length, volume)}), [=] {
                Take take = clip.render();
                // `from` counts in the time of the untreated clip, `length` in that of the
                // finished one, after pitch and repeats.
                Cut(take, from, kUnlimited);
                ChangePitch(take, pitch);
                take = Repeated(take, times, every);
                Cut(take, 0, length);
                Amplify(take.audio, volume);
                return take;
            }};
}

Clip Fitted(const Clip& clip, const Value& fields) {
    const double least = SecondsOr(fields["min"], 0);
    const double most = SecondsOr(fields["max"], kUnlimited);
    return {Hash({clip.hash, fmt::format("{} {}", least, most)}), [=] {
                Take take = clip.render();
                PadTo(take.audio, least);
                // Compared in samples, so a difference smaller than one sample does not fail the
                // clip.
                if (take.audio.size() > ToSamples(most)) {
                    throw std::runtime_error(
                        fmt::format("the clip lasts {:.2f} s, more than its max of {}", Length(take.audio), most));
                }
                return take;
            }};
}

Clip Combined(const std::vector<Cue>& cues) {
    std::string inputs;
    // The -1 keeps a cue without a time apart from one at 0.
    for (const Cue& cue : cues) inputs += fmt::format("{} at {};", cue.clip.hash, cue.at.value_or(-1));
    return {Hash({inputs}), [cues] {
                Take take;
                for (const Cue& cue : cues) take.Add(cue.clip.render(), cue.at.value_or(Length(take.audio)));
                return take;
            }};
}

}  // namespace quimbor::content
