/*
 * Makes clips from one-line YAML and judges them by their decoded sound, transcript and subtitle.
 * Clips::Make loads a fresh project, plans it and runs the job for clip `x`; ReadEvents and
 * DecodeAudio then turn its files into timed words and samples that can be compared with each
 * other. Later calls to JobFor plan from whatever project was loaded last, while files written to
 * the checkout stay for the rest of the test. Tunes and external processes are tested directly,
 * without a project.
 */
#include <regex>

#include "content/sound/tune.h"
#include "content/source/parallel.h"
#include "media_fixture.h"

namespace quimbor::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Event {
    double start;
    double end;
    std::string text;
};

// Also checks what every subtitle must keep to.
std::vector<Event> ReadEvents(const std::string& subtitle) {
    // Matches only times in the first minute, and a line it does not match is passed over in
    // silence, so clips read this way must be shorter than that.
    static const std::regex kLine(R"(Dialogue: Marked=0,0:00:([\d.]+),0:00:([\d.]+),Default,,0,0,0,,(.+))");
    std::vector<Event> events;
    for (std::sregex_iterator line(subtitle.begin(), subtitle.end(), kLine); line != std::sregex_iterator(); ++line) {
        const Event event{std::stod(line->str(1)), std::stod(line->str(2)), line->str(3)};
        EXPECT_LT(event.start, event.end) << event.text;
        // An event may begin exactly where the last one ended, but may not overlap it.
        EXPECT_GE(event.start, events.empty() ? 0 : events.back().end) << event.text;
        events.push_back(event);
    }
    return events;
}

std::vector<std::string> Texts(const std::vector<Event>& events) {
    std::vector<std::string> texts;
    for (const Event& event : events) texts.push_back(event.text);
    return texts;
}

float LevelBetween(const Audio& audio, double from, double to) {
    return RootMeanSquare(Slice(audio, from, to));
}

class Clips : public MediaTest {
protected:
    // The MP3, the transcript and the subtitle of the clip `x`.
    std::vector<std::string> Make(const std::string& clip, const std::string& others = "") {
        // The clip stands on the second line of the file, which is why the messages expected below
        // name media.yaml:2. `others` must bring its own indentation.
        Load("clips:\n  x: " + clip + "\n" + others);
        return JobFor("sounds/demo/x.mp3").make();
    }
};

// The `min` of 9 pads the clip, and the decoded length must equal it to the sample. Each event is
// then held against the sound around it: quiet just before its start and just after its end,
// audible just inside both.
TEST_F(Clips, SubtitleTimesMatchTheDecodedSound) {
    const auto files = Make(R"({say: "¡Mamá! Nico, ñandú... {at 4} 23 lagos. ¿León?", subtitle: true, min: 9})");
    const Audio audio = DecodeAudio(files.at(0));
    const std::vector<Event> events = ReadEvents(files.at(2));

    EXPECT_EQ(audio.size(), ToSamples(9));
    EXPECT_EQ(files.at(1), "¡Mamá! Nico, ñandú... 23 lagos. ¿León?");
    ASSERT_THAT(Texts(events), ElementsAre("¡Mamá!", "Nico,", "ñandú...", "23 lagos.", "¿León?"));
    // The mark `{at 4}` stands before the fourth event, and subtitle times have two decimals,
    // hence a tolerance of about one hundredth.
    EXPECT_NEAR(events.at(3).start, 4, 0.011);
    // The encoder's delay is 50 ms, so these margins would show it.
    for (const Event& event : events) {
        EXPECT_LT(LevelBetween(audio, event.start - 0.08, event.start - 0.02), 0.004) << event.text;
        EXPECT_GT(LevelBetween(audio, event.start, event.start + 0.03), 0.004) << event.text;
        EXPECT_GT(LevelBetween(audio, event.end - 0.08, event.end), 0.002) << event.text;
        EXPECT_LT(LevelBetween(audio, event.end + 0.02, event.end + 0.08), 0.004) << event.text;
    }
}

// Tags and sprites stay with the shown text, a dash goes with the word after it, and a line break
// is written as a backslash and an n. In `{shown|said}` only the first half is shown. Silences and
// recordings in a sequence give no event.
TEST_F(Clips, SubtitlesHaveOneEventForEachShownWord) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {R"(say: "Va a el\n\nmar — y ya")", {"Va", "a", "el", "\\n\\nmar", "— y", "ya"}},
        {R"(say: "Un <color=red>oso</color>, {Max|maks} 7")", {"Un", "<color=red>oso</color>,", "Max", "7"}},
        {R"(say: "El <sprite name=sol> y {<sprite=2>|luna}")", {"El", "<sprite name=sol>", "y", "<sprite=2>"}},
        {R"(say: "¡Toc-toc! {EE. UU.|estados unidos}")", {"¡Toc-<size=1>", "</size>toc!", "EE.", "UU."}},
        {R"(say: "La M suena", voice: "La mmm suena")", {"La", "M", "suena"}},
        {R"(sequence: [Di, 0.2, {syllable: rra}, {recording: cat}, {letter: Ñ}])", {"Di", "rra", "Ñ"}},
        {R"(sequence: [la vocal, {syllable: "a,"}, 0.6, {syllable: a}, de abeja.])",
         {"la", "vocal", "a,", "a", "de", "abeja."}},
    };
    for (const auto& [fields, expected] : cases) {
        EXPECT_EQ(Texts(ReadEvents(Make("{subtitle: true, " + fields + "}").at(2))), expected);
    }
}

