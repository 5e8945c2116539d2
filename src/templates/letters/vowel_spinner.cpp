/*
 * Runs a vowel-matching activity as a chain of turns on a letter spinner. NextText picks a vowel,
 * sets up the wheel, plays the vowel's clip and opens the turn; a press comes back as the
 * SelectedText message, which closes the turn and branches. A right answer, or a miss with no
 * retry left, goes through NextOrFinish, while an earlier miss reopens the same turn. _currentText
 * holds the vowel asked for throughout, so it must not change between NextText and the end of the
 * answer.
 */
#include "templates/letters/vowel_spinner.h"

#include "engine/text/rich_text.h"

namespace quimbor {

RPW02R02A01::RPW02R02A01() {
    audiosPath = "Sounds/World02/Road02/Activity01/";
    SetOpening("llego_encuentra_a", "instruccionnuevadummy", "Presiona la vocal que corresponde.");
    AddClips({{"a", "llego_encuentra_a"},
              {"e", "a_agudizar_encuentra_e"},
              {"i", "atencion_encuentra_i"},
              {"o", "a_ver_encuentra_o"},
              {"u", "tugar_encuentra_u"}});
    // ShowAnswer looks these up as "hint" plus the vowel, so "a" is stored as "hinta". The loop
    // runs while this base table is being built and sees the default spinTexts, not a list that a
    // derived table sets later.
    for (const std::string& vowel : spinTexts) clips["hint" + vowel] = "Sounds/World02/Road02/" + vowel;
}

namespace {

// The one of its four forms in which the centre or a button shows its letter.
Ref<RichText> ShownForm(Ref<Node> holder) {
    const auto forms = holder->GetAllInTree<RichText>();
    const auto shown = std::ranges::find_if(forms, [](Ref<RichText> form) { return form->visible; });
    return shown == forms.end() ? nullptr : *shown;
}

}  // namespace

QUIMBOR_COMPONENT(W02R02A01);

void W02R02A01::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
    schema.Field("spinner", _letterSpinner);
    schema.Message("SelectedText", &W02R02A01::SelectedText);
}

Routine<> W02R02A01::StartActivity() {
    _state = INTRO;
    _progressLimit = Rules().progressLimit;
    // The spinner reports a press by message name, so this string has to match the one registered
    // in Declare.
    _letterSpinner->targetObject = node;
    _letterSpinner->messageName = "SelectedText";
    _letterSpinner->EnableButton(false);
    co_await IBaseGameLogic::StartActivity();

    co_await GiveInstruction();
    co_await Seconds(0.5f);
    NextText();
}

void W02R02A01::NextTurn() {
    NextText();
}

void W02R02A01::EnableInteractions(bool enable) {
    // Outside GAME the wheel stays shut even when the rest of the board is enabled, as during the
    // spoken instruction, when the state is INTRO.
    _letterSpinner->EnableButton(enable && _state == GAME);
    IBaseGameLogic::EnableInteractions(enable);
}

void W02R02A01::NextText() {
    _currentText = Vowels::NextOption(Rules().spinOptions, _currentText);
    BeginTurn(Rules().posiblePoints, Rules().errorPenalty);
    _letterSpinner->ShowButtons(true);
    _letterSpinner->SetTexts(_currentText, Rules().spinTexts);
    _letterSpinner->Spin(true);
    // Must follow SetTexts, because it compares the letters and forms that are on show.
    CheckSpinnerButtons();
    Play(_currentText);
    OpenTurn();
}

// Matching two equal shapes is not reading: the centre gives way if the right button has its very form.
void W02R02A01::CheckSpinnerButtons() {
    const Ref<Node> center = _letterSpinner->node->Child("Center");
    const Ref<RichText> model = ShownForm(center);
    for (const Ref<Node>& button : _letterSpinner->node->Child("Buttons")->Children()) {
        const Ref<RichText> option = ShownForm(button);
        // Both the text and the name of the form's node must match: the same vowel in another form
        // is a fair question and is left alone.
        if (option->text != model->text || option->node->name != model->node->name) continue;
        model->visible = false;
        // TextUpCu gives way to TextLoCu and every other form to TextUpCu, so the new form always
        // differs from the button's.
        center->Child(model->node->name == "TextUpCu" ? "TextLoCu" : "TextUpCu")->Get<RichText>()->visible = true;
    }
}

Routine<> W02R02A01::SelectedText(std::string text) {
    // Closed before the first wait, so that the turn is not left open while praise or a hint
    // plays.
    CloseTurn();
    co_await (text == _currentText ? CorrectSequence() : ErrorSequence());
}

Routine<> W02R02A01::CorrectSequence() {
    co_await Right(0.2f);
    _letterSpinner->ShowButtons(false, _currentText);
    co_await Praise(2);
    co_await NextOrFinish();
}

Routine<> W02R02A01::ErrorSequence() {
    // True means she may try again: the vowel and the wheel are kept, since NextText is not
    // called, and only the turn is reopened.
    if (co_await Miss(0.2f)) {
        co_await Say("QuibHint");
        _letterSpinner->ShowHint(true);
        co_await Seconds(2);
        _letterSpinner->ShowHint(false);
        co_return OpenTurn();
    }
    co_await ShowAnswer();
    co_await NextOrFinish();
}

// Only the right button stays, and its vowel is named.
Routine<> W02R02A01::ShowAnswer() {
    _letterSpinner->ShowButtons(false, _currentText);
    co_await Say("hint" + _currentText, 3);
}

}  // namespace quimbor
