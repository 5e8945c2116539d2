/*
 * Runs a spinner exercise in which the child finds the centre's syllable among options written in
 * other letter forms. One component builds the spinner, writes the forms and plays the feedback;
 * the other picks the syllables and judges the presses. They talk through messages on a shared
 * node: a finished setup sends "NextText", a press sends "Validar", and the feedback leads back to
 * "NextText" until the table's limit is reached. Both rely on _currentText, which has to be set
 * before the texts are written.
 */
#include "templates/letters/clase_herencia.h"

#include <array>

#include "engine/assets/prefab_load.h"
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "engine/tween/tween.h"
#include "support/unicode.h"
#include "templates/letters/spinner_tables.h"

namespace quimbor {

QUIMBOR_COMPONENT(ClaseHerenciaScript);
QUIMBOR_COMPONENT(SpinnerRounds);

namespace {

constexpr auto kFlash = "destacando";

// Where each place writes a syllable's marks: the form that shows it small, and the one that shows the capital.
struct Place {
    std::string_view lower, capital;
    // Syllables that take the joining mark in this place although their first letter is not in
    // kApart.
    std::vector<std::string_view> extra;
};

const std::vector<std::string_view> kButtonExtras = {"Is", "Os", "Il", "Ol"};
const Place kCenter{"Text_4", "Text_2", {"Is"}};
const Place kHint{"Text03", "Text02", {"Is"}};
// Keyed by the name of the form's parent node, because the form names repeat from button to
// button.
const std::map<std::string, Place, std::less<>> kButtons = {{"Btn00", {"Text_3", "Text_2", kButtonExtras}},
                                                            {"Btn01", {"Text_1", "Text_4", kButtonExtras}},
                                                            {"Btn02", {"Text_4", "Text_3", kButtonExtras}},
                                                            {"Btn03", {"Text_1", "Text_2", kButtonExtras}},
                                                            {"Btn04", {"Text_2", "Text_3", kButtonExtras}}};

// Where the right option goes when it would look just like the centre, by the centre's form.
const std::map<std::string, std::array<std::string_view, 4>, std::less<>> kMoves = {
    {"Btn00", {"Text_1", "Text_1", "Text_4", "Text_4"}},
    {"Btn01", {"Text_3", "Text_3", "Text_2", "Text_3"}},
    {"Btn02", {"Text_1", "Text_2", "Text_2", "Text_1"}},
    {"Btn03", {"Text_3", "Text_3", "Text_4", "Text_4"}},
    {"Btn04", {"Text_4", "Text_1", "Text_1", "Text_4"}}};

constexpr auto Write = &SpinnerBoard::Write;

// The cursive font joins a small letter only after a lead-in, but m and n bring their own.
std::string LowerMark(const std::string& syllable) {
    // The test is on the capitals: "Ma" stays as it is and "Pa" becomes "_Pa".
    const std::u32string letters = ToUtf32(syllable);
    return !letters.empty() && (letters[0] == U'M' || letters[0] == U'N') ? syllable : "_" + syllable;
}

// Capitals that do not join the next letter by themselves.
std::string CapitalMark(const std::string& syllable, const std::vector<std::string_view>& extra) {
    static const std::u32string kApart = U"PTDB";
    const std::u32string letters = ToUtf32(syllable);
    if (letters.size() < 2) return syllable;
    // "Pa" becomes "P_a" by its first letter and "Is" becomes "I_s" by the place's list, while
    // "Ma" stays whole.
    const bool apart = kApart.find(letters[0]) != std::u32string::npos || Utils::ArrayContains(extra, syllable);
    return apart ? ToUtf8(letters[0]) + "_" + ToUtf8(letters[1]) : syllable;
}

std::string Marked(const Place& place, std::string_view form, const std::string& syllable) {
    if (form == place.lower) return LowerMark(syllable);
    if (form == place.capital) return CapitalMark(syllable, place.extra);
    return syllable;
}

}  // namespace

void ClaseHerenciaScript::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
    schema.Message("Fade", &ClaseHerenciaScript::Fade);
}

std::string ClaseHerenciaScript::Written(Ref<RichText> form) {
    return SpinnerBoard::Written(form);
}

SpinnerBoard ClaseHerenciaScript::Board() {
    return {node,          "Validar",   Go,          _spinner,   _buttonsGO,  _buttons,
            _buttonsTexts, _centerText, _hintCircle, _hintTexts, rangoCentro, rangoAlternativas};
}

void ClaseHerenciaScript::Start() {
    IBaseGameLogic::Start();
    _ready = false;
    _spin = false;
    targetObject = node;
    messageName = "";
    StartRoutine(Instanciar());
}

Routine<> ClaseHerenciaScript::Instanciar() {
    Go = co_await quimbor::SpawnSpinner(node, [this](Ref<Node> spinner) { tempPrefab = spinner; });
    co_await SetReady();
}

