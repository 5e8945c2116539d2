#include "core/utils/text.h"
#include "karaoke/simple_karaoke.h"
#include "templates/letters/play_with_consonant_kwxyz.h"

namespace quimbor {
namespace {

using enum LetterMode;

// The x, three words a page, each with one letter coloured as it is in the alphabet under them.
struct RPW09R02A05X : RPPlayWithConsonantsKWXYZ {
    RPW09R02A05X() {
        SetLetter("x", "xilófono", {"excursionista", "explosivo", "exprimidor", "extraterrestre", "saxofón", "taxi"},
                  "");
        const Strings& ship = wordsByCharacter.at("x");
        const std::string& intro = introWord.at("x");
        dictionaryIntroText =
            ship.at(4) + "\n" + ship.at(5) + "\n" + intro + "\n" + ship.at(0) + "\n" + ship.at(1) + "\n" + ship.at(3);
        dictionaryWords = {{0, {ship.at(4), ship.at(5), intro}}, {1, {ship.at(0), ship.at(1), ship.at(3)}}};
        const std::vector<std::array<std::string, 3>> colouring = {
            {ship.at(4), "s", "#ff6600"}, {ship.at(5), "t", "#3fab32"}, {intro, "x", "#8c38e0"},
            {ship.at(0), "c", "#ff6600"}, {ship.at(1), "p", "#3fab32"}, {ship.at(3), "t", "#8c38e0"}};
        for (const auto& [word, letter, colour] : colouring) {
            dictionaryTexts[word] =
                Utils::ReplaceFirstCoincidenceInString(word, letter, "<" + colour + ">" + letter + "</color>");
        }
        // The Spanish alphabet, ñ included.
        abcText = {
            "a  b  c  d  e  f  g  h  i  j  k  l  m  n  ñ  o  p  q  r  <#ff6600>s</color>  <#3fab32>t</color>  u  v  w  "
            "<#8c38e0>x</color>  y  z",
            "a  b  <#ff6600>c</color>  d  e  f  g  h  i  j  k  l  m  n  ñ  o  <#3fab32>p</color>  q  r  s  "
            "<#8c38e0>t</color>  u  v  w  x  y  z",
        };
        spriteText = "Prefabs/UI/InGame/PlayWithCharacter/ThreeSpriteTextSquare";
        // The x does not always sound the same.
        audioQuibIntro = LetterClip("x", "fijate");
    }

    // The alphabet of each page.
    Strings abcText;
};

// The last page has no next arrow: the dictionary closes once its three words have all been heard.
class W09R02A05X : public GameLogic<RPW09R02A05X, PlayWithConsonantKWXYZ> {
protected:
    void OnModeSelected(MODE mode) override {
        if (_dictOutroCoRoutine.Running()) StopInstructionCoroutinesKaraokes();
        PlayWithConsonantKWXYZ::OnModeSelected(mode);
    }

    Routine<> DictionaryIntro() override {
        _wordCount = 0;
        _totalWords = 7;
        co_await PlayWithConsonantKWXYZ::DictionaryIntro();
    }

    Routine<> DictionaryNextPageSequence() override {
        EnableInteractions(false);
        SetDictionaryTextsAndSprites();
        if (_currentIndex > 0) {
            const bool last = _currentIndex >= PageCount() - 1;
            _dictionaryBoard->EnablePreviousButton(false, true);
            _dictionaryBoard->EnableNextButton(false, !last);
            co_return OpenTurn();
        }
        _dictionaryBoard->EnablePreviousButton(false, false);
        _dictionaryBoard->EnableNextButton(false, true);
        SetDictionaryInstruction();
        co_await OpenInstruction();
        OpenTurn();
    }

    void OnPreviousButton() override {
        _wordCount = 0;
        PlayWithConsonantKWXYZ::OnPreviousButton();
    }

    void OnNextButton() override {
        _wordCount = 0;
        PlayWithConsonantKWXYZ::OnNextButton();
    }

    void DictionaryKaraoke() override {
        const auto square = std::ranges::find(_karaokes, _currentKaraoke) - _karaokes.begin();
        _wordCount |= 1 << square;
        if (_currentIndex == 0 || _wordCount < _totalWords) return PlayWithConsonantKWXYZ::DictionaryKaraoke();
        // A tap while it closes starts the closing again.
        StopDictionaryOutro();
        _dictOutroCoRoutine = StartRoutine(KaraokeAndOutro());
    }

    void SetDictionaryTextsAndSprites() override {
        if (!PageWords() || !_spriteText) return;
        _spriteText->Child("UnderText")->Get<RichText>()->text = Table().abcText.at(_currentIndex);
        PlayWithConsonantKWXYZ::SetDictionaryTextsAndSprites();
    }

    void UnsetDictionaryTextsAndSprites() override {
        if (_spriteText) _spriteText->Child("UnderText")->Get<RichText>()->text = "";
        PlayWithConsonantKWXYZ::UnsetDictionaryTextsAndSprites();
    }

private:
    // One bit for each square of the page whose word has been heard.
    int _wordCount = 0;
    int _totalWords = 7;
};

QUIMBOR_COMPONENT(W09R02A05X);
QUIMBOR_SLOT(W09R02A05, RPW09R02A05X);

}  // namespace
}  // namespace quimbor
