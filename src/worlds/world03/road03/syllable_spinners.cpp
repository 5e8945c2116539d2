#include "worlds/world03/road03/syllable_spinners.h"

#include "engine/input/input.h"
#include "engine/text/rich_text.h"

namespace quimbor {

QUIMBOR_COMPONENT(W03R03A01Script);
QUIMBOR_COMPONENT(W03R03A05Script);
QUIMBOR_COMPONENT(W03R03A09Script);
// No button leads to the m spinner's slot.
QUIMBOR_SLOT(W03R03A01M, RPW03R03A01);
QUIMBOR_SLOT(W03R03A05, RPW03R03A05);
QUIMBOR_SLOT(W03R03A09, RPW03R03A09);

template <class TableT>
void SyllableSpinner<TableT>::Start() {
    ActivitySpinner::Start();
    Input::SetMultiTouch(false);
}

template <class TableT>
Routine<> SyllableSpinner<TableT>::LoadMedia() {
    TableT& table = this->Table();
    table.GenerateLastSyllableSet();
    this->_activityAudios.clear();
    for (const std::string& syllable : table.spinTexts) {
        this->LoadClip(syllable, table.spinInstAudios.at(syllable));
        this->LoadClip("hint" + syllable, table.spinHintAudios.at(syllable));
    }
    co_await IBaseGameLogic::LoadMedia();
}

// With one row there is nothing else to draw.
template <class TableT>
int SyllableSpinner<TableT>::DrawRow() {
    const int rows = static_cast<int>(Rules().textMatrix.size());
    if (rows == 1) return 0;
    int row = _previousIndex;
    while (row == _previousIndex) row = Random::Range(0, rows);
    return _previousIndex = row;
}

template <class TableT>
void SyllableSpinner<TableT>::NextText() {
    this->BeginTurn(2, 1);
    _randomIndex = DrawRow();
    if (this->_progress >= Rules().progressLimit) {
        this->Spin(false);
        this->Finish();
        return;
    }
    const Strings& candidates = this->IsProgressEven() ? Rules().lastSyllableSet : Rules().textMatrix.at(_randomIndex);
    std::string model;
    do model = Random::Pick(candidates);
    while (model == _previousText);
    this->_currentText = model;
    _previousText = model;

    // The model somewhere, and the other candidates once each around it.
    Strings options(this->buttonsTextCount());
    options.at(Random::Range(0, std::ssize(options))) = model;
    while (Utils::ArrayContains(options, "")) {
        std::string& place = options.at(Random::Range(0, std::ssize(options)));
        const std::string& candidate = Random::Pick(candidates);
        if (place.empty() && !Utils::ArrayContains(options, candidate)) place = candidate;
    }
    this->ShowButtons(true);
    this->SetTexts(model, options);
    this->Spin(true);
    if (this->_progress > 0) {
        this->Play("hint" + model);
        this->OpenTurn();
        this->EnableTextButtons(true);
        return;
    }
    this->_menuBar->SetQuibText(Rules().spinInstTexts);
    this->_cRoutine = this->StartRoutine(WaitForBarInstructions());
}

// The mascot asks first, and then the model is named.
template <class TableT>
Routine<> SyllableSpinner<TableT>::WaitForBarInstructions() {
    this->_menuBar->EnableQuibButton(false);
    co_await this->GiveInstruction();
    this->_menuBar->ShowInstructions(false);
    co_await this->Say("hint" + this->_currentText);
    this->OpenTurn();
    this->EnableTextButtons(true);
}

template <class TableT>
Routine<> SyllableSpinner<TableT>::ButtonCheck(Ref<Node> target) {
    const std::string pressed = ActivitySpinner::Written(target->GetAllInTree<RichText>().at(0));
    const bool right =
        ActivitySpinner::NormalizeSyllable(pressed) == ActivitySpinner::NormalizeSyllable(this->_currentText);
    this->CloseTurn();
    this->EnableTextButtons(false);
    co_await NextFrame();
    if (right) co_return co_await this->Correct();
    co_await this->Wrong(this->TurnMisses() + 1, target);
}

template class SyllableSpinner<RPW03R03A01>;
template class SyllableSpinner<RPW03R03A05>;
template class SyllableSpinner<RPW03R03A09>;

}  // namespace quimbor
