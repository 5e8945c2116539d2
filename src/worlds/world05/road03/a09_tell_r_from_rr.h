#pragma once

#include "activity_frame/base_game_logic.h"
#include "core/utils.h"

namespace quimbor {

class RichText;
class SpinnerIntro;
class SpinnerIntroR;
class Sprite;

// Eight pairs of words that differ only in a soft or a strong r, and which word of each pair is dictated.
struct RPW05R03A09 : ResourcePathsActivity {
    RPW05R03A09();

    // By pair: the r word (the left picture), the rr word (the right one) and the word that is said.
    std::map<int, std::string> _rWords, _rrWords, _audioKeyProxy;
    // The clips of the dictated words.
    std::string carreta, carro, cerro, chorrito, coro, fiero, para, perita;
    std::string genialCongrats;

    // Read only by the introduction of the r, which the activity keeps ready but does not show.
    std::string introLetter = "r";
    Strings introVowels = {"a", "e", "i", "o", "u"};
    Strings introWords = {"ratón", "reloj", "risa", "ropa", "ruca"};
    Strings introWordsPartII = {"pera", "arena", "arito", "coro", "oruga"};
    std::vector<float> introWordsDelays = std::vector<float>(5, 0);
    std::vector<float> introWordsDelaysPartII = std::vector<float>(5, 0);
};

// Two pictures, the r word always on the left and the rr word on the right; the child hears one of them and taps its
// picture. A right tap earns 2. A wrong one ends the turn: the word is said again while the right picture's outline
// blinks and its r letters turn red. Each pair is asked once, in random order; all eight right brings the mascot up.
class W05R03A09 : public GameLogic<RPW05R03A09> {
public:
    void Declare(Schema& schema) override;

    // The picture that was dictated in the current turn, and whether the options take taps.
    Ref<Node> CorrectOption() const { return _correctObject; }
    bool OptionsOpen() const { return _optionsOpen; }

protected:
    void OnCreate() override;
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;
    Routine<> EndActivity() override;
    void NextTurn() override { StartRoutine(SetupWords()); }
    Routine<> ShowAnswer() override;

private:
    Routine<> SetupWords();
    void CheckWord(Ref<Node> word);
    void OnPlayAudioButton();
    Routine<> SayWordAgain();
    Routine<> Correct();
    Routine<> Wrong();
    Routine<> QuibOutro();
    void SetupButtons(bool enabled);
    // The option and its direct children but the outline.
    static void SetupWordRenderer(Ref<Node> wordObject, bool enabled);
    std::string DictatedWord() const { return _audioKeys.at(_wordIndexes.at(_progress)); }

    // The introduction's handlers.
    void SetIntroSequenceI();
    void SetIntroSequenceII();
    Routine<> SpinnerIntroSequenceII();
    void OnSpinnerIntroPrevButton();
    void OnSpinnerIntroReplayButton();
    void OnSpinnerIntroNextButton();
    void OnSpinnerIntroToActivityButton();
    void AimIntroButtons();
    // Hides the introduction and puts its letter in the middle, ready for either part.
    void ResetIntro();

    bool _soundButtonEnabled = false;
    bool _optionsOpen = false;
    std::map<int, std::string> _rWords, _rrWords, _audioKeys;
    std::vector<int> _wordIndexes;
    Ref<QuimborHeadFront> _quib;
    Ref<Node> _leftWord, _rightWord, _soundWordButton, _correctObject, _wrongObject;
    Ref<RichText> _leftText, _rightText;
    Ref<Sprite> _leftImage, _leftOutline, _rightImage, _rightOutline, _correctOutline;
    int _introPart = 0;
    AudioClipRef _introPartII, _outroPartII;
    Ref<SpinnerIntro> _spinnerIntro;
    Ref<SpinnerIntroR> _spinnerIntroR;
    RoutineHandle _spinnerIntroCoroutine;
    // Whether the turns have begun, from the opening or from the introduction, which may not both start them.
    bool _turnsStarted = false;
};

}  // namespace quimbor
