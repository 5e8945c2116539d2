/*
 * Runs a letter's board from its introduction through the modes the child chooses. The board's
 * callbacks come in through WireBoard, and a mode press records the mode, clears the board and
 * goes to OnModeSelected, which starts that mode's coroutine. Each coroutine speaks and waits for
 * the board, then opens the turn for the next press. The ship and the tracing end by marking their
 * mode complete and going on to AfterMode, which either invites her to another mode or offers the
 * way out. Subclasses change the steps by overriding the virtual methods that the callbacks call.
 */
#include "templates/letters/play_with_character.h"

#include "karaoke/simple_karaoke.h"
#include "login/admin_sesion_kvt.h"

namespace quimbor {
namespace {

using enum LetterMode;

// A finished mode's button stays on the board, only fainter.
constexpr float kCompletedModeOpacity = 0.25f;

}  // namespace

// The message is bound to a virtual method, so a subclass that overrides OnCharacterSelected
// receives it without declaring it again.
void PlayWithCharacter::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
    schema.Message("OnCharacterSelected", &PlayWithCharacter::OnCharacterSelected);
}

Routine<> PlayWithCharacter::LoadGameObjectsScripts() {
    // This is a copy, so a subclass can change the current letter without touching the table's
    // list.
    _currentCharacter = Letters().characters;
    _characterBoard = Instantiate(Letters().characterBoard, node)->Get<PlayWithCharacterBoard>();
    _characterBoard->node->name = "PlayWithCharacterBoard";
    // The callbacks are in place before the board is set up any further. It then stays hidden
    // until CharacterIntro shows it.
    WireBoard();
    _characterBoard->SetModeButtons(Letters().modes);
    _characterBoard->EnableToNextActivityButton(false, false);
    _characterBoard->HideBoard();
    co_await IBaseGameLogic::LoadGameObjectsScripts();
}

void PlayWithCharacter::WireBoard() {
    PlayWithCharacterBoard& board = *_characterBoard;
    board.modeCallback = [this](MODE mode) {
        // A press on the mode already running is ignored. To repeat a mode she has to pass through
        // another one first.
        if (mode == _currentMode) return;
        // The mode is set before OnModeSelected runs, because the sequences and overrides called
        // from there read _currentMode to know where they are.
        _currentMode = mode;
        _characterBoard->Clear();
        OnModeSelected(mode);
    };
    board.traceCompletedCallback = [this] { OnTraceCompleted(); };
    board.traceErrorCallback = [this] { OnTraceErrorCallback(); };
    board.karaokeCallback = [this](const std::string& suffix) { OnKaraokeSelected(suffix); };
    board.karaokeCharClickCallback = [this](const std::string& character) { OnKaraokeCharacterClick(character); };
    board.actionCallback = [this] { OnActionButton(); };
    board.nextCallback = [this] { OnNextButton(); };
    board.SetToNextActivityButton([this] { ToNextActivityPressed(); });
}

void PlayWithCharacter::LoadCharacterSpritesAudiosPrefabs() {
    const RPPlayWithCharacter& table = Letters();
    LoadClip("charIntroPart00", table.LetterClip(Letter(), "intro"));
    LoadClip("shipIntro", table.LetterClip(Letter(), "shipintro"));
    LoadClip("traceIntroFinal", table.LetterClip(Letter(), "traceintrofinal"));
    // Each word's clip is stored under the word itself, which is the key ShipNextWordSequence
    // later passes to Say.
    for (const std::string& word : ShipWords()) LoadClip(word, table.audiosWordsPath + word);
    // ShipWords returns a reference into the table, so the shuffle reorders the table's own list,
    // and the sequence then reads it by index.
    Random::Shuffle(ShipWords());
    LoadSpriteWords();

    const Strings& strokeClips = table.traceIntros.at(Letter());
    for (const std::string& name : strokeClips) LoadClip(name, table.LetterClip(Letter(), name));
    // The trace object goes to the board first, since Trace is asked for on the next line to
    // receive the stroke clips in the table's order.
    _characterBoard->SetTraceGameObject(Instantiate(table.LetterPrefab(Letter(), "trace")));
    _characterBoard->Trace()->SetTraceAudios(Clips(strokeClips));
}

// Kept apart from the other loading so that a subclass can replace this row alone.
void PlayWithCharacter::LoadSpriteWords() {
    _characterBoard->SetRightSquareBottomSpriteTextGameObject(Instantiate(Letters().LetterPrefab(Letter(), "words")));
}

