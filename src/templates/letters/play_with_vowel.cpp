/*
 * Runs the song and colouring modes that are added to the shared letter board, and starts the
 * board of a single vowel. A chosen mode goes to the shared handler first, then its own sequence
 * is started here; the action button later replays the song or closes the colouring. Both
 * sequences open a sub-activity, mark the mode completed, send its result and end in the shared
 * step that follows any mode.
 */
#include "templates/letters/play_with_vowel.h"

#include "karaoke/karaoke_station.h"
#include "login/activity_codes.h"
#include "support/unicode.h"

namespace quimbor {

using enum LetterMode;

// The song is kept under a name without the vowel, so KaraokeSequence needs no letter to find it.
void PlayWithVowelModes::LoadCharacterSpritesAudiosPrefabs() {
    LoadClip("vowelSong", Vowels().LetterClip(Letter(), "cancion"));
    _characterBoard->Paints()->SetRightSquareColoringGameObject(
        Instantiate(Vowels().LetterPrefab(Letter(), "coloring")));
    PlayWithCharacter::LoadCharacterSpritesAudiosPrefabs();
}

void PlayWithVowelModes::NameTheVowelInInstructions() {
    // PlayWithVowels calls this again for each vowel chosen, so the texts are restored before the
    // new words go in; otherwise the ship's text would already have been changed for the former
    // vowel. For "a" the ship gets "A".
    Vowels().RestoreInstruction();
    Vowels().ReplaceInstruction("main", "vocal");
    Vowels().ReplaceInstruction("trace", "vocal");
    Vowels().ReplaceInstruction("ship", ToUpper(Letter()));
}

void PlayWithVowelModes::OnModeSelected(MODE mode) {
    PlayWithCharacter::OnModeSelected(mode);
    if (mode == KARAOKE) Perform(KaraokeSequence());
    if (mode == COLORING) Perform(ColoringIntroSequence());
}

void PlayWithVowelModes::OnActionButton() {
    if (_currentMode == SHIP) return PlayWithCharacter::OnActionButton();
    if (_currentMode == KARAOKE) return Perform(KaraokeSequence());
    // Modes other than the ship and the song come down to this test. A picture with some colour
    // ends the colouring; a blank one only brings the spoken reminder, and the mode stays open.
    if (_characterBoard->Paints()->IsRightSquareColoringGameObjectWithColor()) return Perform(ColoringSequence());
    CancelInstruction();
    Play("choseColor");
}

Routine<> PlayWithVowelModes::KaraokeSequence() {
    StartSubActivity();
    _characterBoard->ShowLeftSquareCharacter(true);
    _characterBoard->SetRightSquareSprite(Vowels().spritesPath + Vowels().introWord.at(Letter()), {0, 90}, 0.7f);
    _characterBoard->ShowRightSquareKaraoke(true);
    const Ref<KaraokeStation> verse = _characterBoard->KaraokeVowel();
    co_await _characterBoard->SetRightSquareKaraokeText(Vowels().CharacterSubtitlePath(Letter()));
    // The action button can replay the verse, so colour left by an earlier run is cleared before
    // the song starts.
    verse->UndoColoring();

    _characterBoard->SetActionButtonToReload();
    _characterBoard->EnableActionButton(true, true);
    _audSour->clip = Clip("vowelSong");
    co_await verse->StartSubtitlingPerCharacter(_audSour, 3);
    co_await Seconds(2);

    verse->UndoColoring();
    CurrentModeCompleted();
    SendSubActivityResult();
    co_await AfterMode();
}

Routine<> PlayWithVowelModes::ColoringIntroSequence() {
    StartSubActivity();
    _characterBoard->ShowLeftSquareCharacter(true);
    _characterBoard->SetActionButtonToPaw();
    // The paw is drawn but does not answer while the instruction is being given.
    _characterBoard->EnableActionButton(false, true);
    _characterBoard->Paints()->ShowRightSquareColoring(true);
    _characterBoard->Paints()->SetPaintBucketsColors(Vowels().paintingColors.at(Letter()));
    _characterBoard->ShowPaintButtons(true);
    co_await Instruct("coloring", "coloringIntro");
    co_await BoardAtRest();
    OpenTurn();
}

Routine<> PlayWithVowelModes::ColoringSequence() {
    CurrentModeCompleted();
    // The upper bound is left out, so the clip is animalColored00 or animalColored01.
    co_await Say(fmt::format("animalColored0{}", Random::Range(0, 2)), 2);
    SendSubActivityResult();
    co_await AfterMode();
}

QUIMBOR_COMPONENT(PlayWithVowel);

Routine<> PlayWithVowel::StartActivity() {
    // A board whose class names no codes, as a later world's, sends those that its description lists for its modes.
    const std::string slot = Slot::Current().Name();
    for (const auto& [mode, code] : {std::pair{SHIP, &shipActivityCode}, std::pair{TRACE, &writeActivityCode},
                                     std::pair{KARAOKE, &songActivityCode}, std::pair{COLORING, &paintActivityCode}}) {
        // A code that is already set is kept. The mode's number picks the entry in the slot's
        // list, so the enum's values must stay in step with it.
        if (!*code) *code = CodeOfSlot(slot, static_cast<int>(mode));
    }
    _state = INTRO;
    EnableInteractions(false);
    _activityAudios["modeSelection"] = Clip("QuibGameObjective");
    LoadCharacterSpritesAudiosPrefabs();
    NameTheVowelInInstructions();
    PrepareCharacterBoard();
    _characterBoard->EnableTopBanner(false);
    // The shared start is awaited only once the clips, instructions and board are ready, because
    // the introduction that follows uses them.
    co_await IBaseGameLogic::StartActivity();
    Perform(CharacterIntro());
}

}  // namespace quimbor
