/*
 * Builds sound effects from described tones. ReadTone checks the fields and fills in defaults
 * while the content is read; the clip's render function later has Sound compute each tone, mixes
 * them at their times and levels the sum. Sound goes sample by sample, taking the pitch from
 * PitchAt and the wave from the overtones or from Noise.
 */
#include "content/sound/synth.h"

#include <cmath>
#include <numbers>
#include <random>

#include "content/build/job.h"
#include "content/sound/names.h"

namespace quimbor::content {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighest = kSampleRate / 2.0;

struct Overtone {
    double ratio;
    double volume;
};

// Noise has no overtones.
const Names<std::vector<Overtone>> kWaves = {
    {"sine", {{1, 1}}},
    {"soft", {{1, 1}, {2, 0.25}, {3, 0.12}}},
    {"buzz", {{1, 0.7}, {2, 0.35}, {3, 0.23}, {4, 0.17}, {5, 0.14}, {6, 0.12}, {7, 0.1}, {8, 0.08}}},
    {"bell", {{1, 0.8}, {2, 0.3}, {2.76, 0.2}, {5.4, 0.08}}},
    {"noise", {}},
};

struct Tone {
    std::vector<Overtone> overtones;
    std::vector<double> pitches;  // passed through evenly; for noise, the middle of its band
    double at, length, attack, decay, volume, vibrato;
};

Tone ReadTone(const Value& tone) {
    tone.AllowOnly({"wave", "hz", "at", "length", "attack", "decay", "volume", "vibrato"});
    std::vector<double> pitches;
    // The lower limit keeps pitches above zero, which the ratio in PitchAt needs.
    for (const Value& hz : OneOrMany(tone.Required("hz"))) pitches.push_back(NumberWithin(hz, 20, 8000, 0));
    if (pitches.empty()) tone.Fail("a tone needs a pitch in hz");
    return {.overtones = Choose(kWaves, tone["wave"].Text("sine"), "wave", tone.Where()),
            .pitches = pitches,
            .at = SecondsOr(tone["at"], 0),
            .length = SecondsOr(tone["length"], 0.2),
            .attack = SecondsOr(tone["attack"], 0.004),
            .decay = NumberWithin(tone["decay"], 0, 50, 4),
            .volume = NumberWithin(tone["volume"], 0, 10, 1),
            .vibrato = NumberWithin(tone["vibrato"], 0, 200, 0)};
}

// Slides by equal ratios, not equal steps: from 200 to 800 Hz the halfway pitch is 200 * 4^0.5 =
// 400. A single pitch is its own neighbour, so it stays level. A vibrato of 0 makes the sine 0 and
// changes nothing.
double PitchAt(const Tone& tone, double time) {
    const double place = time / tone.length * (tone.pitches.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const double from = tone.pitches.at(index);
    const double to = tone.pitches.at(std::min(index + 1, tone.pitches.size() - 1));
    constexpr double kVibratoDepth = 0.06;
    return from * std::pow(to / from, place - index) * (1 + kVibratoDepth * std::sin(kTurn * tone.vibrato * time));
}

// White noise through a band-pass filter.
class Noise {
public:
    double Next(double hz) {
        const double white = 2.0 * _random() / std::minstd_rand::max() - 1;
        const double pull = 1 - std::exp(-kTurn * hz / kSampleRate);
        // Two low-pass steps in a row; their difference keeps the band around hz. A low hz gives a
        // small pull and a narrow, weak band, which the division by its root makes up for.
        _once += pull * (white - _once);
        _twice += pull * (_once - _twice);
        return 2.5 * (_once - _twice) / std::sqrt(pull);
    }

private:
    // Starts from the default seed, so the same tone gives the same noise at every render.
    std::minstd_rand _random;
    double _once = 0;
    double _twice = 0;
};

Audio Sound(const Tone& tone) {
    Audio audio(ToSamples(tone.length));
    Noise noise;
    double phase = 0;
    for (std::size_t i = 0; i < audio.size(); ++i) {
        const double time = ToSeconds(i);
        const double hz = PitchAt(tone, time);
        // Adds up the phase step by step; hz * time would bend the pitch wrongly while it slides.
        phase += kTurn * hz / kSampleRate;
        double sample = tone.overtones.empty() ? noise.Next(hz) : 0;
        for (const auto [ratio, volume] : tone.overtones) {
            // An overtone above half the sample rate would fold back as a false lower one.
            if (hz * ratio < kHighest) sample += volume * std::sin(phase * ratio);
        }
        // The decay is relative to the length: the default of 4 leaves e^-4, about 2%, at the end
        // of a short or a long tone alike.
        audio[i] = sample * tone.volume * std::exp(-tone.decay * time / tone.length);
    }
    FadeIn(audio, tone.attack);
    FadeOut(audio, tone.length / 5);
    return audio;
}

}  // namespace

Clip ReadSynth(const Value& tones) {
    std::vector<Tone> read;
    for (const Value& tone : OneOrMany(tones)) read.push_back(ReadTone(tone));
    return {Hash({tones.Dump()}), [read] {
                Take take;
                for (const Tone& tone : read) MixInto(take.audio, Sound(tone), tone.at);
                // Levelled after mixing, so the tones keep their volumes relative to each other.
                LevelLoudness(take.audio);
                return take;
            }};
}

}  // namespace quimbor::content
