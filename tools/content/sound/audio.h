#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace quimbor::content {

inline constexpr int kSampleRate = 22050;

// Mono sound at kSampleRate, from -1 to 1.
using Audio = std::vector<float>;

std::size_t ToSamples(double seconds);
double ToSeconds(std::size_t samples);
inline double Length(const Audio& audio) {
    return ToSeconds(audio.size());
}

// The part between two times; shorter, or empty, where the sound ends first.
Audio Slice(const Audio& audio, double from, double to);
// Adds `sound` from the time `at` on, making `track` longer if need be.
void MixInto(Audio& track, const Audio& sound, double at, float volume = 1);
void PadTo(Audio& audio, double seconds);
void Amplify(Audio& audio, float gain);
void FadeIn(Audio& audio, double seconds);
void FadeOut(Audio& audio, double seconds);
// Takes `step` samples of `audio` for each one made: above 1 the result is shorter and higher.
Audio Resample(const Audio& audio, double step);

struct TimeSpan {
    double start = 0;
    double end = 0;
};

// From the first to the last moment that is not silence or faint hiss.
TimeSpan AudibleSpan(const Audio& audio);
Audio TrimSilence(const Audio& audio);

float RootMeanSquare(std::span<const float> samples);
// The level of the sounding stretches, pauses left out.
float Loudness(const Audio& audio);
// Brings the sound to the loudness that all clips share.
void LevelLoudness(Audio& audio);
// Turns the peaks down smoothly, far enough that the encoded sound cannot clip.
void LimitPeaks(Audio& audio);

}  // namespace quimbor::content
