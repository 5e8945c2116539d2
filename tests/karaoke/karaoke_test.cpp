/*
 * Checks how lines of text are coloured in time with a voice, how subtitles are read, and how the
 * older and the sprite-gap variants behave. The fixture builds one node with a text and an audio
 * source; a station loads the subtitle into the text and then paints it from the position of the
 * source. Tests advance simulated time with Pass and look at the colours or the markup left in the
 * text.
 */
#include "engine/audio/audio.h"
#include "engine/collision/collider.h"
#include "engine/engine_fixture.h"
#include "karaoke/karaoke_station.h"
#include "karaoke/simple_karaoke.h"
#include "karaoke/word_model_karaoke.h"

namespace quimbor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Reader = Subtitle2TextMeshContainer;

constexpr auto kRiddle = "Sounds/Bench/riddle";

class KaraokeTest : public EngineTest {
protected:
    // The body runs after the node, the text and the source below have been made, so it can use
    // them.
    KaraokeTest() {
        text->sprites = "Sprites/Words";
        source->clip = Assets::Load<AudioClip>(kRiddle);
    }

    // Callers read the text straight after this without passing time, so the loading has to finish
    // inside StartRoutine. A second call reuses the same station.
    Ref<KaraokeStation> LoadedStation() {
        const Ref<KaraokeStation> station = node->GetOrAdd<KaraokeStation>();
        station->StartRoutine(station->LoadSubtitle(kRiddle));
        return station;
    }

    bool Painted(int index) const { return text->Character(index).colors[0] == colors::kRed; }

    // The order matters: the text and the source are added to the node, so it must be declared
    // first.
    Ref<Node> node = Scene::Create("Line");
    Ref<RichText> text = node->Add<RichText>();
    Ref<AudioSource> source = node->Add<AudioSource>();
};

TEST_F(KaraokeTest, EachWordLightsAsItIsSaidInBothFontsAndAcrossAPause) {
    Segments entries = Reader::LoadSubtitle(kRiddle);
    DropSegmentsBeginningWith(entries, "<sprite");
    // The number is lit with the word that follows it.
    const std::vector<int> entryOfWord = {0, 1, 2, 3, 4, 5, 5, 6, 7};

    for (const Font font : {Font::Print, Font::Cursive}) {
        text->font = font;
        const Ref<KaraokeStation> station = LoadedStation();
        ASSERT_EQ(text->WordCount(), entryOfWord.size());
        station->StartRoutine(station->StartSubtitlingPerCharacter(source));
        for (int word = 0; word < text->WordCount(); ++word) {
            ASSERT_TRUE(PassUntil([&] { return Painted(text->Word(word).first); }, 5)) << word;
            // Entries are in milliseconds, the source in seconds. Words 5 and 6, counted from 0,
            // share entry 5, so both are checked against the same start.
            EXPECT_NEAR(source->Position(), entries.at(entryOfWord.at(word)).StartTime / 1000, 0.05) << word;
            // The voice stands still for these two seconds. Painting that ran on a clock of its
            // own would light the next word early, and the check of its position would fail.
            Audio::SetPaused(true);
            Pass(2);
            Audio::SetPaused(false);
        }
        ASSERT_TRUE(PassUntil([&] { return !source->IsPlaying(); }));
        EXPECT_TRUE(Painted(0) && Painted(text->CharacterCount() - 1));
        // The colour outlasts the voice at first and is gone by this time.
        Pass(3.3);
        EXPECT_FALSE(Painted(0));
    }
}

TEST_F(KaraokeTest, AStoppedRunSendsNoCallbackAndDoesNotHoldUpTheNext) {
    const Ref<KaraokeStation> station = LoadedStation();
    std::string finished;
    // The source is captured by reference through the fixture, so runs b and c play the one
    // assigned after a was stopped.
    const auto run = [&](char name) {
        const RoutineHandle handle = station->StartRoutine(
            station->StartSubtitlingPerCharacter(source, 1, 0.8f, [&finished, name] { finished += name; }));
        Pass(1);
        return handle;
    };
    run('a').Stop();
    source = Scene::Create("Other")->Add<AudioSource>();
    source->clip = Assets::Load<AudioClip>(kRiddle);
    run('b');
    EXPECT_TRUE(source->IsPlaying());
    run('c');
    // Run c starts the clip over: one second after its start the source is at 1, not at the 2 that
    // b would have reached.
    EXPECT_NEAR(source->Position(), 1, 0.1);
    Pass(10);
    // Only the stopped run stays silent; b was overtaken by c, not stopped, and still reports its
    // end.
    EXPECT_EQ(finished, "bc");

    // The short form lives on the station.
    station->StartRoutine(station->StartSubtitlingPerCharacter(source)).Stop();
    // Stopping the returned handle at once does not stop the painting.
    Pass(1);
    EXPECT_TRUE(Painted(0));
}

