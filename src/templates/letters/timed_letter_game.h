#pragma once

#include "templates/letters/play_with_character.h"

namespace quimbor {

// The third mode of a consonant's board: the child hears the verse read by the three children, and then has 30 seconds
// to tap every one of its letters. The first time she runs out of time she tries again at once; after that she sees
// the letters she missed, and may start again with the reload button. The boards of one consonant and of two share it.
class TimedLetterGame : public GameLogic<RPPlayWithConsonants, PlayWithCharacter> {
public:
    static constexpr float kTimeLimit = 30;

    bool KaraokeGameRunning() const { return _gameRunning; }

protected:
    Routine<> StartActivity() override;
    Routine<> CharacterIntro() override;
    // Loads the game's clips from the folder of `letters` (one letter, or two joined), and makes the clock.
    void LoadKaraokeGame(const std::string& letters, Vec3 clockPosition);
    // Lays the board out for the game, or hides the clock before another mode.
    void OnModeSelected(MODE mode) override;
    void OnKaraokeCharacterClick(const std::string& character) override;
    void OnKaraokeWrongCharacterClick(std::string character);
    void OnActionButton() override;
    // The letters of the verse answer only while the clock runs, and then whenever the board does.
    void EnableInteractions(bool enable) override;

    Routine<> KaraokeGameIntro();
    // Winds the clock and clears the marks: a turn starts from nothing.
    void PrepareKaraokeGame();
    Routine<> KaraokeGame();
    void KaraokeGameFinished();
    Routine<> KaraokeGameOver();

    RPPlayWithConsonants& Consonants() const { return Table(); }

    int _karaokeTries = 0;
    int _timerFrame = 0;
    float _time = 0;
    float _timeLimit = kTimeLimit;
    Ref<Node> _timer;
    Ref<AudioSource> _timerAudSrc;
    Ref<Sprite> _timerSprite;

    void Declare(Schema& schema) override;

private:
    void HideTimer();

    bool _gameRunning = false;
    // The letters she missed, blinking until the next turn.
    RoutineHandle _blink;
};

}  // namespace quimbor
