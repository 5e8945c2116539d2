/*
 * Cuts, mixes, resamples and levels sound held as float samples at kSampleRate. Times come in as
 * seconds and go through ToSamples, which sets the rounding for all of them. Silence and loudness
 * are both judged from the root mean square of short windows: AudibleSpan finds where TrimSilence
 * cuts, and Loudness sets the gain of LevelLoudness. That gain takes no account of peaks, which
 * LimitPeaks can bring down afterwards.
 */
#include "content/sound/audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quimbor::content {
namespace {

constexpr float kCommonLoudness = 0.12f;
constexpr float kPeakCeiling = 0.8f;

// The level of each stretch of `window` samples.
std::vector<float> Levels(std::span<const float> audio, std::size_t window) {
    std::vector<float> levels;
    for (std::size_t first = 0; first < audio.size(); first += window) {
        // The last window may be shorter and is averaged over its own length.
        levels.push_back(RootMeanSquare(audio.subspan(first, std::min(window, audio.size() - first))));
    }
    return levels;
}

double Sinc(double x) {
    return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

}  // namespace

std::size_t ToSamples(double seconds) {
    // Negative times become 0, which TrimSilence relies on when its margin reaches before the
    // start.
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * kSampleRate));
}

double ToSeconds(std::size_t samples) {
    return static_cast<double>(samples) / kSampleRate;
}

Audio Slice(const Audio& audio, double from, double to) {
    const std::size_t last = std::min(ToSamples(to), audio.size());
    // Held to `last`, so a span that is reversed or past the end gives empty audio.
    const std::size_t first = std::min(ToSamples(from), last);
    return {audio.begin() + first, audio.begin() + last};
}

void MixInto(Audio& track, const Audio& sound, double at, float volume) {
    const std::size_t first = ToSamples(at);
    // The track only grows, and the new samples are zero, so a sound may start after its end.
    track.resize(std::max(track.size(), first + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) track[first + i] += sound[i] * volume;
}

void PadTo(Audio& audio, double seconds) {
    audio.resize(std::max(audio.size(), ToSamples(seconds)));
}

void Amplify(Audio& audio, float gain) {
    for (float& sample : audio) sample *= gain;
}

void FadeIn(Audio& audio, double seconds) {
    const std::size_t count = std::min(ToSamples(seconds), audio.size());
    // The first sample becomes 0. An audio with no samples skips the loop and so the division by
    // `count`.
    for (std::size_t i = 0; i < count; ++i) audio[i] *= static_cast<float>(i) / count;
}

void FadeOut(Audio& audio, double seconds) {
    const std::size_t count = std::min(ToSamples(seconds), audio.size());
    for (std::size_t i = 0; i < count; ++i) audio[audio.size() - 1 - i] *= static_cast<float>(i) / count;
}

Audio Resample(const Audio& audio, double step) {
    if (step == 1) return audio;
    constexpr double kLobes = 6;
    // `step` is how many input samples one output sample moves: 2 halves the length. Above 1 the
    // filter widens with it, to remove frequencies that the shorter result cannot hold, and the
    // division by `width` below keeps the volume.
    const double width = std::max(step, 1.0);
    Audio result(static_cast<std::size_t>(audio.size() / step));
    for (std::size_t i = 0; i < result.size(); ++i) {
        const double centre = i * step;
        const auto first = static_cast<std::size_t>(std::max(0.0, std::ceil(centre - kLobes * width)));
        const auto last = std::min(audio.size(), static_cast<std::size_t>(centre + kLobes * width) + 1);
        for (std::size_t j = first; j < last; ++j) {
            const double distance = (j - centre) / width;
            result[i] += audio[j] * Sinc(distance) * Sinc(distance / kLobes) / width;
        }
    }
    return result;
}

TimeSpan AudibleSpan(const Audio& audio) {
    const std::size_t window = ToSamples(0.005);
    const std::vector<float> levels = Levels(audio, window);
    if (levels.empty()) return {};
    // 1.5% of the loudest window, so 0.2 gives 0.003. The floor keeps digital silence from
    // counting as sound.
    const float hiss = std::max(std::ranges::max(levels) * 0.015f, 1e-5f);
    const auto audible = [hiss](float level) { return level > hiss; };
    const auto first = std::ranges::find_if(levels, audible);
    if (first == levels.end()) return {};
    // The base of a reverse iterator is one past the element found, so `last` is already the end
    // of the span.
    const auto last = std::find_if(levels.rbegin(), levels.rend(), audible).base();
    return {ToSeconds((first - levels.begin()) * window),
            ToSeconds(std::min((last - levels.begin()) * window, audio.size()))};
}

Audio TrimSilence(const Audio& audio) {
    constexpr double kMargin = 0.02;
    const TimeSpan audible = AudibleSpan(audio);
    Audio trimmed = Slice(audio, audible.start - kMargin, audible.end + kMargin);
    FadeIn(trimmed, 0.002);
    FadeOut(trimmed, kMargin);
    return trimmed;
}

float RootMeanSquare(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

float Loudness(const Audio& audio) {
    std::vector<float> levels = Levels(audio, ToSamples(0.05));
    const float pause = RootMeanSquare(levels) * 0.3f;
    // Windows under 30% of the overall level count as pauses and do not lower the result. With
    // pure silence the limit is 0 and `<=` removes every window, giving 0, which LevelLoudness
    // leaves alone.
    std::erase_if(levels, [pause](float level) { return level <= pause; });
    return RootMeanSquare(levels);
}

void LevelLoudness(Audio& audio) {
    const float loudness = Loudness(audio);
    if (loudness > 0) Amplify(audio, kCommonLoudness / loudness);
}

void LimitPeaks(Audio& audio) {
    constexpr float kAttack = 1 / (0.005f * kSampleRate);
    constexpr float kRelease = 1 / (0.08f * kSampleRate);
    std::vector<float> gains(audio.size());
    float gain = 1;
    // Runs backwards so that the gain is already falling before a peak arrives, by at most kAttack
    // a sample. A sample of 1.6 needs a gain of 0.5, reached over the 2.5 ms before it; samples up
    // to the ceiling need none.
    for (std::size_t i = audio.size(); i-- > 0;) {
        gain = std::min(gain + kAttack, kPeakCeiling / std::max(std::abs(audio[i]), kPeakCeiling));
        gains[i] = gain;
    }
    for (std::size_t i = 0; i < audio.size(); ++i) {
        // Forwards, the gain recovers by at most kRelease a sample, 40 ms from 0.5 to 1, and does
        // not exceed the first pass's gain, so the ceiling still holds.
        gain = std::min(gain + kRelease, gains[i]);
        audio[i] *= gain;
    }
}

}  // namespace quimbor::content
