#include "templates/letters/play_with_consonants.h"

#include <array>
#include <numeric>

#include "support/unicode.h"

namespace quimbor {
namespace {

using enum LetterMode;

// Under a pair that starts with "c" the clock sits lower.
const Vec3 kTimerPosition{0, -218, 5};
const Vec3 kLowTimerPosition{0, -268, 5};
// The two letters' written forms, as large as the left square holds them side by side.
const std::array<Vec2, 2> kFormsApart = {Vec2{-110, 100}, Vec2{110, -100}};
constexpr float kFormsApartScale = 0.6f;
// The introduction's picture, between the two intro words and clear of both.
constexpr Vec2 kIntroPicture{0, -14};
constexpr float kIntroPictureScale = 0.6f;

}  // namespace

QUIMBOR_COMPONENT(PlayWithConsonants);

std::string PlayWithConsonants::Pair() const {
    return fmt::format("{}", fmt::join(_currentCharacter, ""));
}

int PlayWithConsonants::WordTotal() const {
    return std::accumulate(_currentCharacter.begin(), _currentCharacter.end(), 0, [this](int sum, const auto& letter) {
        return sum + static_cast<int>(Letters().wordsByCharacter.at(letter).size());
    });
}

std::string PlayWithConsonants::TracePraise() const {
    return "traceIntroFinal" + ToUpper(CurrentLetter());
}

// Every letter has its own clips and trace object; the ship's clip, the picture and the game belong to the pair.
void PlayWithConsonants::LoadCharacterSpritesAudiosPrefabs() {
    RPPlayWithConsonants& table = Consonants();
    LoadClip("traceIntro", table.audiosCharacterPath + "Generals/escribeletra");
    for (const std::string& letter : _currentCharacter) {
        const std::string capital = ToUpper(letter);
        LoadClip("charIntroPart00" + capital, table.LetterClip(letter, "intro"));
        for (const std::string& name : table.traceIntros.at(letter)) LoadClip(name, table.LetterClip(letter, name));
        LoadClip("traceIntroFinal" + capital, table.LetterClip(letter, "traceintrofinal"));
        Strings& words = table.wordsByCharacter.at(letter);
        for (const std::string& word : words) LoadClip(word, table.audiosWordsPath + word);
        Random::Shuffle(words);

        // Made outside the hidden board, so that it wakes; then hidden until its letter is written.
        const Ref<Node> trace = Instantiate(table.LetterPrefab(letter, "trace"));
        trace->name = "Trace" + capital;
        trace->SetParent(_characterBoard->node, false);
        trace->SetActive(false);
        _traceGameObjects[letter] = trace;
    }
    LoadSpriteWords();
    LoadClip("shipIntro", table.LetterClip(Pair(), "shipintro"));
    LoadKaraokeGame(Pair(), _currentCharacter.front() == "c" ? kLowTimerPosition : kTimerPosition);
}

// The top row shows only the first letter's word of the introduction; the bottom row shows every other word, of
// either letter, from the pair's collection.
void PlayWithConsonants::LoadSpriteWords() {
    const RPPlayWithConsonants& table = Consonants();
    _characterBoard->SetRightSquareTopSpriteTextGameObject(
        Instantiate(table.LetterPrefab(_currentCharacter.front(), "words")));
    _characterBoard->SetRightSquareBottomSpriteTextGameObject(Instantiate(table.LetterPrefab(Pair(), "words")));
}

void PlayWithConsonants::ShowBothForms() {
    _characterBoard->SetLeftSquareCharacterVariations(_currentCharacter);
    _characterBoard->SetLeftSquareCharactersVariationsPositions(kFormsApart);
    _characterBoard->SetLeftSquareCharactersVariationsScales({kFormsApartScale, kFormsApartScale});
}

Routine<> PlayWithConsonants::CharacterIntro() {
    const RPPlayWithConsonants& table = Consonants();
    const std::string& first = _currentCharacter.at(0);
    const std::string& second = _currentCharacter.at(1);
    _characterBoard->EnableTopBanner(false);
    co_await NextFrame();
    _characterBoard->SetRightSquareSprite(table.spritesPath + table.introWord.at(Pair()), kIntroPicture,
                                          kIntroPictureScale);
    _characterBoard->SetRightSquareTexts(table.introWord.at(second), second, table.introWord.at(first), first);
    _characterBoard->ShowBoard();

    for (const std::string& letter : _currentCharacter) {
        _characterBoard->SetLeftSquareCharacter(letter);
        _characterBoard->ScaleLeftSquareCharacterTo(_characterBoard->FitLeftSquareCharacter(1.5f));
        co_await Say("charIntroPart00" + ToUpper(letter));
        _characterBoard->ScaleLeftSquareCharacterTo(1);
        co_await Seconds(1);
    }

    _characterBoard->FadeLeftSquareCharacterFromTo(1, 0);
    _characterBoard->MoveScaleLeftSquareCharactersVariationsTo(kFormsApart, {kFormsApartScale, kFormsApartScale});
    co_await BoardAtRest();
    co_await Say("charIntroPart01");
    co_await OfferModes();
}

void PlayWithConsonants::OnModeSelected(MODE mode) {
    if (mode == SHIP) {
        for (const std::string& letter : _currentCharacter) _characterWordCount[letter] = 0;
        ShowBothForms();
    }
    if (mode == TRACE) _currentCharacterIndex = 0;
    TimedLetterGame::OnModeSelected(mode);
}

void PlayWithConsonants::OnNextButton() {
    if (_currentMode != SHIP) return;
    if (_currentIndex <= 0) {
        const RPPlayWithConsonants& table = Consonants();
        const std::string& first = _currentCharacter.at(0);
        const std::string& second = _currentCharacter.at(1);
        _characterBoard->SetRightSquareSprite(table.spritesPath + table.introWord.at(Pair()));
        _characterBoard->SetRightSquareTexts(table.introWord.at(second), second, table.introWord.at(first), first);
    }
    Perform(ShipNextWordSequence());
}

void PlayWithConsonants::OnActionButton() {
    if (_currentMode != SHIP) return TimedLetterGame::OnActionButton();
    _currentCharacterIndex = 0;
    _currentIndex = 0;
    for (const std::string& letter : _currentCharacter) {
        _characterWordCount[letter] = 0;
        Random::Shuffle(Consonants().wordsByCharacter.at(letter));
    }
    _characterBoard->SetRightSquareTexts("", "");
    Perform(ShipNextWordSequence());
}

// Each word comes from one of the letters that still have words, drawn at random, and shows that letter's forms alone.
Routine<> PlayWithConsonants::ShipNextWordSequence() {
    co_await BeginShipWord();
    const auto hasWordsLeft = [this](int index) {
        const std::string& letter = _currentCharacter.at(index);
        return _characterWordCount[letter] < std::ssize(Letters().wordsByCharacter.at(letter));
    };
    do {
        _currentCharacterIndex = Random::Range(0, static_cast<int>(_currentCharacter.size()));
    } while (!hasWordsLeft(_currentCharacterIndex));
    const std::string& letter = CurrentLetter();
    _characterBoard->SetLeftSquareCharacterVariations({letter});
    _characterBoard->SetLeftSquareCharacterVariationsPosition(0, {0, 0});
    _characterBoard->SetLeftSquareCharacterVariationScale(0, 1);

    const std::string word = Letters().wordsByCharacter.at(letter).at(_characterWordCount[letter]);
    _characterBoard->SetRightSquareSprite(Letters().spritesPath + word);
    _characterBoard->SetRightSquareTexts(word, letter);
    co_await Seconds(1);
    co_await Say(word);
    ++_characterWordCount[letter];
    if (++_currentIndex < WordTotal()) co_return OpenTurn();
    // The pair has no result of its own to hand in.
    co_await ShipCompleteSequence();
}

// The board is lent each letter's own object and clips in turn, and keeps the other letter's for the next visit.
Routine<> PlayWithConsonants::TraceIntroSequence() {
    const std::string& letter = CurrentLetter();
    _characterBoard->SetTraceGameObject(_traceGameObjects.at(letter), true);
    _characterBoard->Trace()->SetTraceAudios(Clips(Letters().traceIntros.at(letter)));
    co_await BoardAtRest();
    _characterBoard->EnableActionButton(false, false);
    co_await PlayWithCharacter::TraceIntroSequence();
}

Routine<> PlayWithConsonants::TraceCompleteSequence() {
    const Ref<LetterTrace> trace = _characterBoard->Trace();
    co_await While([trace] { return trace->Speaking(); });
    co_await Silence();
    co_await Say(TracePraise(), 1);
    if (++_currentCharacterIndex < std::ssize(_currentCharacter)) co_return co_await TraceIntroSequence();
    CurrentModeCompleted();
    co_await AfterMode();
}

}  // namespace quimbor
