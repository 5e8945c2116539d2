/*
 * Plays the tracks of a tune through FluidSynth into one channel of audio. KeyEvents repeats each
 * track to fill the beats and sorts all key movements by time. PlayTune walks that list and has
 * Band render the sound up to each event before the key moves, then lets the last notes ring out.
 */
#include "content/sound/tune.h"

#include <algorithm>
#include <fluidsynth.h>
#include <mutex>

namespace quimbor::content {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// A key going down or, with no velocity, up.
struct KeyEvent {
    // The order of the members is the sorting order. At the same beat velocity 0 comes first, so a
    // key is released before it is struck again.
    double beat;
    int velocity;
    int channel;
    int key;

    auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> KeyEvents(const Tune& tune, double beats) {
    constexpr double kHeldShare = 0.95;
    constexpr double kRounding = 1e-6;
    std::vector<KeyEvent> events;
    for (int channel = 0; channel < std::ssize(tune.tracks); ++channel) {
        const Track& track = tune.tracks[channel];
        // Each track repeats by its own length, which must be above 0: one of 4 beats starts at 0,
        // 4 and 8 in a tune of 10.
        for (double round = 0; round < beats; round += track.beats) {
            for (const Note& note : track.notes) {
                const double start = round + note.start;
                // Relies on the notes being sorted by start, since the first one too late ends the
                // round.
                if (start > beats - kRounding) break;
                events.push_back({start, note.velocity, channel, note.key});
                // Letting go a little early separates repeated notes of one key, and no key is
                // held past the end of the tune.
                events.push_back({std::min(start + note.length * kHeldShare, beats), 0, channel, note.key});
            }
        }
    }
    std::ranges::sort(events);
    return events;
}

class Band {
public:
    explicit Band(const std::vector<Track>& tracks) {
        // The library sets up its shared tables, unguarded, with the first synthesiser.
        static std::mutex mutex;
        const std::scoped_lock lock(mutex);
        _settings.reset(new_fluid_settings());
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        _synth.reset(new_fluid_synth(_settings.get()));
        const int font = fluid_synth_sfload(_synth.get(), kSoundFont, 1);
        if (font == FLUID_FAILED) throw std::runtime_error("a tune needs the package timgm6mb-soundfont");
        for (int channel = 0; channel < std::ssize(tracks); ++channel) {
            fluid_synth_program_select(_synth.get(), channel, font, tracks[channel].bank, tracks[channel].program);
        }
    }

    // A velocity of 0 releases the key, as in MIDI.
    void Press(const KeyEvent& event) { fluid_synth_noteon(_synth.get(), event.channel, event.key, event.velocity); }

    void PlayUntil(double time, Audio& audio) {
        // Counts from the samples already there, so rounding does not add up over many events. The
        // max keeps the unsigned difference from wrapping when the time has already been reached.
        const std::size_t count = std::max(ToSamples(time), audio.size()) - audio.size();
        if (count == 0) return;
        Audio left(count);
        Audio right(count);
        fluid_synth_write_float(_synth.get(), count, left.data(), 0, 1, right.data(), 0, 1);
        std::ranges::transform(left, right, std::back_inserter(audio), std::plus());
    }

private:
    // Must stay declared before _synth, which uses these settings and so has to be destroyed
    // first.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, delete_fluid_synth};
};

}  // namespace

Audio PlayTune(const Tune& tune, double beats) {
    constexpr double kLongestRing = 1.5;
    constexpr double kFade = 0.1;
    Band band(tune.tracks);
    Audio audio;
    for (const KeyEvent& event : KeyEvents(tune, beats)) {
        band.PlayUntil(event.beat * tune.secondsPerBeat, audio);
        band.Press(event);
    }
    const double end = beats * tune.secondsPerBeat;
    band.PlayUntil(end + kLongestRing, audio);
    // Keeps the ringing that can be heard but never ends before the last beat: with the end at 8
    // s, sound until 8.6 s gives 8.6, and sound until 7.5 s gives 8.
    audio = Slice(audio, 0, std::max(end, AudibleSpan(audio).end));
    FadeOut(audio, std::min(kFade, Length(audio) / 4));
    LevelLoudness(audio);
    return audio;
}

}  // namespace quimbor::content