// The transcript is what the voice says: a picture gives the word said for it, a respelling keeps its shown form.
TEST_F(Clips, TheTranscriptHoldsTheWordSaidForAPicture) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("Mamá lee un {<sprite name=cuento>|cuento}.")", "Mamá lee un cuento."},
        {R"("Unas {<sprite name=jaivas>|jaibas} y <sprite name=sol>, {V|ve}.")", "Unas jaibas y , V."},
        {R"({say: "El {<sprite name=oso>|oso} <b>duerme</b>", voice: "El oso duerme"})", "El oso duerme"},
    };
    for (const auto& [clip, transcript] : cases) EXPECT_EQ(Make(clip).at(1), transcript) << clip;
}

TEST_F(Clips, SpeechIsTheSameWhateverIsSaidBeforeOrBeside) {
    // Both jobs come from a single Load, because another one would replace the project they were
    // planned from.
    Load("clips: {x: {say: Susana sale sola., speaker: girl}, y: Otra cosa}");
    const Job x = JobFor("sounds/demo/x.mp3");
    const Job y = JobFor("sounds/demo/y.mp3");
    const std::vector<std::string> alone = x.make();
    // Twelve runs each make the other clip and then this one, some of them side by side, so state
    // left in a shared voice would change the bytes.
    const auto errors = InParallel(12, [&](size_t) {
        y.make();
        EXPECT_TRUE(x.make() == alone);
    });
    EXPECT_THAT(errors, testing::IsEmpty());
}

// Ten kinds of source must reach the same loudness, begin within 0.05 s and end within 0.1 s of
// the file's end. The peak is measured on both sides of zero, as a wave can reach further down
// than up.
TEST_F(Clips, EverySourceIsTrimmedEquallyLoudAndUnclipped) {
    for (const char* clip : {"Hola, amigo.", "{say: Hola., speaker: narrator}", "{say: Hola., speaker: giant}",
                             "{syllable: ma}", "{syllable: bla}", "{syllable: m}", "{letter: z}", "{recording: donkey}",
                             "{synth: {wave: bell, hz: [300, 900]}}", "{tune: {piano: C E G, drums: kick hat}}"}) {
        const Audio audio = DecodeAudio(Make(clip).at(0));
        EXPECT_NEAR(Loudness(audio), 0.12, 0.02) << clip;
        EXPECT_LT(std::max(std::ranges::max(audio), -std::ranges::min(audio)), 0.95) << clip;
        EXPECT_LT(AudibleSpan(audio).start, 0.05) << clip;
        EXPECT_LT(Length(audio) - AudibleSpan(audio).end, 0.1) << clip;
    }
    // Two loud voices at the same moment add up, so the limit has to hold for the mix as well as
    // for its parts.
    const Audio loud = DecodeAudio(Make("{mix: [{say: Ah, volume: 4}, {say: Ah, volume: 4}]}").at(0));
    EXPECT_LT(std::ranges::max(loud), 0.95);
}

// Equal lengths show that "rra" is said as one rolled syllable and "¡Mmm!" as one held sound, and
// not letter by letter.
TEST_F(Clips, HeldAndRolledSoundsAreNotSpelledOut) {
    const auto length = [&](const std::string& clip) { return Length(DecodeAudio(Make(clip).at(0))); };
    EXPECT_EQ(length("rra"), length("ra"));
    EXPECT_EQ(length("¡Mmm!"), length("'[[mmmmmm]]!'"));
    // A comma after a syllable is only shown.
    EXPECT_EQ(DecodeAudio(Make(R"({syllable: "a,"})").at(0)), DecodeAudio(Make("{syllable: a}").at(0)));
}