void PlayWithCharacter::PrepareCharacterBoard() {
    std::string banner;
    // Joins the display forms with single spaces and none in front: forms shown as A and a give "A
    // a". A letter missing from displayCharacter throws.
    for (const std::string& letter : _currentCharacter) {
        banner += (banner.empty() ? "" : " ") + Letters().displayCharacter.at(letter);
    }
    // MODE_SELECTION is no playable mode, so after this the first press on any mode button passes
    // the test in modeCallback.
    _currentMode = MODE_SELECTION;
    _characterBoard->SetModeToModeSelection();
    _characterBoard->Clear();
    _characterBoard->HideModeButtonsAtOnce();
    _characterBoard->SetTopBannerTexts("", banner);
    _characterBoard->SetLeftSquareCharacter(Letter());
    _characterBoard->ShowLeftSquareCharacter(true);
    _characterBoard->SetLeftSquareCharacterVariations(_currentCharacter);
    // The small forms wait unseen while the big letter is introduced; they grow out of their corner as it fades.
    _characterBoard->ShowLeftSquareCharacterVariation(false, false);
}

Routine<> PlayWithCharacter::CharacterIntro() {
    ShowWord(Letters().introWord.at(Letter()));
    _characterBoard->ShowBoard();
    // The big letter grows to one and a half times its size, as far as the board's fit allows, and
    // stays so while its clip is heard.
    _characterBoard->ScaleLeftSquareCharacterTo(_characterBoard->FitLeftSquareCharacter(1.5f));
    co_await Say("charIntroPart00");

    _characterBoard->ScaleLeftSquareCharacterTo(1);
    _characterBoard->FadeLeftSquareCharacterFromTo(1, 0);
    _characterBoard->MoveScaleLeftSquareCharacterVariationsTo(0, {0, 0}, 1);
    // The shrinking, the fading and the small forms' move were all started together, and the voice
    // goes on only once the board has finished them.
    co_await BoardAtRest();
    co_await Say("charIntroPart01");
    co_await OfferModes();
}

Routine<> PlayWithCharacter::OfferModes() {
    _characterBoard->SetModeButonsToNormal();
    _characterBoard->ShowModeButtons(true);
    co_await Instruct("main", "modeSelection");
    // The instruction can end before the buttons have stopped moving, so the turn opens only after
    // both.
    co_await BoardAtRest();
    OpenTurn();
}

void PlayWithCharacter::EnableInteractions(bool enable) {
    // Another letter can be picked only after every mode of this one is done. Disabling always
    // reaches the selector.
    EnableCurrentCharacterSelector(enable && AreAllModesComplete());
    _characterBoard->EnableButtons(enable);
    IBaseGameLogic::EnableInteractions(enable);
}

// Boards without a character selector leave the reference null, so this and the next method do
// nothing there.
void PlayWithCharacter::EnableCurrentCharacterSelector(bool enable) {
    if (_currentCharacterSelector) _currentCharacterSelector->SetEnabled(enable);
}

void PlayWithCharacter::SetCurrentCharacterSelectorStringToSelectFrom(std::string selectFrom) {
    if (_currentCharacterSelector) _currentCharacterSelector->selectFromString = std::move(selectFrom);
}

void PlayWithCharacter::Perform(Routine<> sequence) {
    // The state leaves GAME first, so the mascot's button is ignored from here on. The old
    // sequence is stopped before the turn closes, so it cannot open the turn again behind the new
    // one.
    _state = INSTRUCTION;
    _sequence.Stop();
    CloseTurn();
    _sequence = StartRoutine(std::move(sequence));
}

// The keys are taken by value because a coroutine's frame outlives the expression that called it.
// An instruction missing from the table throws.
Routine<> PlayWithCharacter::Instruct(std::string instruction, std::string clip) {
    SetAudioTextInstruction(Letters().instructions.at(instruction), Clip(clip));
    co_await GiveInstruction();
}

Wait PlayWithCharacter::BoardAtRest() const {
    return Until([this] { return _characterBoard->Available(); });
}

void PlayWithCharacter::ShowWord(const std::string& word) {
    _characterBoard->SetRightSquareSprite(Letters().spritesPath + word);
    _characterBoard->SetRightSquareTexts(word, Letter());
}

void PlayWithCharacter::OnModeSelected(MODE mode) {
    // Tracing needs the whole board, so both squares go. A mode this class doesn't know gets its
    // squares and nothing else, and its override must start the sequence.
    _characterBoard->SetLeftSquareActive(mode != TRACE);
    _characterBoard->SetRightSquareActive(mode != TRACE);
    if (mode == SHIP) Perform(ShipIntroSequence());
    if (mode == TRACE) Perform(TraceIntroSequence());
}

Routine<> PlayWithCharacter::ShipIntroSequence() {
    StartSubActivity();
    _currentIndex = 0;
    // The second argument is true only when the letter has more than one form.
    _characterBoard->ShowLeftSquareCharacterVariation(true, _currentCharacter.size() > 1);
    _characterBoard->ShowRightSquareShipAnimation(true);
    co_await Instruct("ship", "shipIntro");
    co_await Say("shipIntroTouchShip");
    OpenTurn();
}

