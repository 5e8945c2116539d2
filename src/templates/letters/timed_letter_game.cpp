/*
 * Adds a karaoke mode against the clock to PlayWithCharacter, in which the child must find a
 * number of letters before the time runs out. OnModeSelected sets up the board, OnActionButton
 * starts a round, and KaraokeGame ticks until the letters or the time are used up; KaraokeGameOver
 * then praises, grants another try or reveals what was missed. The click handler and the clock
 * loop share _characterCount, and _gameRunning decides whether clicks count. LoadKaraokeGame has
 * to come before a round, because it creates the timer.
 */
#include "templates/letters/timed_letter_game.h"

#include "engine/render/sprite.h"
#include "karaoke/simple_karaoke.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

using enum LetterMode;

// The tick quickens over the last quarter of the time.
constexpr float kHurry = 0.75f;
// This is added at each tick in that last stretch, and earlier ticks reset the pitch to 1, so the
// fifth hurried tick plays at 1.05.
constexpr float kHurryStep = 0.01f;

}  // namespace

void TimedLetterGame::Declare(Schema& schema) {
    PlayWithCharacter::Declare(schema);
    schema.Message("OnKaraokeWrongCharacterClick", &TimedLetterGame::OnKaraokeWrongCharacterClick);
}

Routine<> TimedLetterGame::StartActivity() {
    _state = INTRO;
    EnableInteractions(false);
    _characterBoard->SetTopBannerTextsPositions(0, -16);
    _activityAudios["modeSelection"] = Clip("QuibGameObjective");
    _activityAudios["charIntroPart01"] = Clip("QuibIntro");
    _characterBoard->karaokeWrongCharClickCallback = [this](const std::string& character) {
        OnKaraokeWrongCharacterClick(character);
    };
    // The board exists by now, so the letter's clips and trace go straight to it.
    LoadCharacterSpritesAudiosPrefabs();
    PrepareCharacterBoard();
    co_await IBaseGameLogic::StartActivity();
    Perform(CharacterIntro());
}

void TimedLetterGame::LoadKaraokeGame(const std::string& letters, Vec3 clockPosition) {
    const RPPlayWithConsonants& table = Consonants();
    const std::string generals = table.audiosCharacterPath + "Generals/";
    LoadClip("karaokeIntro", generals + "karaokeintro");
    for (const char* clip : {"karaokeCount", "karaokeGame", "karaoke00", "karaoke01", "karaoke02"}) {
        // The key keeps its capitals while the file name is lowered: "karaokeCount" is looked up
        // as "karaokecount".
        LoadClip(clip, table.LetterClip(letters, ToLower(clip)));
    }
    LoadClip("clockTick", ResourcePathsGenerals::tickTock);
    LoadClip("timeUp", generals + "timeup");
    LoadClip("timeUpUndiscovered", generals + "timeupundiscovered");

    _timer = Instantiate(RPPlayWithConsonants::timerPrefabPath, node);
    _timer->name = "Timer";
    _timer->SetPosition(clockPosition);
    _timerSprite = _timer->Get<Sprite>();
    _timerAudSrc = _timer->Add<AudioSource>();
    // It counts by its face alone.
    _timer->Child(0)->SetActive(false);
    _timer->SetActive(false);
}

Routine<> TimedLetterGame::CharacterIntro() {
    _characterBoard->EnableTopBanner(false);
    co_await PlayWithCharacter::CharacterIntro();
}

void TimedLetterGame::OnModeSelected(MODE mode) {
    if (mode != KARAOKE) {
        HideTimer();
        // The karaoke marker is let go before the base class takes over, so it is not left as the
        // current selector in another mode.
        _currentCharacterSelector = nullptr;
        return PlayWithCharacter::OnModeSelected(mode);
    }
    _karaokeTries = 0;
    HideTimer();
    _characterBoard->SetLeftSquareActive(false);
    _characterBoard->SetRightSquareActive(false);
    _characterBoard->SetKaraokeActive(true);
    _characterBoard->SetKaraokeSprite("");
    const Ref<ITMPMarkCharacterSelector> marker = _characterBoard->GetKaraokeCharacterSelector();
    _characterBoard->SetKaraokeCharacterSelectorColor(Consonants().colortoMarkCharacter);
    _currentCharacterSelector = marker;
    EnableCurrentCharacterSelector(false);
    _characterBoard->SetActionButtonToPlay();
    _characterBoard->EnableActionButton(false, true);
    _characterBoard->ShowKaraokeButtons(true);
    Perform(KaraokeIntro());
}

// Clearing the frame and the letter count also makes the next press of the action button play the
// full introduction. The null check lets a mode be chosen before the timer has been created.
void TimedLetterGame::HideTimer() {
    _gameRunning = false;
    _timerFrame = 0;
    _time = 0;
    _characterCount = 0;
    if (_timer) _timer->SetActive(false);
}

