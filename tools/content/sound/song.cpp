/*
 * Lays a spoken verse over a tune. ReadSong only works out the beat of each line: the intro, then
 * an equal share for every line of the verse, then the outro. The sound is made when the clip is
 * rendered: Sing plays the tune and adds each line at its beat, paced by SpeakWithin.
 */
#include "content/sound/song.h"

#include <sstream>

#include "content/build/job.h"
#include "content/sound/names.h"
#include "content/sound/speech.h"
#include "content/sound/tune.h"

namespace quimbor::content {
namespace {

constexpr float kAccompanimentVolume = 0.4f;

struct Line {
    Script script;
    double beat;
};

struct Song {
    Tune tune;
    std::vector<Line> lines;
    double beatsPerLine;
    double beats;
};

// Speaks the line once at the common pace to measure it, then again at the pace that should fill
// 85% of its time. A line of 2 s with 2 s to fill gets 135 * 2 / 1.7, about 158 words a minute.
Take SpeakWithin(const Script& line, double seconds) {
    constexpr double kFilledShare = 0.85;
    constexpr double kSlowest = 95;
    constexpr double kFastest = 190;
    const double pace = kWordsPerMinute * Length(Speak(line).audio) / (seconds * kFilledShare);
    Take take = Speak(line, std::clamp(pace, kSlowest, kFastest));
    // Still possible after pacing, since the pace is capped and the pauses do not shrink with it.
    if (Length(take.audio) > seconds) {
        throw std::runtime_error(
            fmt::format("the line that ends in \"{}\" needs {:.1f} s and has {:.1f}: give it more beats",
                        take.words.back().text, Length(take.audio), seconds));
    }
    return take;
}

Take Sing(const Song& song) {
    const double beat = song.tune.secondsPerBeat;
    Take take{PlayTune(song.tune, song.beats)};
    Amplify(take.audio, kAccompanimentVolume);
    for (const Line& line : song.lines) take.Add(SpeakWithin(line.script, song.beatsPerLine * beat), line.beat * beat);
    return take;
}

}  // namespace

Clip ReadSong(const Value& song, const std::string& speaker) {
    song.AllowOnly({"tune", "verse", "beats", "intro", "outro"});
    Song read{.tune = ReadTune(song.Required("tune")), .beatsPerLine = NumberWithin(song["beats"], 1, 64, 4)};
    read.beats = NumberWithin(song["intro"], 0, 64, 4);

    const Value verse = song.Required("verse");
    std::istringstream lines(verse.Text());
    std::string lineBreaks;
    for (std::string line; std::getline(lines, line); lineBreaks += '\n') {
        // An empty line still takes its beats, and its break goes to the next line. With the
        // defaults, "a", an empty line and "b" put a on beat 4 and b on beat 12, and the song
        // lasts 17 beats.
        if (!line.empty()) {
            const Value text(std::exchange(lineBreaks, "") + line, verse.Where());
            read.lines.push_back({ReadScript(text, speaker), read.beats});
            CheckSpeakers(read.lines.back().script, verse.Where());
        }
        read.beats += read.beatsPerLine;
    }
    read.beats += NumberWithin(song["outro"], 0, 64, 1);
    return {Hash({song.Dump(), speaker}), [read] { return Sing(read); }};
}

}  // namespace quimbor::content
