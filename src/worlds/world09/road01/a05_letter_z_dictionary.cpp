/*
 * Runs the letter z activity, whose dictionary teaches that a final z turns into c in the plural.
 * The table builds the word pairs and their coloured texts; the activity turns the pages and, past
 * the last one, plays a closing sequence on two of the pairs. That sequence reuses the board's
 * first two texts and pictures and lays cloned pictures over them for the plurals. The clones
 * outlive the sequence and are destroyed when a mode other than the dictionary is selected.
 */
#include "core/utils/text.h"
#include "engine/input/button.h"
#include "karaoke/simple_karaoke.h"
#include "templates/letters/play_with_consonant_kwxyz.h"

namespace quimbor {
namespace {

using enum LetterMode;

// Pages count from 0, so the six pairs fill 0 to 5 and index 6 starts the outro. Adding a pair
// means raising this too.
constexpr int kLastPage = 5;
// Rates of an easing fade, not durations: at 2.25 the alpha reaches 0.99 after about 2 seconds, at
// 1 after about 4.6.
constexpr float kFirstFadeRate = 2.25f;
constexpr float kSecondFadeRate = 1;
constexpr float kFaded = 0.99f;
constexpr float kBeforeSecondPlural = 1;
constexpr float kAfterOutro = 2;

std::string Coloured(const std::string& text) {
    return "<#ff0000>" + text + "</color>";
}

// Every "find" of the word in red.
std::string ColourEvery(const std::string& word, const std::string& find) {
    std::string coloured;
    // The walk goes byte by byte, which leaves accented letters whole because their bytes are
    // copied in order: lápiz keeps its á and only the z is wrapped. An empty "find" would never
    // advance.
    for (size_t at = 0; at < word.size();) {
        if (word.compare(at, find.size(), find) == 0) {
            coloured += Coloured(find);
            at += find.size();
        } else {
            coloured += word[at++];
        }
    }
    return coloured;
}

// The z, whose dictionary pairs each word with its plural, in which the z becomes c.
struct RPW09R01A05Z : RPPlayWithConsonantsKWXYZ {
    RPW09R01A05Z() {
        SetLetter("z", "zampoña", {"zapallo", "zorro", "zapatos", "zorzal", "zapatillas", "zoológico", "zancudo"},
                  "<size=300>Z</size>");
        const std::vector<std::pair<std::string, std::string>> pairs = {
            {"nuez", "nueces"},         {"nariz", "narices"}, {"perdiz", "perdices"},
            {"avestruz", "avestruces"}, {"pez", "peces"},     {"lápiz", "lápices"}};
        for (const auto& [one, many] : pairs) {
            // The size is read before the entry is added, so an empty map gets the keys 0, 1, 2
            // and so on, which serve as page numbers.
            dictionaryWords[static_cast<int>(dictionaryWords.size())] = {one, many};
            dictionaryTexts[one] = ColourEvery(one, "z");
            // The whole ending is coloured, not just the c: nueces becomes nue followed by a red
            // ces.
            dictionaryTexts[many] = ColourEvery(many, "ces");
        }
        spriteText = "Prefabs/UI/InGame/PlayWithCharacter/TwoSpriteTextSquare";
    }

    Strings dictionaryOutros() const {
        Strings paths;
        for (int n = 0; n < 5; ++n) paths.push_back(LetterClip("z", "dictionaryOutro" + Utils::AddSerialSuffix(n, 2)));
        return paths;
    }
};

// The pages turn until next is pressed on the last; then the first two words turn into their plurals.
class W09R01A05Z : public GameLogic<RPW09R01A05Z, PlayWithConsonantKWXYZ> {
protected:
    void OnModeSelected(MODE mode) override {
        if (mode != DICTIONARY) {
            // The clones belong to this class, so it destroys them before the base starts the new
            // mode, and empties the list so that no reference to a destroyed node remains.
            for (const Ref<Sprite>& clone : spritesClones) Destroy(clone->node);
            spritesClones.clear();
        }
        PlayWithConsonantKWXYZ::OnModeSelected(mode);
    }

    Routine<> LoadMedia() override {
        const Strings outros = Table().dictionaryOutros();
        // DictionaryOutro plays these clips by the names given here, dictOutro00 to dictOutro04.
        for (int n = 0; n < std::ssize(outros); ++n) LoadClip("dictOutro" + Utils::AddSerialSuffix(n, 2), outros.at(n));
        co_await PlayWithConsonantKWXYZ::LoadMedia();
    }

