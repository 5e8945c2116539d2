#pragma once

#include "activity_frame/base_game_logic.h"
#include "templates/letters/spinner_board.h"
#include "templates/letters/spinner_tables.h"
#include "widgets/letter_spinner.h"

namespace quimbor {

class RichText;
class Button;
class Sprite;
class SpinnerIntro;

// A syllable stands in the middle of the spinner, and five options circle slowly around it; the child presses the
// same syllable, written in another of its four forms (print or cursive, capital or small). A first miss shows the
// model in all four forms; a second makes the right option flash while the syllable is spoken. An activity on it
// chooses the syllables (NextText) and judges a press (ButtonCheck); the template writes, turns and celebrates.
class ActivitySpinner : public GameLogic<ResourcePathSpinners> {
public:
    static constexpr auto kSpinnerPrefab = SpinnerBoard::kPrefab;
    static constexpr auto kIntroPrefab = "Prefabs/SpinnerIntro/spinnerIntro";

    void Declare(Schema& schema) override;

    // How many options an exercise must supply.
    int buttonsTextCount() const { return static_cast<int>(_buttonTexts.size()); }

    // The comparison key of a written syllable: "_Pa", "P_a" and "pa" are all "pa"; an empty text is "fail".
    static std::string NormalizeSyllable(const std::string& originalSyll);
    // The small form of a strong r: "Rra" is "rra", "_Rra" is "_rra".
    static std::string SpecialCaseOverrideRedux(const std::string& input);

protected:
    Routine<> StartActivity() override;
    void NextTurn() override { NextText(); }

    // The next exercise, or the end once the table's exercises are done.
    virtual void NextText() = 0;
    virtual Routine<> ButtonCheck(Ref<Node> target) = 0;

    Routine<> SpawnSpinner();
    Routine<> SetReady();
    void Spin(bool spin);
    void ShowButtons(bool show);
    void ShowButtons(bool show, const std::string& exception);
    void ShowHint(bool show);
    void EnableTextButtons(bool enable);
    bool IsProgressEven() const { return _progress % 2 == 0; }

    virtual void SetTexts(const std::string& centerTexts, const Strings& buttonTexts);
    virtual void CheckSpinnerButtons();
    void MutateFontText();
    void WriteTexts(const std::string& centerTexts, const Strings& buttonTexts);
    void SpecialCaseOverride(const std::string& inputCase);
    void FindCorrectButton();

    Routine<> Correct();
    Routine<> Wrong(int value, Ref<Node> gObject);
    // The right option flashes while its syllable is spoken.
    Routine<> ShowAnswer() override;
    void Fade(float show);
    Routine<> WaitForLiveAudios();

    // The consonant's introduction, which can come before the game.
    Routine<> SpawnSpinnerIntro();
    void OnSpinnerIntroReplayButton();
    void OnSpinnerIntroToActivityButton();

    Ref<Node> _tempPrefab;
    Ref<Node> _targetObject;
    Ref<Node> _go;
    Ref<Node> _correctButton;
    std::string _messageName;
    std::string _currentText;
    bool _previousState = false;
    std::vector<Ref<Button>> _buttons;
    std::vector<Ref<RichText>> _buttonTexts;
    std::vector<Ref<RichText>> _hintTexts;
    Ref<RichText> _centerText;
    Ref<RichText> _previousButton;
    Ref<Node> _hintCircle;
    std::vector<Ref<Node>> _buttonObjects;
    int _centerRange = 0;
    int _optionRange = 0;
    bool _ready = false;
    bool _spin = false;
    Ref<ILetterSpinner> _spinner;
    Ref<SpinnerIntro> _spinnerIntro;

    // Writes a form of a syllable, and reads it back as written.
    static void Write(Ref<RichText> form, const std::string& syllable) { SpinnerBoard::Write(form, syllable); }
    static std::string Written(Ref<RichText> form) { return SpinnerBoard::Written(form); }

private:
    // The spinner's parts under this template's names.
    SpinnerBoard Board();
};

}  // namespace quimbor