Routine<> ClaseHerenciaScript::SetReady() {
    _ready = false;
    // Bind goes first, because ShowHint and EnableButton work through _spinner, which no earlier
    // step here sets.
    Board().Bind();
    ShowHint(false);
    _ready = true;
    EnableButton(false);
    co_await NextFrame();
    node->Send("NextText");
}

void ClaseHerenciaScript::ButtonPressed(Ref<Node> textGO) {
    node->Send("Validar", textGO);
}

void ClaseHerenciaScript::Spin(bool spin) {
    _spin = spin;
    _spinner->Spin(spin);
}

void ClaseHerenciaScript::ShowButtons(bool show) {
    _spinner->ShowButtons(show);
}

void ClaseHerenciaScript::ShowButtons(bool show, const std::string& exception) {
    Board().ShowButtons(show, exception);
}

void ClaseHerenciaScript::ShowHint(bool show) {
    _spinner->ShowHint(show);
}

void ClaseHerenciaScript::EnableButton(bool enable) {
    // Remembered so that cancelling the exit dialog can restore it.
    _estadoPrevio = enable;
    _spinner->EnableButton(enable);
}

void ClaseHerenciaScript::SetTexts(int, const std::string& centerTexts, const Strings& btnsTexts) {
    SeleccionarFuente();
    WriteTexts(centerTexts, btnsTexts);
}

void ClaseHerenciaScript::WriteTexts(const std::string& centerTexts, const Strings& buttonTexts) {
    Write(_centerText, Marked(kCenter, _centerText->node->name, centerTexts));
    for (const Ref<RichText>& hint : _hintTexts) Write(hint, Marked(kHint, hint->node->name, centerTexts));
    // Texts and forms are paired by index, so buttonTexts needs as many entries as there are
    // forms. A form whose parent is not in kButtons keeps its old text.
    for (size_t i = 0; i < _buttonsTexts.size(); ++i) {
        const Ref<RichText> form = _buttonsTexts.at(i);
        const auto place = kButtons.find(form->node->Parent()->name);
        if (place != kButtons.end()) Write(form, Marked(place->second, form->node->name, buttonTexts.at(i)));
    }
    CheckSpinnerButtons();
}

void ClaseHerenciaScript::SeleccionarFuente() {
    Board().Redraw();
}

void ClaseHerenciaScript::CheckSpinnerButtons() {
    Board().MoveMatch(kMoves, _currentText, previousButton);
}

std::string ClaseHerenciaScript::NormalizeSyllable(const std::string& originalSyll) {
    if (originalSyll.empty()) return "fail";
    // Works on code points, so that an accented letter such as "ú" counts as one. "_Pa" gives
    // letters 1 and 2, "P_a" letters 0 and 2. A marked syllable is thus cut to two letters, while
    // an unmarked one keeps its full length.
    const std::u32string letters = ToUtf32(originalSyll);
    std::u32string key = letters;
    if (letters[0] == U'_') {
        key = letters.substr(1, 2);
    } else if (letters.size() > 2 && letters[1] == U'_') {
        key = std::u32string{letters[0], letters[2]};
    }
    return ToLower(ToUtf8(key));
}

void ClaseHerenciaScript::FindButtonCorrect() {
    if (const Ref<Node> found = Board().FindCorrect(NormalizeSyllable, _currentText)) buttonCorrect = found;
}

// Only the right option stays. The other component counts the answer.
Routine<> ClaseHerenciaScript::Acierto() {
    FindButtonCorrect();
    for (const Ref<Node>& button : _buttonsGO) {
        if (button != buttonCorrect) button->SetActive(false);
    }
    co_await Seconds(PlaySFXGood() + 3);
    node->Send("NextText");
}

Routine<> ClaseHerenciaScript::Error(int value, Ref<Node>) {
    // Cancelling the exit dialog during the feedback must not give the options back.
    _estadoPrevio = false;
    co_await Seconds(PlaySFXBad() + 0.5f);
    // The value includes the present miss: at 1 the hint shows for two seconds and the same
    // syllable is open again, at 2 the right option flashes and the exercise ends.
    if (value < 2) {
        co_await Say("QuibHint");
        ShowHint(true);
        co_await Seconds(2);
        ShowHint(false);
        EnableButton(true);
        co_return OpenTurn();
    }
    FindButtonCorrect();
    const Ref<Sprite> flash = StartFlash(node, buttonCorrect, kFlash, [this](float show) { Fade(show); });
    co_await Say("hint" + _currentText, 3 + 1.5f);
    StopFlash(node, flash, kFlash);
    ++_progress;
    // Reset comes first, because NextText checks the limit and chooses the row by the count that
    // Reset raises.
    node->Send("Reset");
    node->Send("NextText");
}

void ClaseHerenciaScript::Fade(float aparecer) {
    FadeFlash(buttonCorrect, aparecer);
}