void PlayWithCharacter::OnInstructionButton() {
    // Acts only while she may play and the ship is still waiting. At other times the press adds
    // nothing here.
    if (_state == GAME && _characterBoard->ShipWaiting()) OnShipIntroInstruction();
}

void PlayWithCharacter::OnShipIntroInstruction() {
    // Stopping the earlier wait keeps repeated presses from queuing the ship's clip several times.
    _cRoutine.Stop();
    _cRoutine = StartRoutine(PressShipInstruction());
}

// The bubble's clip only tells that the ship has come.
Routine<> PlayWithCharacter::PressShipInstruction() {
    // Waits first for some audio to begin. Asked straight after the press, the silence before the
    // bubble's clip would pass for its end.
    co_await Until(Utils::LiveAudios);
    co_await Silence();
    Play("shipIntroTouchShip");
}

void PlayWithCharacter::OnNextButton() {
    if (_currentMode != SHIP) return;
    // Before the first word the introduction's picture comes up, so the square isn't empty while
    // BeginShipWord gives the instruction.
    if (_currentIndex == 0) ShowWord(Letters().introWord.at(Letter()));
    Perform(ShipNextWordSequence());
}

void PlayWithCharacter::OnActionButton() {
    if (_currentMode != SHIP) return;
    // Starts the round over in a new order. The index must return to 0 because a finished round
    // leaves it at the word count.
    _currentIndex = 0;
    Random::Shuffle(ShipWords());
    Perform(ShipNextWordSequence());
}

Routine<> PlayWithCharacter::ShipNextWordSequence() {
    co_await BeginShipWord();
    const std::string word = ShipWords().at(_currentIndex);
    ShowWord(word);
    co_await Say(word);
    // With three words the index becomes 1 and 2 and the turn opens. At 3 the round is over and
    // falls through to the end of the mode. The Next button must then stay off, since the index is
    // past the last word.
    if (++_currentIndex < std::ssize(ShipWords())) co_return OpenTurn();
    SendSubActivityResult();
    co_await ShipCompleteSequence();
}

Routine<> PlayWithCharacter::BeginShipWord() {
    _characterBoard->ShowRightSquareShipAnimation(false);
    _characterBoard->EnableActionButton(false, false);
    _characterBoard->EnableNextButton(false, true);
    SetAudioTextInstruction(Letters().instructions.at("shipNext"), Clip("shipIntroPressNext"));
    // The bubble's text is set for each word, but it is spoken only before the first one, and not
    // at all once the ship mode has been completed.
    if (_currentIndex == 0 && !IsModeComplete(SHIP)) {
        co_await GiveInstruction();
        co_await Seconds(1);
    }
}

Routine<> PlayWithCharacter::ShipCompleteSequence() {
    _characterBoard->EnableNextButton(false, false);
    _characterBoard->SetActionButtonToReload();
    // Marked before the test below, so that this mode counts. When it was the last one open, the
    // closing words are skipped and AllModesCompleteSequence speaks instead.
    CurrentModeCompleted();
    if (!AreAllModesComplete()) co_await Say("shipAllWords");
    co_await AfterMode();
}

Routine<> PlayWithCharacter::TraceIntroSequence() {
    StartSubActivity();
    _characterBoard->SetTraceGameObjectActive(true);
    const Ref<LetterTrace> trace = _characterBoard->Trace();
    co_await trace->StartAutoTrace();
    co_await Say(TracePraise(), 1);

    // Wipes the demonstration so that she starts on an untouched letter. Her own tracing is
    // switched on last, after the voice has finished explaining.
    trace->ResetTrace();
    co_await Say("traceNowYou", 1);
    co_await Instruct("trace", "traceIntro");
    trace->SetTraceInteractive(true);
    OpenTurn();
}

void PlayWithCharacter::OnTraceErrorCallback() {
    // The voice is stopped before the sound is played, since the other order would cut the sound
    // as well.
    Utils::StopLiveAudios();
    PlaySFXBad();
}

void PlayWithCharacter::OnTraceStartCallback() {
    // Drawing silences the voice and drops the pending instruction. The buttons stay off until
    // OnTracePathChange turns them on.
    Utils::StopLiveAudios();
    CancelInstruction();
    EnableInteractions(false);
}

// The strokes' clips are heard out, so this does not silence the board as Perform does.
void PlayWithCharacter::OnTraceCompleted() {
    _state = CORRECT;
    EnableInteractions(false);
    // Sent as soon as the letter is written, so leaving during the praise doesn't lose the result.
    SendSubActivityResult();
    _sequence = StartRoutine(TraceCompleteSequence());
}

