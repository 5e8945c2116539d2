#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/text/markup.h"
#include "fuzz/fuzz_target.h"
#include "karaoke/karaoke_station.h"

namespace quimbor {
namespace {

constexpr auto kRiddle = "Sounds/Bench/riddle";

// Gives each run a text of its own in a running engine. A malformed input may log errors.
class TextTarget : public FuzzTarget {
protected:
    virtual void Show(const std::string& input, Ref<RichText> text) = 0;

    Engine _engine{{.catalogue = QUIMBOR_CATALOGUE}};

private:
    void Run(const std::string& input) final {
        const Ref<RichText> text = Scene::Create("Text")->Add<RichText>();
        text->sprites = "Sprites/Words";
        Show(input, text);
        Destroy(text->node);
        _engine.Step();
        Log::TakeErrors();
    }
};

// A subtitle file, which is either refused or read and then painted.
class Subtitle : public TextTarget {
    void Show(const std::string& input, Ref<RichText> text) override {
        try {
            Segments segments = Subtitle2TextMeshContainer::LoadSubtitle("", input);
            Subtitle2TextMeshContainer::NumCaracteresSubtitulos(segments, true);
            Subtitle2TextMeshContainer::CountWordsModified(JoinSegments(segments));
            segments.back().ToString();
        } catch (const std::invalid_argument&) {
            return;
        }
        const Ref<KaraokeStation> station = text->node->Add<KaraokeStation>();
        const Ref<AudioSource> voice = text->node->Add<AudioSource>();
        voice->clip = Assets::Load<AudioClip>(kRiddle);
        const auto subtitle = std::make_shared<TextAsset>(*Assets::Load<TextAsset>(kRiddle));
        subtitle->text = input;
        station->archivoSubtitulo = subtitle;
        station->StartRoutine(station->LoadSubtitle());
        Require(station->IsSubtitleLoaded(), "a subtitle that can be read can be shown");
        station->StartRoutine(station->StartSubtitlingPerCharacter(voice));
        _engine.Step();
    }
};

// A byte whose bits choose the format, and then the text.
class Markup : public TextTarget {
    void Show(const std::string& input, Ref<RichText> text) override {
        if (input.empty()) return;
        const auto bit = [&](int index) { return (input.front() >> index & 1) != 0; };
        text->font = bit(0) ? Font::Cursive : Font::Print;
        text->box = bit(1) ? Vec2(300, 120) : Vec2(0);
        text->autoSize = bit(2);
        text->align = bit(3) ? Align::Justified : Align::Left;
        text->plain = bit(4);
        text->text = bit(6) ? input.substr(1) : ColorBeginning(input.substr(1), 5, colors::kRed);

        const Vec2 size = text->PreferredSize();
        Require(std::isfinite(size.x) && std::isfinite(size.y), "the text has a size");
        // The first and the last words: painting every word of a long text would only measure the loop.
        const int words = text->WordCount();
        for (int word = 0; word < words; word = word == 99 ? std::max(100, words - 100) : word + 1) {
            text->PaintWord(word, colors::kRed);
        }
        if (text->WordCount() > 0) text->WordAt(text->WordRect(0).Center());
        text->CharacterAt({0, 0});
        text->PlainText();
        text->InlineSprites();
    }
};

const bool registered = FuzzTarget::Register<Subtitle>("subtitle") && FuzzTarget::Register<Markup>("rich_text");

}  // namespace
}  // namespace quimbor
