// Components that try a text, a clip and a subtitle together with no activity around them. The scene
// _Scenes/KaraokeBench has one of each.

#include "engine/input/input.h"
#include "engine/random.h"
#include "karaoke/karaoke_station.h"
#include "karaoke/simple_karaoke.h"

namespace quimbor {
namespace {

// The words are taken by value because the routine outlives the call and reads them again after
// each wait. From 3 it logs 3, 2 and 1 and lasts three seconds; from 0 or less it ends at once.
Routine<> CountDown(std::string words, int from) {
    for (; from > 0; --from) {
        Log::Info("{} {}...", words, from);
        co_await Seconds(1);
    }
}

// A bench runs its test before its first frame.
class Bench : public Component {
protected:
    virtual Routine<> Test() = 0;
    Ref<AudioSource> Source() const { return node->Get<AudioSource>(); }
    Ref<RichText> Text() const { return node->Get<RichText>(); }

private:
    void Start() override { StartRoutine(Test()); }
};

// Reads the station's attached subtitle, and again at each press.
class KaraokeStationTester : public Bench {
    Routine<> Test() override {
        if (!Source()->clip) co_return Log::Warning("No AudioClip!");
        co_await CountDown("Start in", 3);
        const Ref<KaraokeStation> station = node->Get<KaraokeStation>();
        co_await station->LoadSubtitle();
        while (true) {
            // Started without being awaited, so that the loop can listen for a press while the
            // narration goes on. A press in the middle of one starts another run, which stops this
            // same source and waits for the earlier painting to end.
            StartRoutine(station->StartSubtitlingPerCharacter(Source()));
            // Lets the frame of the last press go by, so that one press does not count twice.
            co_await NextFrame();
            co_await Until(Input::Down);
        }
    }
};

class TestKaraokeStationMini : public Bench {
    Routine<> Test() override {
        const Ref<KaraokeStationMini> station = node->Get<KaraokeStationMini>();
        // Set before the run begins, as PaintAlong reads the colour at the moment it paints a
        // character.
        station->karaokeColor = colors::kRed;
        co_await station->StartSubtitlingPerCharacter(Source());
    }
};

class TestWordByWord : public Bench {
    void Declare(Schema& schema) override { schema.Field("sub", _sub); }

    Routine<> Test() override {
        const Ref<KaraokeStation> station = node->Get<KaraokeStation>();
        // Must come before LoadSubtitle, which is given no path here and so reads this asset. It
        // throws if the asset is null.
        station->archivoSubtitulo = _sub;
        co_await station->LoadSubtitle();
        station->karaokeColor = colors::kRed;
        co_await station->StartSubtitlingPerCharacter(Source());
    }

    std::shared_ptr<const TextAsset> _sub;
};

class SimpleKaraokeTester : public Bench {
    void Declare(Schema& schema) override { schema.Field("audioClip", _audioClip); }

    Routine<> Test() override {
        co_await CountDown("Karaoke starts in", 3);
        if (Text()->text.empty()) co_return Log::Warning("No text in TMP.");
        if (!_audioClip) co_return Log::Warning("No audio clip.");
        // No undoAfter is given, so Follow ends with the text fully painted. A plain
        // ISimpleKaraokeTMP then clears itself through its own limit of one second.
        co_await node->Get<ISimpleKaraokeTMP>()->Follow(Source(), _audioClip);
    }

    AudioClipRef _audioClip;
};

// Checks that a subtitle's entries and a layout's words line up, on a story with inline pictures. It paints word by
// word at once; its other trials are started by their names.
class TestParser : public Bench {
    static constexpr auto kSpokenStory = "Subtitulos/gallinita3";
    static constexpr auto kWrittenStory = "Subtitulos/gallinita2";

    void Declare(Schema& schema) override {
        schema.Field("textoGallina", _textoGallina);
        schema.Message("Karaoke3000", &TestParser::Karaoke3000);
        schema.Message("Star2t", &TestParser::Star2t);
        schema.Message("Start2", &TestParser::Start2);
    }

    Routine<> Test() override {
        Text()->align = Align::Justified;
        // Test is no coroutine here: the alignment is set as it is called, and the other routine
        // is handed on for Start to run.
        return Karaoke3001();
    }

    Routine<> Karaoke3001() {
        const Ref<KaraokeStation> station = node->GetOrAdd<KaraokeStation>();
        co_await station->LoadSubtitle(kSpokenStory);
        co_await station->StartSubtitlingPerWord(Source());
    }