Routine<> PlayWithCharacter::TraceCompleteSequence() {
    const Ref<LetterTrace> trace = _characterBoard->Trace();
    // The trace can pause between two stroke clips, so its own Speaking is asked first and the
    // general silence only after that.
    co_await While([trace] { return trace->Speaking(); });
    co_await Silence();
    co_await Say(TracePraise(), 1);
    CurrentModeCompleted();
    co_await AfterMode();
}

Routine<> PlayWithCharacter::KaraokeIntro() {
    co_await BoardAtRest();
    _currentKaraoke = _characterBoard->GetKaraoke();
    // The key is all the current forms run together with no separator, so A and a look up "Aa". A
    // missing verse throws.
    _characterBoard->SetKaraokeText(Letters().karaokeText.at(fmt::format("{}", fmt::join(_currentCharacter, ""))));
    co_await Seconds(1);
    _characterCount = 0;
    // The board marks the letters to find and returns how many there are, with the count of those
    // found starting at 0.
    _characterTotal = _characterBoard->SetKaraokeCharacterSelectorCharactersToMark(_currentCharacter);
    co_await Instruct("karaokeIntro", "karaokeIntro");
    OpenTurn();
}

// The turn stays open, so that another button can cut the verse short.
void PlayWithCharacter::OnKaraokeSelected(const std::string& buttonSuffix) {
    // The verse being sung is stopped before the source gets another clip. If no clip exists for
    // the suffix, nothing new starts.
    CancelKaraokeSequence();
    _audSour->clip = Clip("karaoke" + buttonSuffix);
    if (_audSour->clip) _cRoutine = StartRoutine(KaraokeSequence());
}

Routine<> PlayWithCharacter::KaraokeSequence() {
    co_await _currentKaraoke->Follow(_audSour, _audSour->clip, 0.5f);
}

void PlayWithCharacter::CancelKaraokeSequence() {
    // The colouring is undone before the stop, because afterwards the routine no longer counts as
    // running and the test would fail.
    if (_cRoutine.Running() && _currentKaraoke) _currentKaraoke->UndoColoring();
    StopInstructionCoroutinesKaraokes();
}

void PlayWithCharacter::CurrentModeCompleted() {
    // A set, so finishing a mode twice changes nothing.
    _modesCompleted.insert(_currentMode);
    _characterBoard->SetModeButtonOpacity(_currentMode, kCompletedModeOpacity);
}

void PlayWithCharacter::SendSubActivityResult() {
    std::map<MODE, std::optional<CodigoActividadKVT>> codes = {{SHIP, shipActivityCode},
                                                               {TRACE, writeActivityCode},
                                                               {KARAOKE, songActivityCode},
                                                               {COLORING, paintActivityCode}};
    // A mode absent from the map yields an empty code. The code is tested before the insert, so a
    // mode without one is never marked as sent. On a second round the insert fails and nothing is
    // sent again.
    const std::optional<CodigoActividadKVT> code = codes[_currentMode];
    if (!code || !_resultsSent.insert(_currentMode).second) return;
    AdminSesionKVT::Instance()->AgregarResultadoEjercicioActividadCurrentUser(_subActivityStart, Time::Calendar(),
                                                                              Globals::maxScore, *code);
}

bool PlayWithCharacter::AreAllModesComplete() const {
    // Only the modes the table lists are asked for, so a letter without karaoke can still be
    // completed.
    return std::ranges::all_of(Letters().modes, [this](MODE mode) { return IsModeComplete(mode); });
}

bool PlayWithCharacter::AreAllCharactersCompleted() const {
    const auto isComplete = [this](const std::string& letter) { return _completedCharacter.contains(letter); };
    return std::ranges::all_of(Letters().characters, isComplete);
}

Routine<> PlayWithCharacter::PressAnotherMode() {
    co_await Instruct("pressAnother", "pressButtonsContinuePlaying");
    OpenTurn();
    // BeginShipWord hid this button for the round. It comes back here to offer the ship again, and
    // only in the ship mode.
    if (_currentMode == SHIP) _characterBoard->EnableActionButton(true, true);
}

Routine<> PlayWithCharacter::AllModesCompleteSequence() {
    _completedCharacter.insert(Letter());
    // The voice speaks of this button, so she sees it before she can press it.
    _characterBoard->EnableToNextActivityButton(false, true);
    co_await Say("playAgain");
    _characterBoard->EnableToNextActivityButton(true, true);
    OpenTurn();
}

void PlayWithCharacter::ToNextActivityPressed() {
    ScoreWhole(Globals::maxScore);
    // Everything still running is stopped before Finish, so no sequence can speak or open a turn
    // after she has left.
    StopAllRoutines();
    CloseTurn();
    Finish();
}

}  // namespace quimbor