    Routine<> DictionaryNextPageSequence() override {
        EnableInteractions(false);
        // Past the last page the routine ends in the outro without reaching OpenTurn, so the
        // interactions disabled above aren't opened again here.
        if (_currentIndex > kLastPage) {
            _dictionaryBoard->EnableButtons(false, false);
            CurrentModeCompleted();
            UnsetDictionaryTextsAndSprites();
            co_return co_await DictionaryOutro(0);
        }
        SetDictionaryTextsAndSprites();
        if (_currentIndex > 0) {
            _dictionaryBoard->EnablePreviousButton(false, true);
        } else {
            _dictionaryBoard->EnablePreviousButton(false, false);
            _dictionaryBoard->EnableNextButton(false, true);
            SetDictionaryInstruction();
            co_await OpenInstruction();
        }
        OpenTurn();
    }

    Routine<> DictionaryOutro(float /*delay*/) override {
        const RPW09R01A05Z& table = Table();
        const Strings singulars = {"nuez", "avestruz"};
        const Strings plurals = {"nueces", "avestruces"};
        std::vector<Ref<RichText>> texts;
        std::vector<Ref<Sprite>> pictures;
        for (size_t n = 0; n < singulars.size(); ++n) {
            _karaokes.at(n)->SetText(singulars.at(n));
            _spriteRenderers.at(n)->SetPicture(_dictionarySprites.at(singulars.at(n)));
            texts.push_back(_karaokes.at(n)->node->Get<RichText>());
            pictures.push_back(_spriteRenderers.at(n));
        }
        // Texts and pictures turn transparent before the first fade, and before the pictures are
        // cloned below: nothing else here sets the clones' alpha until the second fade.
        for (const Ref<RichText>& text : texts) text->alpha = 0;
        for (const Ref<Sprite>& picture : pictures) picture->color.a = 0;
        for (size_t n = 0; n < plurals.size(); ++n) {
            const Ref<Node> copy = Clone(pictures.at(n)->node, pictures.at(n)->node->Parent());
            // The copy is only a picture laid on top, so it keeps no button of its own.
            if (const Ref<Button> button = copy->TryGet<Button>()) Destroy(button);
            spritesClones.push_back(copy->Get<Sprite>());
            spritesClones.back()->SetPicture(_dictionarySprites.at(plurals.at(n)));
        }

        // Not awaited, so the clip sounds while the singulars fade in.
        Play("dictOutro00");
        co_await FadeIn(kFirstFadeRate, [&](float alpha) {
            for (const Ref<RichText>& text : texts) text->alpha = alpha;
            for (const Ref<Sprite>& picture : pictures) picture->color.a = alpha;
        });
        co_await Say("dictOutro01");
        _karaokes.at(0)->SetText(table.dictionaryTexts.at(singulars.at(0)));
        co_await Say("dictOutro02");
        _karaokes.at(1)->SetText(table.dictionaryTexts.at(singulars.at(1)));
        co_await Say("dictOutro03", kBeforeSecondPlural);

        // The singular pictures are switched off so that they don't show through the clones fading
        // in over them. The texts are already opaque and change to the plurals at once.
        for (const Ref<Sprite>& picture : pictures) picture->SetEnabled(false);
        for (size_t n = 0; n < plurals.size(); ++n) _karaokes.at(n)->SetText(table.dictionaryTexts.at(plurals.at(n)));
        Play("dictOutro04");
        co_await FadeIn(kSecondFadeRate, [&](float alpha) {
            for (const Ref<Sprite>& clone : spritesClones) clone->color.a = alpha;
        });
        // The last clip was started without waiting and may outlast the fade.
        co_await While(Utils::LiveAudios);
        co_await Seconds(kAfterOutro);
        co_await AfterMode();
    }

private:
    // Each frame a step of `rate` times the frame's time towards full, until nearly there; then full.
    static Routine<> FadeIn(float rate, std::function<void(float)> apply) {
        for (float alpha = 0; alpha < kFaded;) {
            co_await NextFrame();
            // The cap keeps a long frame from overshooting: at rate 2.25 a frame of half a second
            // would give 1.125, and is held to 1.
            alpha = std::lerp(alpha, 1.0f, std::min(1.0f, rate * Time::Delta()));
            apply(alpha);
        }
        // The loop can stop anywhere from 0.99 up, so the last call makes the alpha exactly full.
        apply(1);
    }

    // The plural pictures laid over the singular ones, once the dictionary has closed.
    std::vector<Ref<Sprite>> spritesClones;
};

QUIMBOR_COMPONENT(W09R01A05Z);
QUIMBOR_SLOT(W09R01A05, RPW09R01A05Z);

}  // namespace
}  // namespace quimbor