    Routine<> Karaoke3000() {
        const Segments segments = Subtitle2TextMeshContainer::LoadSubtitle(kWrittenStory);
        // back() is there to read, since LoadSubtitle throws rather than return no segments. It
        // also ends last, because segments may not overlap. The figure is in milliseconds.
        Log::Info("duracionSubtitulosMillis: {}", segments.back().EndTime);
        Log::Info("segmentos: {}", segments.size());
        const Ref<KaraokeStation> station = node->GetOrAdd<KaraokeStation>();
        co_await station->LoadSubtitle(kWrittenStory);
        // Has to follow LoadSubtitle, which puts the subtitle's own words in the text. The station
        // keeps its segments, and pairs them in order with the words of this text instead.
        Text()->text = _textoGallina;
        LogLayout("textInfo", 1);
        co_await station->StartSubtitlingPerWord(Source());
    }

    Routine<> Star2t() {
        Segments segments = Subtitle2TextMeshContainer::LoadSubtitle(kWrittenStory);
        Text()->text = JoinSegments(segments);
        // Counted before the drop, so that the difference below is the number of segments that
        // began with a tag. The text was joined earlier still, and so keeps them.
        const size_t all = segments.size();
        DropSegmentsBeginningWith(segments, "<");
        Log::Info("segmentos tiene {} elementos", all);
        Log::Info("segmentos contiene {} elementos sprite", all - segments.size());
        LogLayout("textInfo", 1);

        Text()->text = _textoGallina;
        Log::Info("texto gallina contiene {} de elementos sprite", Text()->InlineSprites().size());
        LogLayout("textInfo2", 2);
        return AnimateVertexColors();
    }

    void LogLayout(std::string_view name, int number) const {
        for (int i = 0; const TextWord& word : Text()->Words()) Log::Info("{}.wordInfo[{}] :{}", name, i++, word.text);
        Log::Info("{}", Text()->text);
        // Blanks plus one: "la gallina come" gives 3. A second blank in a row, or one inside a
        // tag, adds to the figure.
        Log::Info("Lines{} count: {}", number, std::ranges::count(Text()->text, ' ') + 1);
        Log::Info("textInfo.characterCount {}: {}", number, Text()->CharacterCount());
        Log::Info("textInfo.wordCount {}: {}", number, Text()->WordCount());
    }

    Routine<> AnimateVertexColors() {
        Log::Info("textInfo.characterCount : {}", Text()->CharacterCount());
        for (int step = 0;; ++step) {
            // Read anew at each step, because the text may change between them. With 4 characters,
            // steps 0 to 5 paint 0, 1, 2, 3, 0 and 1. An empty text would make the remainder
            // divide by zero, so it is only looked at again four times a second.
            const int count = Text()->CharacterCount();
            if (count > 0) Text()->Paint(step % count, {Random::Value(), Random::Value(), Random::Value(), 1});
            co_await Seconds(count > 0 ? 0.05 : 0.25);
        }
    }

    // Reveals the text a character at a time, for ever.
    Routine<> Start2() {
        Log::Info("totalVisibleCharacters : {}", Text()->CharacterCount());
        while (true) {
            // The bound is included, so that the last step shows the whole text: 5 characters take
            // six steps, from 0 to 5, or about 0.3 seconds.
            for (int shown = 0; shown <= Text()->CharacterCount(); ++shown) {
                Text()->maxVisibleCharacters = shown;
                co_await Seconds(0.05);
            }
            co_await Seconds(1);
            // The first round reveals whatever text was there; later rounds reveal this one.
            Text()->text = _textoGallina;
            co_await Seconds(1);
        }
    }

    std::string _textoGallina;
};

// Logs how many words and pictures a layout has.
class Test_Ormund_Mesh_pro_no_incluir : public ISimpleKaraokeTMPSprite {
    void Start() override {
        // The text is looked up now and held by the callback, while the counts are taken five
        // seconds later, from what it shows by then.
        After(5, [text = node->Get<RichText>()] {
            Log::Info("{}", text->WordCount());
            Log::Info("{}", text->InlineSprites().size());
            Log::Info("palabra 1 : {}", text->Word(0).text);
        });
    }
};

QUIMBOR_COMPONENT(KaraokeStationTester);
QUIMBOR_COMPONENT(TestKaraokeStationMini);
QUIMBOR_COMPONENT(TestWordByWord);
QUIMBOR_COMPONENT(SimpleKaraokeTester);
QUIMBOR_COMPONENT(TestParser);
QUIMBOR_COMPONENT(Test_Ormund_Mesh_pro_no_incluir);

}  // namespace
}  // namespace quimbor