// Times are in beats. The two half-beat F# start at 1 and 1.5 and stay in octave 5, as key 78; the
// bar line takes no time, and the rest of 2 moves the chord to beat 4. Its D takes the octave of
// the Bb3 before it, giving 50. The tune ends at 4 + 1.5 = 5.5 beats of 0.5 s, or 2.75 s.
TEST(Tunes, NotationGivesPitchesLengthsAndChords) {
    const Tune tune = ReadTune(Value::Parse("{tempo: 120, flute: 'C5 F#:1/2*2 | -:2 v50 Bb3+D:1.5'}", "tune"));
    std::vector<std::tuple<double, double, int, int>> notes;
    for (const Note& note : tune.tracks.at(0).notes)
        notes.emplace_back(note.start, note.length, note.key, note.velocity);
    const decltype(notes) expected = {
        {0, 1, 72, 100}, {1, 0.5, 78, 100}, {1.5, 0.5, 78, 100}, {4, 1.5, 58, 63}, {4, 1.5, 50, 63}};
    EXPECT_EQ(notes, expected);
    EXPECT_EQ(tune.beats * tune.secondsPerBeat, 2.75);
}

// At tempo 120 the lines begin on beats 4 and 12, that is at 2 and 6 seconds. The tune itself
// lasts only two beats, one second, so sound between 4.5 and 5.5 shows that it repeats under the
// song.
TEST_F(Clips, SongLinesStartOnTheirBeatsOverATuneThatRepeats) {
    const auto files = Make(R"({subtitle: true, song: {tune: {tempo: 120, organ: C E}, verse: "La rana\n\nse moja"}})");
    const std::vector<Event> events = ReadEvents(files.at(2));
    ASSERT_THAT(Texts(events), ElementsAre("La", "rana", "\\n\\nse", "moja"));
    EXPECT_NEAR(events.at(0).start, 2, 0.02);
    EXPECT_NEAR(events.at(2).start, 6, 0.02);
    EXPECT_GT(LevelBetween(DecodeAudio(files.at(0)), 4.5, 5.5), 0.02);
}

TEST_F(Clips, AnAliasFollowsItsClipAndARecordingReplacesBoth) {
    const std::string original = "  y: {say: Hola amigo, subtitle: true}";
    Make("{same: y}", "  y: Adiós");
    // The inputs are taken while `y` still says "Adiós". They must differ once its words change,
    // though the alias's own line stays the same.
    const std::string before = JobFor("sounds/demo/x.mp3").inputs;
    EXPECT_EQ(Make("{same: y}", original).at(1), "Hola amigo");
    EXPECT_NE(JobFor("sounds/demo/x.mp3").inputs, before);

    // Make runs before the write, and the file is found by the next Load. With no decay the tone
    // is audible for its full 3 seconds, so both the alias's length and the end of the second word
    // can be held against it.
    _checkout.Write("demo/y.mp3", Make("{synth: {hz: 440, length: 3, decay: 0}}").at(0));
    EXPECT_NEAR(Length(DecodeAudio(Make("{same: y}", original).at(0))), 3, 0.01);
    EXPECT_NEAR(ReadEvents(JobFor("sounds/demo/y.mp3").make().at(2)).at(1).end, 3, 0.05);
}

// A mistake may come out while planning, when JobFor throws it, or only when the job runs; Make
// covers both. None may come from loading, since Load expects no errors.
TEST_F(Clips, MistakesAreExplained) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{say: Hola, speaker: pirata}", "media.yaml:2: unknown speaker \"pirata\""},
        {"{recording: dragon}", "media.yaml:2: unknown recording \"dragon\""},
        {"{recording: nandou}", "is silent"},
        {"{same: nada}", "media.yaml:2: there is no clip \"nada\""},
        {"{same: x}", "made of itself"},
        {"{say: Hola, recording: cat}", "one source"},
        {"Hola {pausa 1} tú", "unknown mark {pausa 1}"},
        {"Hola {pause 1", "lacks its }"},
        {"{tune: {piano: C H}}", "\"H\" is not a pitch"},
        {"{say: Uno dos, voice: unodós, subtitle: true}", "as many words"},
        {"{say: Una frase bastante larga, max: 1}", "more than its max of 1"},
        {"Una frase bastante larga {at 0.5} ya", "{at 0.5} last until"},
        {"{song: {tune: {piano: C}, beats: 1, verse: Una frase bastante larga}}", "give it more beats"},
    };
    for (const auto& [clip, message] : cases) {
        EXPECT_THAT([&] { Make(clip); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(Processes, AMissingOrFailingToolIsAnError) {
    EXPECT_THAT([] { Process({"no-such-tool"}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot run no-such-tool")));
    // The 4 MiB are more than a pipe usually holds, so the tool ends while it is still being fed.
    // The error must carry the tool's own complaint and not just tell of a broken pipe.
    EXPECT_THAT([] { Process({"ffmpeg", "-nonsense"}).Feed(std::string(1 << 22, 'x')); },
                ThrowsMessage<std::runtime_error>(HasSubstr("nonsense")));
}

}  // namespace
}  // namespace quimbor::content
