/*
 * Runs the exercises of a syllable spinner: LoadMedia registers two clips for each syllable on
 * offer, NextText draws a model and sets the options around it, and ButtonCheck compares the
 * pressed text with the model. What differs between spinners comes in through _rules. The row and
 * the model of the last draw are kept between turns so that the next draw can avoid them.
 */
#include "templates/letters/syllable_spinner.h"

#include "engine/input/input.h"
#include "engine/text/rich_text.h"

namespace quimbor {

void SyllableSpinner::Declare(Schema& schema) {
    ActivitySpinner::Declare(schema);
    schema.Message(_rules.instructionRoutine, &SyllableSpinner::WaitForInstructions);
}

void SyllableSpinner::Start() {
    ActivitySpinner::Start();
    Input::SetMultiTouch(false);
    if (_rules.findsObjectsAgain) StartRoutine(StartSpinner());
}

Routine<> SyllableSpinner::StartSpinner() {
    co_await IBaseGameLogic::LoadGameObjectsScripts();
}

Routine<> SyllableSpinner::LoadMedia() {
    ResourcePathSpinners& table = Table();
    table.GenerateLastSyllableSet();
    _activityAudios.clear();
    for (const std::string& syllable : table.spinTexts) {
        // NextText looks up the hint as "hint" plus the model, so a model has to be in spinTexts
        // or be replaced by one that is.
        LoadClip(syllable, table.spinInstAudios.at(syllable));
        LoadClip("hint" + syllable, table.spinHintAudios.at(syllable));
    }
    co_await IBaseGameLogic::LoadMedia();
}

// With one row there is nothing else to draw.
int SyllableSpinner::DrawRow() {
    const int rows = static_cast<int>(Table().textMatrix.size());
    if (rows == 1) return 0;
    int row = _previousIndex;
    while (row == _previousIndex) row = Random::Range(0, rows);
    return _previousIndex = row;
}

// A syllable that nothing can say is asked as another of its row.
std::string SyllableSpinner::DrawModel(const Strings& candidates, const StringMap& replacements) const {
    const std::string& drawn = Random::Pick(candidates);
    const auto replacement = replacements.find(drawn);
    return replacement == replacements.end() ? drawn : replacement->second;
}

void SyllableSpinner::NextText() {
    BeginTurn(2, 1);
    // A row is drawn even when the newest set is used instead, so the row avoided next time may be
    // one the child never saw.
    _randomIndex = DrawRow();
    if (_progress >= Table().progressLimit) {
        Spin(false);
        Finish();
        return;
    }
    const Strings& candidates = IsProgressEven() ? Table().lastSyllableSet : Table().textMatrix.at(_randomIndex);
    // The loop ends only if the candidates, after replacement, can give a model other than the
    // last one.
    std::string model = DrawModel(candidates, _rules.firstDraw);
    while (model == _previousText) model = DrawModel(candidates, _rules.redraw);
    _currentText = model;
    _previousText = model;

    // The model somewhere, and the other candidates once each around it.
    Strings options(buttonsTextCount());
    options.at(Random::Range(0, std::ssize(options))) = model;
    // Random places and candidates are tried until no place is empty, so there must be enough
    // different syllables for the buttons. With five buttons and the model "Sa", the other four
    // places take "Se", "Si", "So" and "Su" in some order.
    while (Utils::ArrayContains(options, "")) {
        std::string& place = options.at(Random::Range(0, std::ssize(options)));
        const std::string& candidate = Random::Pick(candidates);
        if (place.empty() && !Utils::ArrayContains(options, candidate)) place = candidate;
    }
    ShowButtons(true);
    SetTexts(model, options);
    Spin(true);
    // After the first exercise the hint is only started, and the child may answer while it plays.
    if (_progress > 0) {
        Play("hint" + model);
        OpenTurn();
        EnableTextButtons(true);
        return;
    }
    _menuBar->SetQuibText(Table().spinInstTexts);
    _cRoutine = StartRoutine(WaitForInstructions());
}

// The mascot asks first, and then the model is named.
Routine<> SyllableSpinner::WaitForInstructions() {
    _menuBar->EnableQuibButton(false);
    co_await GiveInstruction();
    _menuBar->ShowInstructions(false);
    co_await Say("hint" + _currentText);
    OpenTurn();
    EnableTextButtons(true);
}

Routine<> SyllableSpinner::ButtonCheck(Ref<Node> target) {
    const std::string pressed = Written(target->GetAllInTree<RichText>().at(0));
    const bool right = NormalizeSyllable(pressed) == NormalizeSyllable(_currentText);
    // The turn closes before the first wait, so another press cannot be judged during that frame.
    CloseTurn();
    EnableTextButtons(false);
    co_await NextFrame();
    if (right) co_return co_await Correct();
    co_await Wrong(TurnMisses() + 1, target);
}

}  // namespace quimbor
