/*
 * Lets the child pick vowels one after another and plays the letter board for each. The mascot
 * first presents them on a banner; the first pick moves from phase 0 to phase 1, hides banner and
 * mascot, and hands selection to the board's own selector. Every pick then rebuilds the board for
 * that vowel, and when its modes are done the child is asked for another until all vowels are
 * completed.
 */
#include "templates/letters/play_with_vowels.h"

namespace quimbor {

using enum LetterMode;

Routine<> PlayWithVowels::LoadGameObjectsScripts() {
    _quib = Instantiate(Vowels().quibPrefab, node)->Get<QuimborHeadFront>();
    _quib->node->name = "Quimbor";
    _quib->node->SetPosition(node->Child("MascotPlace")->Position());
    _quib->LoadBody(Vowels().quibSpriteBody);
    ListenTo(IntroBanner()->Child("Text01")->Get<ITMPCharacterSelector>());
    LoadClip("ChooseAnother", Vowels().secondaryInstruction);
    LoadClip("chooseVowel", Vowels().audiosCharacterPath + "Vowels/toca_una_vocal");
    co_await PlayWithVowelModes::LoadGameObjectsScripts();
}

void PlayWithVowels::ListenTo(Ref<ITMPCharacterSelector> selector) {
    selector->targetGameObject = node;
    // The selector finds its handler by this name, so it must match OnCharacterSelected.
    selector->callback = "OnCharacterSelected";
    selector->SetEnabled(false);
    // The current selector is replaced before its letters are set, as the next call names no
    // selector itself.
    _currentCharacterSelector = selector;
    SetCurrentCharacterSelectorStringToSelectFrom(Vowels().characterSelectorStrings.at("introBanner"));
}

// Every vowel stays in the text and the ones not shown are merely transparent (alpha 00), so the
// others keep their places. With only "a" shown, "a" has its colour and the rest hold their room
// unseen.
std::string PlayWithVowels::BannerText(const Strings& shown) const {
    Strings pieces;
    for (const auto& [vowel, color] : Vowels().characterColor) {
        const std::string hex = Utils::ArrayContains(shown, vowel) ? color.ToHex() : "FFFFFF00";
        pieces.push_back(fmt::format("<#{}>{}</color>", hex, Vowels().displayCharacter.at(vowel)));
    }
    return fmt::format("{}", fmt::join(pieces, " "));
}

Routine<> PlayWithVowels::StartActivity() {
    _state = INTRO;
    EnableInteractions(false);
    co_await IBaseGameLogic::StartActivity();
    co_await PresentVowels();
    co_await Say(_quib, "QuibIntro", 0.4f);

    SetAudioTextInstruction(Vowels().textQuibGameObjective, Clip("chooseVowel"));
    co_await GiveInstruction();
    OpenTurn();
    // Picks are accepted only from here, after the presentation and the instruction.
    EnableCurrentCharacterSelector(true);
}

// One by one they appear, and the mascot looks at each and says it.
Routine<> PlayWithVowels::PresentVowels() {
    const Ref<RichText> banner = IntroBanner()->Child("Text01")->Get<RichText>();
    Strings shown;
    for (const std::string& vowel : Vowels().characters) {
        shown.push_back(vowel);
        banner->text = BannerText(shown);
        // Colour tags would shift the index, so the search runs over the plain text: in "a e i",
        // "e" is found at 2.
        const int index = static_cast<int>(banner->PlainText().find(vowel));
        _quib->StartEyeTracking(Vec3(banner->CharacterRect(index).Center(), 0));
        co_await Say(_quib, vowel, 0.25f);
    }
    _quib->StopEyeTracking();
}

void PlayWithVowels::OnInstructionButton() {
    if (_phase > 0) return PlayWithVowelModes::OnInstructionButton();
    // A second press stops the running talk first, so two of them never move the mouth at once.
    _cRoutine.Stop();
    _cRoutine = StartRoutine(QuibTalkInstruction());
}

Routine<> PlayWithVowels::QuibTalkInstruction() {
    // Waits for sound to begin before waiting for silence; otherwise the quiet before the clip
    // would shut the mouth at once.
    co_await Until(Utils::LiveAudios);
    _quib->PlayHappyTalk();
    co_await Silence();
    _quib->PlayHappyShut();
}

void PlayWithVowels::OnCharacterSelected(std::string vowel) {
    if (_phase == 0) ToLetterBoard();
    ChangeLetterBoard(std::move(vowel));
}

// Lays the board out for the vowel, loads what it says and introduces it.
void PlayWithVowels::ChangeLetterBoard(std::string vowel) {
    _currentCharacter = {vowel};
    // A vowel picked twice is listed twice, which changes nothing in the banner, since BannerText
    // only asks whether it is there.
    _visited.push_back(vowel);
    _modesCompleted.clear();
    // A vowel finished earlier comes back with all its modes marked; one left unfinished starts
    // again with none.
    if (IsCharacterComplete(vowel)) _modesCompleted.insert(Vowels().modes.begin(), Vowels().modes.end());

    NameTheVowelInInstructions();
    LoadCharacterSpritesAudiosPrefabs();
    PrepareCharacterBoard();
    Perform(CharacterIntro());
}

void PlayWithVowels::ToLetterBoard() {
    _phase = 1;
    IntroBanner()->SetActive(false);
    _quib->node->SetActive(false);
    ListenTo(_characterBoard->CharacterSelector());
}

void PlayWithVowels::PrepareCharacterBoard() {
    PlayWithVowelModes::PrepareCharacterBoard();
    _characterBoard->RenderTopBannerSprite(false);
    // The first text colours all vowels, the second only those visited so far.
    _characterBoard->SetTopBannerTexts(BannerText(Vowels().characters), BannerText(_visited));
}

// The paper for tracing needs the banner's room.
void PlayWithVowels::OnModeSelected(MODE mode) {
    _characterBoard->ShowTopBanner(mode != TRACE);
    PlayWithVowelModes::OnModeSelected(mode);
}

Routine<> PlayWithVowels::TraceCompleteSequence() {
    _characterBoard->ShowTopBanner(true);
    co_await PlayWithVowelModes::TraceCompleteSequence();
}

Routine<> PlayWithVowels::AllModesCompleteSequence() {
    // The vowel is counted before the check, so finishing the last one leads straight to the
    // shared ending.
    _completedCharacter.insert(Letter());
    if (AreAllCharactersCompleted()) {
        co_await PlayWithVowelModes::AllModesCompleteSequence();
        co_return;
    }
    _characterBoard->EnableButtons(false);
    _characterBoard->ScaleTopBannerTexts(2);
    co_await Say("ChooseAnother");
    _characterBoard->ScaleTopBannerTexts(1);
    co_await Seconds(0.4);
    OpenTurn();
}

}  // namespace quimbor