TEST_F(KaraokeTest, AMalformedSubtitleEndsOnlyTheLoading) {
    text->text = "antes";
    const Ref<KaraokeStation> station = node->Add<KaraokeStation>();
    const std::filesystem::path file = dataFolder.Path() / "bad.txt";
    // Entry a ends at 2.00 but b starts at 1.50, an overlap of half a second.
    WriteFile(file, "[Events]\nFormat: Layer, Start, End, Text\n0,0:00:01.00,0:00:02.00,a\n0,0:00:01.50,0:00:03.00,b");
    station->archivoSubtitulo = std::make_shared<TextAsset>(AssetFile{"bad", file});
    station->StartRoutine(station->LoadSubtitle());
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("se traslapa con el siguiente")));
    EXPECT_FALSE(station->IsSubtitleLoaded());
    EXPECT_EQ(text->text, "antes");
}

TEST_F(KaraokeTest, TheReaderRefusesOrReadsEveryTruncatedAndMutatedFile) {
    const std::string whole = Assets::Load<TextAsset>(kRiddle)->text;
    const auto expectSound = [](const std::string& damaged) {
        // Refusing means std::invalid_argument; any other exception escapes and fails the test.
        // What is accepted must have entries that end after they start.
        try {
            for (const auto& entry : Reader::LoadSubtitle("", damaged)) EXPECT_LT(entry.StartTime, entry.EndTime);
        } catch (const std::invalid_argument&) {
        }
    };
    for (size_t at = 0; at < whole.size(); ++at) {
        expectSound(whole.substr(0, at));
        for (const char byte : {',', '\n', '9', '-', '\xFF'}) expectSound(std::string(whole).replace(at, 1, 1, byte));
    }
}

TEST_F(KaraokeTest, TagPaintingCountsCharactersKeepsAStrokeWithItsLetterAndClearsItself) {
    const Ref<ISimpleKaraokeTMP> karaoke = node->Add<ISimpleKaraokeTMPSpecialCursive>();
    karaoke->karaokeTextColor = Color::Hex(0x0080FF);
    karaoke->SetText("_añó");
    // Progress is a share of the four characters, not of the six bytes. 0.25 gives one, the
    // stroke, which takes its letter along; 0.999 gives 3.996, cut to three; 2 is held at the
    // whole text.
    const std::pair<float, const char*> kPaintings[] = {
        {0.25f, "<#0080FF>_a</color>ñó"}, {0.999f, "<#0080FF>_añ</color>ó"}, {2, "<#0080FF>_añó</color>"}};
    for (const auto& [progress, shown] : kPaintings) {
        karaoke->SetProgress(progress);
        // Still painted 0.9 s after each call, and plain at 1.1 s after the last one: each call
        // starts the wait again.
        Pass(0.9);
        EXPECT_EQ(text->text, shown);
    }
    Pass(0.2);
    EXPECT_EQ(text->text, "_añó");
}

TEST_F(KaraokeTest, AGapIsADropZoneThatIsNeverPainted) {
    const Ref<ISimpleKaraokeTMPSpriteDropZone> karaoke = node->Add<ISimpleKaraokeTMPSpriteDropZone>();
    karaoke->SetText("s<sprite name=sol>l");
    karaoke->StartRoutine(karaoke->Follow(source, source->clip));
    Pass(source->clip->Length() + 0.2);
    // The sprite counts as one character, so s is 0, the gap 1 and l 2.
    EXPECT_TRUE(Painted(0) && !Painted(1) && Painted(2));
    EXPECT_EQ(karaoke->GetDropZone(0)->tag, "DropZone");
    EXPECT_TRUE(
        karaoke->GetDropZone(0)->Get<BoxCollider>()->WorldBounds().Flat().Contains(text->CharacterRect(1).Center()));
    karaoke->SetText("sol");
    EXPECT_FALSE(karaoke->GetDropZone(0));
}

TEST_F(KaraokeTest, TheOlderKaraokeFollowsItsClipAndThenShowsThePlainText) {
    text->text = "0123456789";
    const Ref<Karaoke> karaoke = node->Add<Karaoke>();
    karaoke->useAsAudioProgress = true;
    karaoke->audioSource = source;
    Step();
    const float length = karaoke->RunKaraoke();
    Pass(length / 2);
    // Half of ten digits is five, 0 to 4, so the colour closes just before the 5.
    EXPECT_THAT(text->text, HasSubstr("4</color>5"));
    Pass(length / 2 + 1.2);
    EXPECT_TRUE(karaoke->AudioFinish());
    EXPECT_EQ(text->text, "0123456789");
}

TEST_F(KaraokeTest, EveryBenchPaintsItsLine) {
    Scene::Load("_Scenes/KaraokeBench");
    Pass(3.5);
    for (const char* line : {"Print", "Cursive", "Even", "Progress", "Story"}) {
        // Painted reads the fixture's text, so that is pointed at each bench line in turn.
        text = Scene::Get(line)->Get<RichText>();
        EXPECT_TRUE(Painted(0)) << line;
    }
    for (const char* trial : {"Karaoke3000", "Star2t", "Start2"}) Scene::Get("Story")->Send(trial);
    Pass(10);
}

}  // namespace
}  // namespace quimbor