void TimedLetterGame::OnActionButton() {
    if (_currentMode != KARAOKE) return PlayWithCharacter::OnActionButton();
    _characterBoard->ShowKaraokeButtons(false);
    CancelKaraokeSequence();
    // Both are zero only before a round has been played: a win leaves letters counted and a loss
    // leaves seconds counted, so a replay skips the count and the instruction.
    if (_characterCount == 0 && _timerFrame == 0) return Perform(KaraokeGameIntro());
    _characterBoard->EnableActionButton(false, false);
    PrepareKaraokeGame();
    Perform(KaraokeGame());
}

Routine<> TimedLetterGame::KaraokeGameIntro() {
    co_await BoardAtRest();
    _characterBoard->EnableActionButton(false, false);
    const RoutineHandle blink = _characterBoard->ShowKaraokeUnmarkedCharacters();
    co_await Say("karaokeCount", 1);
    // The blinking has to finish too, because PrepareKaraokeGame clears the marks on the letters.
    co_await blink;
    PrepareKaraokeGame();
    // The clock is already on view here but does not run; time is counted only inside KaraokeGame.
    co_await Instruct("karaokeGame", "karaokeGame");
    co_await KaraokeGame();
}

void TimedLetterGame::PrepareKaraokeGame() {
    _timerFrame = 0;
    _time = 0;
    _timeLimit = kTimeLimit;
    _timerSprite->SetSprite("reloj0");
    _timerAudSrc->clip = Clip("clockTick");
    _timer->SetActive(true);
    _characterCount = 0;
    // Letters revealed after a lost round may still be blinking, so that routine is stopped before
    // its marks are cleaned.
    _blink.Stop();
    _characterBoard->CleanKaroakeMarkedCharacters();
}

Routine<> TimedLetterGame::KaraokeGame() {
    _gameRunning = true;
    OpenTurn();
    for (float gathered = 0; _characterCount < _characterTotal && _time < _timeLimit;) {
        co_await NextFrame();
        // A letter found in this frame wins, even in the frame in which the time runs out.
        if (_characterCount >= _characterTotal) break;
        // The found letters are checked on every frame, but the clock moves only once a full
        // second has gathered.
        if ((gathered += Time::Delta()) < 1) continue;
        ++_timerFrame;
        _time += gathered;
        gathered = std::max(0.0f, gathered - 1);
        // The face advances by two for each tick, reloj2, reloj4, reloj6, so a longer time limit
        // needs pictures up to twice the number of ticks.
        _timerSprite->SetSprite(fmt::format("reloj{}", 2 * _timerFrame));
        _timerAudSrc->pitch = _time / _timeLimit >= kHurry ? _timerAudSrc->pitch + kHurryStep : 1;
        _timerAudSrc->Play();
    }
    KaraokeGameFinished();
    co_await KaraokeGameOver();
}

// On a win this runs twice, first from the click and again when the clock loop ends, so whatever
// is added here must bear repeating. When the time runs out, only the loop calls it.
void TimedLetterGame::KaraokeGameFinished() {
    _state = CORRECT;
    _gameRunning = false;
    EnableCurrentCharacterSelector(false);
    EnableInteractions(false);
}

void TimedLetterGame::EnableInteractions(bool enable) {
    PlayWithCharacter::EnableInteractions(enable);
    // The marker needs both conditions, so _gameRunning must be set before interactions are
    // enabled; in the other order it would stay off.
    EnableCurrentCharacterSelector(enable && _gameRunning);
}

void TimedLetterGame::OnKaraokeCharacterClick(const std::string& /*character*/) {
    if (!_gameRunning) return;
    PlaySFXGood();
    if (++_characterCount < _characterTotal) return;
    _particles->Play();
    // The round closes within the click itself, so a further click before the loop's next frame is
    // no longer counted.
    KaraokeGameFinished();
}

void TimedLetterGame::OnKaraokeWrongCharacterClick(std::string /*character*/) {
    if (_gameRunning) PlaySFXBad();
}

Routine<> TimedLetterGame::KaraokeGameOver() {
    _timerAudSrc->Stop();
    co_await While(Utils::LiveAudios);
    if (_characterCount >= _characterTotal) {
        CurrentModeCompleted();
        co_await Praise(1);
        co_await AfterMode();
        _characterBoard->SetActionButtonToReload();
        _characterBoard->EnableActionButton(true, true);
        co_return;
    }
    // Only losses are counted, and a replay from the button does not reset them. The first loss
    // after choosing the mode restarts the round by itself; later ones go straight to revealing
    // the letters.
    if (++_karaokeTries == 1) {
        co_await Say("timeUp");
        co_await Say("QuibTryAgain");
        PrepareKaraokeGame();
        // The new round calls KaraokeGameOver for itself, so this call must end here and not go on
        // to the reveal.
        co_return co_await KaraokeGame();
    }
    Play("timeUpUndiscovered");
    co_await Seconds(1.5);
    // The handle is kept, not awaited: the child can press reload during the blinking, and
    // PrepareKaraokeGame then stops it.
    _blink = _characterBoard->ShowKaraokeUnmarkedCharacters();
    _characterBoard->SetActionButtonToReload();
    OpenTurn();
    _characterBoard->EnableActionButton(true, true);
}

}  // namespace quimbor
