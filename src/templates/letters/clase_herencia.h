#pragma once

#include "activity_frame/base_game_logic.h"
#include "templates/letters/spinner_board.h"
#include "widgets/letter_spinner.h"

namespace quimbor {

class Button;
class RichText;

// The syllable spinner in its earlier form: it places, writes and turns the spinner and gives the feedback, but
// another component of the same object chooses the syllables and judges. The option buttons send that component
// "Validar" with the pressed form; the spinner asks it for the next exercise with "NextText", after a second miss
// with "Reset" first. A right answer is not counted here, so the other component keeps the progress and the score.
class ClaseHerenciaScript : public IBaseGameLogic {
public:
    static constexpr auto kSpinnerPrefab = SpinnerBoard::kPrefab;

    void Declare(Schema& schema) override;

    int buttonsTextCount() const { return static_cast<int>(_buttonsTexts.size()); }
    // The comparison key of a written syllable: "_Pa", "P_a" and "pa" are all "pa"; an empty text is "fail".
    static std::string NormalizeSyllable(const std::string& originalSyll);
    // A form as written, without the small-letter tag.
    static std::string Written(Ref<RichText> form);

    // What the exercise asks; the other component writes it.
    std::string _currentText;

    virtual void SetTexts(int actividad, const std::string& centerTexts, const Strings& btnsTexts);
    virtual void ShowHint(bool show);
    virtual void ShowButtons(bool show);
    void ShowButtons(bool show, const std::string& exception);
    virtual void Spin(bool spin);
    void EnableButton(bool enable);
    virtual Routine<> Acierto();
    virtual Routine<> Error(int value, Ref<Node> obj);
    bool IsProgressEven() const { return _progress % 2 == 0; }

protected:
    void Start() override;
    void OnHomeButton() override;
    void OnCancelExitButton() override;

    virtual Routine<> Instanciar();
    virtual Routine<> SetReady();
    virtual void ButtonPressed(Ref<Node> textGO);
    virtual void CheckSpinnerButtons();
    virtual void destroyPrefab();
    Routine<> Waitliveaudios();
    void Fade(float aparecer);
    void SeleccionarFuente();
    void FindButtonCorrect();

    int rangoCentro = 0;
    int rangoAlternativas = 0;
    bool _ready = false;
    bool _spin = false;
    bool _estadoPrevio = false;
    Ref<RichText> _centerText;
    Ref<RichText> previousButton;
    std::vector<Ref<RichText>> _buttonsTexts;
    std::vector<Ref<RichText>> _hintTexts;
    std::vector<Ref<Node>> _buttonsGO;
    std::vector<Ref<Button>> _buttons;
    Ref<Node> _hintCircle;
    Ref<Node> tempPrefab;
    Ref<Node> targetObject;
    Ref<Node> Go;
    Ref<Node> buttonCorrect;
    std::string messageName;
    Ref<ILetterSpinner> _spinner;

private:
    friend class SpinnerRounds;

    // The spinner's parts under this script's names.
    SpinnerBoard Board();
    void WriteTexts(const std::string& centerTexts, const Strings& buttonTexts);
};

// The other component that the earlier spinner needs: it asks a table's syllables, judges each press, and counts the
// exercises; the script's turn gives 2 for a right answer at the first try and 1 at the second.
class SpinnerRounds : public Component {
public:
    void Declare(Schema& schema) override;

private:
    void OnCreate() override { _script = node->Get<ClaseHerenciaScript>(); }
    void NextText();
    void Reset();
    Routine<> Validar(Ref<Node> pressed);
    Routine<> FirstInstruction();

    Ref<ClaseHerenciaScript> _script;
    int _done = 0;
    int _previousRow = -1;
    std::string _previousText;
};

}  // namespace quimbor