Routine<> ClaseHerenciaScript::Waitliveaudios() {
    co_await Seconds(2);
    co_await While(Utils::LiveAudios);
    Play(_currentText);
}

// The dialog holds the options still; cancelling it gives them back as they were.
void ClaseHerenciaScript::OnHomeButton() {
    IBaseGameLogic::OnHomeButton();
    // Goes to the spinner directly, because this class's own EnableButton would overwrite the
    // state to be restored. The check covers a press before the spinner is bound.
    if (_spinner) _spinner->EnableButton(false);
}

void ClaseHerenciaScript::OnCancelExitButton() {
    if (_spinner) _spinner->EnableButton(_estadoPrevio);
    IBaseGameLogic::OnCancelExitButton();
}

void ClaseHerenciaScript::destroyPrefab() {
    if (tempPrefab) Destroy(tempPrefab);
}

void SpinnerRounds::Declare(Schema& schema) {
    schema.Message("NextText", &SpinnerRounds::NextText);
    schema.Message("Reset", &SpinnerRounds::Reset);
    schema.Message("Validar", &SpinnerRounds::Validar);
}

// Every other exercise asks the table's newest row; the rest ask any other row, never the one just before.
void SpinnerRounds::NextText() {
    ClaseHerenciaScript& script = *_script;
    const auto& table = dynamic_cast<const ResourcePathSpinners&>(*script.actRes);
    // Exercises lost by a second miss count too, so the limit is on exercises asked, not on right
    // answers.
    if (_done >= table.progressLimit) {
        script.Spin(false);
        script.Finish();
        return;
    }
    const int rows = static_cast<int>(table.textMatrix.size());
    int row = rows - 1;
    // With three rows, exercise 0 asks row 2, exercise 1 row 0 or 1, and exercise 2 row 2 again.
    // Before an odd count the previous row was the newest one, so even with two rows one stays
    // free and the loop can end.
    if (_done % 2 == 1 && rows > 1) {
        while (row == rows - 1 || row == _previousRow) row = Random::Range(0, rows);
    }
    _previousRow = row;
    const Strings& candidates = table.textMatrix.at(row);
    // The same syllable is not asked twice running, so the row must hold one that differs from the
    // previous model, or the search would not end.
    std::string model = Random::Pick(candidates);
    while (model == _previousText) model = Random::Pick(candidates);
    _previousText = script._currentText = model;

    // An empty string marks a free option. The model takes a random one first, and the rest are
    // filled with syllables not yet used, so five options need at least five different syllables
    // in the row.
    Strings options(script.buttonsTextCount());
    options.at(Random::Range(0, std::ssize(options))) = model;
    while (Utils::ArrayContains(options, "")) {
        std::string& place = options.at(Random::Range(0, std::ssize(options)));
        const std::string& candidate = Random::Pick(candidates);
        if (place.empty() && !Utils::ArrayContains(options, candidate)) place = candidate;
    }
    script.BeginTurn(2, 1);
    script.ShowButtons(true);
    script.SetTexts(0, model, options);
    script.Spin(true);
    // The first exercise stays closed until the instruction and the hint have been said; later
    // ones open without waiting for the hint.
    if (_done == 0) {
        script._cRoutine = StartRoutine(FirstInstruction());
        return;
    }
    script.Play("hint" + model);
    script.OpenTurn();
    script.EnableButton(true);
}

Routine<> SpinnerRounds::FirstInstruction() {
    ClaseHerenciaScript& script = *_script;
    script._menuBar->SetQuibText(ResourcePathSpinners::kInstruction);
    co_await script.GiveInstruction();
    script._menuBar->ShowInstructions(false);
    co_await script.Say("hint" + script._currentText);
    script.OpenTurn();
    script.EnableButton(true);
}

// A second miss ends the exercise without a point.
void SpinnerRounds::Reset() {
    ++_done;
}

Routine<> SpinnerRounds::Validar(Ref<Node> pressed) {
    ClaseHerenciaScript& script = *_script;
    // Both sides are reduced to the same key, so a pressed "P_a" matches "Pa" whatever form it was
    // written in.
    const std::string written = ClaseHerenciaScript::Written(pressed->Get<RichText>());
    const bool right =
        ClaseHerenciaScript::NormalizeSyllable(written) == ClaseHerenciaScript::NormalizeSyllable(script._currentText);
    // Closed before the first wait, so that the options are already disabled while the answer is
    // handled.
    script.CloseTurn();
    script.EnableButton(false);
    co_await NextFrame();
    if (right) {
        script.ScoreTurn();
        // Raised before Acierto, which ends by asking for the next exercise.
        ++_done;
        co_return co_await script.Acierto();
    }
    script.CountMiss();
    co_await script.Error(script.TurnMisses(), pressed);
}

}  // namespace quimbor
