/*
 * Turns the text of a tune into tracks of timed notes. ReadTune makes one TrackReader for each
 * line of notes, and the reader goes word by word: a volume changes its state, a bar sign is
 * skipped, and a chord or rest is placed at the track's running length, which then grows. Octave
 * and volume carry over between words, so words must be read in order.
 */
#include <ranges>
#include <regex>
#include <sstream>

#include "content/sound/names.h"
#include "content/sound/tune.h"

namespace quimbor::content {
namespace {

constexpr int kDrumBank = 128;

// General MIDI programs and drum keys.
const Names<int> kInstruments = {
    {"piano", 0},        {"celesta", 8},      {"glockenspiel", 9}, {"music_box", 10}, {"vibraphone", 11},
    {"marimba", 12},     {"xylophone", 13},   {"bells", 14},       {"organ", 19},     {"accordion", 21},
    {"harmonica", 22},   {"guitar", 24},      {"charango", 25},    {"bass", 32},      {"violin", 40},
    {"cello", 42},       {"pizzicato", 45},   {"harp", 46},        {"timpani", 47},   {"strings", 48},
    {"choir", 52},       {"trumpet", 56},     {"trombone", 57},    {"tuba", 58},      {"horn", 60},
    {"sax", 65},         {"oboe", 68},        {"bassoon", 70},     {"clarinet", 71},  {"flute", 73},
    {"recorder", 74},    {"pan_flute", 75},   {"whistle", 78},     {"ocarina", 79},   {"kalimba", 108},
    {"taiko", 116},      {"steel_drum", 114}, {"sea", 122},        {"bird", 123},     {"telephone", 124},
    {"helicopter", 125}, {"applause", 126},   {"drums", 0}};
const Names<int> kDrums = {{"kick", 36},      {"stick", 37}, {"snare", 38},  {"clap", 39},       {"low_tom", 41},
                           {"hat", 42},       {"tom", 47},   {"cymbal", 49}, {"tambourine", 54}, {"cowbell", 56},
                           {"vibraslap", 58}, {"bongo", 60}, {"conga", 64},  {"cabasa", 69},     {"maracas", 70},
                           {"whistle", 72},   {"guiro", 74}, {"claves", 75}, {"block", 76},      {"low_block", 77},
                           {"triangle", 81}};

class TrackReader {
public:
    TrackReader(const Value::Field& instrument, const Value& notes) : _notes(notes) {
        _track.program = Choose(kInstruments, instrument.name, "instrument", instrument.where);
        // Drums share program 0 with the piano, so the bank is what tells ReadChord to look up
        // drum names instead of pitches.
        _track.bank = instrument.name == "drums" ? kDrumBank : 0;
    }

    Track Read() {
        std::istringstream words(_notes.Text());
        for (std::string word; words >> word;) {
            if (word != "|") ReadWord(word);
        }
        // Empty text, or bar signs and volumes alone, leave beats at 0.
        if (_track.beats == 0) _notes.Fail("the track has no notes");
        return _track;
    }

private:
    void ReadWord(const std::string& word) {
        static const std::regex kVolume(R"(v(\d\d?|100))");
        // The groups are chord, length, divisor and repeats: "C4+E:1/2*3" gives "C4+E", 1, 2 and
        // 3. A divisor cannot begin with 0, so the division below is never by zero.
        static const std::regex kStep(R"(([^:*]+)(?::(\d*\.?\d+)(?:/([1-9]\d?))?)?(?:\*(\d\d?))?)");
        std::smatch parts;
        if (std::regex_match(word, parts, kVolume)) {
            // Integer arithmetic rounds down: v80 becomes 80 * 127 / 100 = 101.
            _velocity = std::stoi(parts[1]) * 127 / 100;
            return;
        }
        if (!std::regex_match(word, parts, kStep))
            _notes.Fail(fmt::format("\"{}\" is not a note such as C4+E:1/2*3", word));
        // A group left out counts as 1, so a bare "C4" lasts one beat and plays once.
        const auto number = [&](int part) { return parts[part].matched ? std::stod(parts[part]) : 1; };
        const double length = number(2) / number(3);
        if (length == 0) _notes.Fail(fmt::format("\"{}\" has no length", word));
        const std::vector<int> keys = ReadChord(parts[1]);
        // The notes of a chord share one start. The track moves on even for a rest, whose chord
        // has no keys. From beat 2, "C4:1/2*3" starts at 2, 2.5 and 3 and leaves the track at 3.5.
        for (int time = 0; time < number(4); ++time) {
            for (const int key : keys) _track.notes.push_back({_track.beats, length, key, _velocity});
            _track.beats += length;
        }
    }

    std::vector<int> ReadChord(const std::string& chord) {
        std::vector<int> keys;
        std::istringstream names(chord == "-" ? "" : chord);
        for (std::string name; std::getline(names, name, '+');) {
            keys.push_back(_track.bank == kDrumBank ? Choose(kDrums, name, "drum", _notes.Where()) : ReadPitch(name));
        }
        return keys;
    }

    int ReadPitch(const std::string& name) {
        static const std::regex kPitch("([A-G])([#b]?)([0-8]?)");
        constexpr std::string_view kOctave = "C.D.EF.G.A.B";
        std::smatch parts;
        if (!std::regex_match(name, parts, kPitch)) _notes.Fail(fmt::format("\"{}\" is not a pitch such as F#4", name));
        // An octave stays in force for later pitches, so in "C4 E G" all three are in octave 4.
        if (parts.length(3) > 0) _octave = std::stoi(parts[3]);
        // A letter's place in kOctave is its distance from C in semitones, the dots standing for
        // the black keys. F#4 is 12 * 5 + 5 + 1 = 66.
        return 12 * (_octave + 1) + kOctave.find(parts.str(1)) + (parts[2] == "#") - (parts[2] == "b");
    }

    Value _notes;
    Track _track;
    int _octave = 4;
    int _velocity = 100;
};

}  // namespace

Tune ReadTune(const Value& tune) {
    constexpr std::size_t kChannels = 16;
    Tune read{.secondsPerBeat = 60 / NumberWithin(tune["tempo"], 20, 1200, 100)};
    for (const Value::Field& field : tune.Fields()) {
        if (field.name == "tempo") continue;
        // A fresh reader for each line of notes starts again at octave 4 and velocity 100.
        for (const Value& notes : OneOrMany(field.value)) {
            read.tracks.push_back(TrackReader(field, notes).Read());
            read.beats = std::max(read.beats, read.tracks.back().beats);
        }
    }
    if (read.tracks.empty() || read.tracks.size() > kChannels) tune.Fail("a tune has from 1 to 16 tracks");
    return read;
}

}  // namespace quimbor::content
