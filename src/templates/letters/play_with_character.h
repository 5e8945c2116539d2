#pragma once

#include <set>

#include "activity_frame/base_game_logic.h"
#include "templates/letters/board.h"

namespace quimbor {

// The base of the letter activities. After the letter's introduction the child chooses the board's modes in any order,
// as often as she likes. Once she has done them all she may leave, always with the full score.
//
// Only one sequence runs at a time: each press starts its own with Perform, and that ends by opening the next turn.
class PlayWithCharacter : public GameLogic<RPPlayWithCharacter> {
public:
    using MODE = LetterMode;

    Ref<PlayWithCharacterBoard> Board() const { return _characterBoard; }
    bool IsModeComplete(MODE mode) const { return _modesCompleted.contains(mode); }
    bool AreAllModesComplete() const;
    bool AreAllCharactersCompleted() const;

    void Declare(Schema& schema) override;

protected:
    Routine<> LoadGameObjectsScripts() override;
    void EnableInteractions(bool enable) override;
    void OnInstructionButton() override;

    // Loads the current letter's clips and trace object, and shuffles its words.
    virtual void LoadCharacterSpritesAudiosPrefabs();
    // The pictures of the letter's words, written in each form, for the row that shows them.
    virtual void LoadSpriteWords();
    virtual void PrepareCharacterBoard();
    virtual Routine<> CharacterIntro();
    // The end of an introduction: the mode buttons fan out, and she may choose.
    Routine<> OfferModes();

    virtual void OnCharacterSelected(std::string /*character*/) {}
    // Lays the cleared board out and starts the mode. This one knows SHIP and TRACE.
    virtual void OnModeSelected(MODE mode);
    // This one sails the ship again.
    virtual void OnActionButton();
    virtual void OnNextButton();
    virtual void OnTraceCompleted();
    virtual void OnTraceErrorCallback();
    // The board's tracing tells of no stroke's start and no change of path, so these wait for a trace that does.
    virtual void OnTraceStartCallback();
    virtual void OnTracePathChange() { EnableInteractions(true); }
    virtual void OnKaraokeSelected(const std::string& buttonSuffix);
    virtual void OnKaraokeCharacterClick(const std::string& /*character*/) {}
    void ToNextActivityPressed();

    Routine<> ShipIntroSequence();
    virtual Routine<> ShipNextWordSequence();
    // The buttons and, before the first word, the instruction; and, after the last word, the end of the mode.
    Routine<> BeginShipWord();
    Routine<> ShipCompleteSequence();
    virtual Routine<> TraceIntroSequence();
    virtual Routine<> TraceCompleteSequence();
    // The key of the clip that praises the letter just written.
    virtual std::string TracePraise() const { return "traceIntroFinal"; }
    // Shows the verse, and registers the letters to find in it.
    virtual Routine<> KaraokeIntro();
    // Plays the audio source's clip, and colours the verse in step.
    virtual Routine<> KaraokeSequence();
    void CancelKaraokeSequence();

    // Closes the turn, ends the sequence before and starts this one.
    void Perform(Routine<> sequence);
    // Shows one of the table's instructions in the bubble, and waits until its clip has been heard.
    Routine<> Instruct(std::string instruction, std::string clip);
    Wait BoardAtRest() const;
    void ShowWord(const std::string& word);

    void CurrentModeCompleted();
    // The mode's result is timed from the latest StartSubActivity, and sent once, if the mode has a code.
    void StartSubActivity() { _subActivityStart = Time::Calendar(); }
    void SendSubActivityResult();
    // What follows any mode: one of the two below.
    Routine<> AfterMode() { return AreAllModesComplete() ? AllModesCompleteSequence() : PressAnotherMode(); }
    Routine<> PressAnotherMode();
    virtual Routine<> AllModesCompleteSequence();
    void EnableCurrentCharacterSelector(bool enable);
    // The letters that its taps answer with, by position.
    void SetCurrentCharacterSelectorStringToSelectFrom(std::string selectFrom);

    RPPlayWithCharacter& Letters() const { return Table(); }
    const std::string& Letter() const { return _currentCharacter.at(0); }

    std::optional<CodigoActividadKVT> shipActivityCode, writeActivityCode, songActivityCode, paintActivityCode;

    Ref<PlayWithCharacterBoard> _characterBoard;
    Strings _currentCharacter;
    std::set<std::string> _completedCharacter;
    MODE _currentMode = MODE::MODE_SELECTION;
    std::set<MODE> _modesCompleted;
    // The ship's next word.
    int _currentIndex = 0;
    // The letters to find in the verse, and those found.
    int _characterTotal = 0;
    int _characterCount = 0;
    Ref<ISimpleKaraokeTMP> _currentKaraoke;
    Ref<ITMPCharacterSelector> _currentCharacterSelector;

private:
    void WireBoard();
    // The mascot's button while the ship waits to be touched.
    void OnShipIntroInstruction();
    Routine<> PressShipInstruction();
    Strings& ShipWords() const { return Letters().wordsByCharacter.at(Letter()); }

    RoutineHandle _sequence;
    DateTime _subActivityStart;
    std::set<MODE> _resultsSent;
};

}  // namespace quimbor
