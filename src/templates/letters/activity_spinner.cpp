/*
 * Runs an activity in which the syllable at the centre of a spinner is to be found again among its
 * buttons. SpawnSpinner brings the spinner in, and SetReady binds it and asks for the first text.
 * For each exercise SetTexts redraws the forms, writes the syllables with their joining marks,
 * settles the strong r and moves a match that looks too alike. Correct and Wrong then close the
 * turn. _currentText ties these steps together: SpecialCaseOverride may shorten it, and the search
 * for the right button and the clip names use what it left.
 */
#include "templates/letters/activity_spinner.h"

#include <array>

#include "core/utils.h"
#include "engine/assets/prefab_load.h"
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "engine/tween/tween.h"
#include "support/unicode.h"
#include "templates/letters/spinner_intro.h"

namespace quimbor {
namespace {

constexpr auto kFlash = "highlighting";

// Where each place writes a syllable's marks. The scene decides each form's font; those tagged "Lower" show it small.
struct Place {
    // The names of the two forms that take marks; a form with another name shows the syllable
    // plain.
    std::string_view lower, capital;
    // Syllables that are parted although their first letter joins by itself: "Is" is written
    // "I_s".
    std::vector<std::string_view> extra;
};

const std::vector<std::string_view> kButtonExtras = {"Is", "Os", "Il", "Ol", "In"};
// The lists differ by place: "Os" is parted on a button but stays whole at the centre.
const Place kCenter{"Text_4", "Text_2", {"Is", "In"}};
const Place kHint{"Text03", "Text02", {"Is"}};
// Keyed by the name of the node above the form, which is its button.
const std::map<std::string, Place, std::less<>> kButtons = {{"Btn00", {"Text_3", "Text_2", kButtonExtras}},
                                                            {"Btn01", {"Text_1", "Text_4", kButtonExtras}},
                                                            {"Btn02", {"Text_4", "Text_3", kButtonExtras}},
                                                            {"Btn03", {"Text_1", "Text_2", kButtonExtras}},
                                                            {"Btn04", {"Text_2", "Text_3", kButtonExtras}}};

// The forms of each button that keep one r in a strong-r exercise.
const std::map<std::string, std::array<std::string_view, 2>, std::less<>> kSingleR = {{"Btn00", {"Text_1", "Text_2"}},
                                                                                      {"Btn01", {"Text_3", "Text_4"}},
                                                                                      {"Btn02", {"Text_1", "Text_3"}},
                                                                                      {"Btn03", {"Text_2", "Text_3"}},
                                                                                      {"Btn04", {"Text_3", "Text_4"}}};

// Where the right option goes when it would look just like the centre, by the centre's form.
const std::map<std::string, std::array<std::string_view, 4>, std::less<>> kMoves = {
    {"Btn00", {"Text_1", "Text_1", "Text_4", "Text_4"}},
    {"Btn01", {"Text_3", "Text_3", "Text_2", "Text_2"}},
    {"Btn02", {"Text_1", "Text_2", "Text_2", "Text_1"}},
    {"Btn03", {"Text_3", "Text_3", "Text_4", "Text_4"}},
    {"Btn04", {"Text_4", "Text_1", "Text_1", "Text_4"}}};

// Counts characters, not bytes, so that "Ñ" is not cut in two. A shorter text comes back whole.
std::u32string First(const std::string& text, size_t count) {
    return ToUtf32(text).substr(0, count);
}

// In practice the vowel: "_Rra" gives "a". An empty text gives an empty one.
std::string Last(const std::string& text) {
    const std::u32string letters = ToUtf32(text);
    return letters.empty() ? "" : ToUtf8(letters.back());
}

bool Has(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// The cursive font joins a small letter only after a lead-in, except those that begin with their own.
std::string LowerMark(const std::string& syllable) {
    // "Ma" stays as it is, while "Sa" becomes "_Sa". The letters are capitals because the
    // syllables arrive with one.
    static const std::u32string kOwnLeadIn = U"MNÑV";
    const std::u32string first = First(syllable, 1);
    return !first.empty() && kOwnLeadIn.find(first[0]) != std::u32string::npos ? syllable : "_" + syllable;
}

// Capitals that do not join the next letter by themselves.
std::string CapitalMark(const std::string& syllable, const std::vector<std::string_view>& extra) {
    // "Pa" becomes "P_a"; a single letter has nothing to join and stays.
    static const std::u32string kApart = U"PTDBFV";
    const std::u32string letters = ToUtf32(syllable);
    if (letters.size() < 2) return syllable;
    const bool apart = kApart.find(letters[0]) != std::u32string::npos || Utils::ArrayContains(extra, syllable);
    return apart ? ToUtf8(letters[0]) + "_" + ToUtf8(letters[1]) : syllable;
}

// On "Btn00", for example, "Pa" reads "_Pa" in "Text_3", "P_a" in "Text_2" and "Pa" in the other
// forms.
std::string Marked(const Place& place, std::string_view form, const std::string& syllable) {
    if (form == place.lower) return LowerMark(syllable);
    if (form == place.capital) return CapitalMark(syllable, place.extra);
    return syllable;
}

// "_R" before a text that begins with a lead-in, else "R".
std::string R(const std::string& text) {
    return text.starts_with("_") ? "_R" : "R";
}

}  // namespace

void ActivitySpinner::Declare(Schema& schema) {
    // The names below are how other nodes reach these methods: Board hands out "ButtonCheck", and
    // SpawnSpinnerIntro the two intro names. A name changed here must change there too.
    IBaseGameLogic::Declare(schema);
    schema.Message("ButtonCheck", &ActivitySpinner::ButtonCheck);
    schema.Message("NextText", &ActivitySpinner::NextText);
    schema.Message("Fade", &ActivitySpinner::Fade);
    schema.Message("OnSpinnerIntroReplayButton", &ActivitySpinner::OnSpinnerIntroReplayButton);
    schema.Message("OnSpinnerIntroToActivityButton", &ActivitySpinner::OnSpinnerIntroToActivityButton);
}

SpinnerBoard ActivitySpinner::Board() {
    // Made anew for each call and not kept. The values go by position, so their order must follow
    // SpinnerBoard's.
    return {node,         "ButtonCheck", _go,         _spinner,   _buttonObjects, _buttons,
            _buttonTexts, _centerText,   _hintCircle, _hintTexts, _centerRange,   _optionRange};
}

Routine<> ActivitySpinner::StartActivity() {
    _state = INTRO;
    _progressLimit = Table().progressLimit;
    _ready = false;
    _spin = false;
    _targetObject = node;
    _messageName = "";
    // Runs beside the base's own start, which does not wait for the spinner to load.
    StartRoutine(SpawnSpinner());
    co_await IBaseGameLogic::StartActivity();
}

// Started by StartActivity, and by the intro's button once the intro is gone.
Routine<> ActivitySpinner::SpawnSpinner() {
    // Without the qualifier the name would find this method instead of the shared function.
    _go = co_await quimbor::SpawnSpinner(node, [this](Ref<Node> spinner) { _tempPrefab = spinner; });
    co_await SetReady();
}

Routine<> ActivitySpinner::SetReady() {
    _ready = false;
    Board().Bind();
    ShowHint(false);
    // Set before the first text comes, with the text buttons still off during the frame between.
    _ready = true;
    EnableTextButtons(false);
    co_await NextFrame();
    NextText();
}

void ActivitySpinner::Spin(bool spin) {
    _spin = spin;
    _spinner->Spin(spin);
}

void ActivitySpinner::ShowButtons(bool show) {
    _spinner->ShowButtons(show);
}

void ActivitySpinner::ShowButtons(bool show, const std::string& exception) {
    Board().ShowButtons(show, exception);
}

void ActivitySpinner::ShowHint(bool show) {
    _spinner->ShowHint(show);
}

void ActivitySpinner::EnableTextButtons(bool enable) {
    // Remembers the state last asked for; Wrong clears it without going through here.
    _previousState = enable;
    _spinner->EnableButton(enable);
}

void ActivitySpinner::SetTexts(const std::string& centerTexts, const Strings& buttonTexts) {
    // Redrawing comes first, because the marks depend on the name of the form that each place now
    // holds.
    MutateFontText();
    WriteTexts(centerTexts, buttonTexts);
}

// Into the forms drawn for this exercise, each with its marks.
void ActivitySpinner::WriteTexts(const std::string& centerTexts, const Strings& buttonTexts) {
    Write(_centerText, Marked(kCenter, _centerText->node->name, centerTexts));
    for (const Ref<RichText>& hint : _hintTexts) Write(hint, Marked(kHint, hint->node->name, centerTexts));
    // The two lists run in step: syllable i goes into form i. A form whose button is not in
    // kButtons keeps its text.
    for (size_t i = 0; i < _buttonTexts.size(); ++i) {
        const Ref<RichText> form = _buttonTexts.at(i);
        const auto place = kButtons.find(form->node->Parent()->name);
        if (place != kButtons.end()) Write(form, Marked(place->second, form->node->name, buttonTexts.at(i)));
    }
    // These two come last, in this order: the first reads back the texts just written and may
    // change _currentText, which the second compares with.
    SpecialCaseOverride(centerTexts);
    CheckSpinnerButtons();
}

void ActivitySpinner::MutateFontText() {
    Board().Redraw();
}

// A strong r is written "Rr" or "rr"; the forms that keep one r show the soft "Ra" instead, and the model follows the
// form in which its option is shown.
void ActivitySpinner::SpecialCaseOverride(const std::string& inputCase) {
    // Only a bare strong syllable of three characters, such as "Rra", goes on; "Ra" leaves
    // everything as written.
    if (ToUtf32(inputCase).size() != 3 || !(Has(inputCase, "Rr") || Has(inputCase, "rr"))) return;
    const std::string vowel = Last(inputCase);
    for (const Ref<RichText>& hint : _hintTexts) {
        const std::string& name = hint->node->name;
        // Keeps the lead-in and drops one r: "_Rra" becomes "_Ra".
        if (name == "Text00" || name == "Text02") Write(hint, R(Written(hint)) + vowel);
    }
    for (const Ref<RichText>& form : _buttonTexts) {
        const std::string option = Written(form);
        const std::string& button = form->node->Parent()->name;
        // _currentText can change during this loop, so the order of the forms counts: once it is
        // "Ra", the forms after it are no longer strong, except on "Btn00", which goes by the
        // input.
        const bool strong = Has(button == "Btn00" ? inputCase : _currentText, "Rr");
        if (const auto single = kSingleR.find(button); single != kSingleR.end()) {
            // A form that keeps one r turns "_Rra" into "_Ra". Any other form gets the double r
            // only if its vowel is that of _currentText; the rest keep what they show.
            if (!strong || Utils::ArrayContains(single->second, form->node->name)) {
                Write(form, R(option) + Last(option));
            } else if (Last(option) == Last(_currentText)) {
                Write(form, (option.starts_with("_") ? "_Rr" : "Rr") + Last(option));
            }
        }
        // The first form with the vowel of _currentText stands for the right option. If it shows
        // "_Rra", _currentText becomes "Rra"; if it shows "_Ra", it becomes "Ra", without the
        // mark.
        const auto target = std::ranges::find_if(
            _buttonTexts, [&](Ref<RichText> other) { return Last(Written(other)) == Last(_currentText); });
        if (target != _buttonTexts.end()) {
            _currentText = (Has(Written(*target), "Rr") ? "Rr" : "R") + Last(_currentText);
        }
        // For "Rra" this is "rra", so the centre shows "_rra" in "Text_2" and "Text_4", "rra" in
        // "Text_3" and "Rra" in "Text_1". For "Ra" it stays "Ra", and only "Text_4" adds the
        // lead-in. It is written again for each form, so the last pass decides.
        const std::string small = SpecialCaseOverrideRedux(_currentText);
        const std::string& center = _centerText->node->name;
        if (center == "Text_2") Write(_centerText, small.starts_with("R") ? small : "_" + small);
        if (center == "Text_4") Write(_centerText, "_" + small);
        if (center == "Text_3") Write(_centerText, small);
        if (center == "Text_1") Write(_centerText, _currentText);
    }
    const std::string center = Written(_centerText);
    for (const Ref<RichText>& hint : _hintTexts) {
        const std::string& name = hint->node->name;
        const bool small = name == "Text01" || name == "Text03";
        // A centre of "_Ra" or "Ra" has ended with one r, so the small hints follow it. "_rra",
        // with four characters, and "rra", without a lead-in, leave them alone.
        if (ToUtf32(center).size() == 3 && center.starts_with("_") && small) {
            Log::Info("Overriding Case 3{}: {}", Written(hint).starts_with("_") ? "A" : "B", name);
            Write(hint, R(Written(hint)) + vowel);
        } else if (ToUtf32(center).size() == 2 && small) {
            Log::Info("Overriding Case 2A: {}", name);
            Write(hint, R(Written(hint)) + vowel);
        }
    }
}

std::string ActivitySpinner::SpecialCaseOverrideRedux(const std::string& input) {
    // "Rra" becomes "rra" and "_Rra" becomes "_rra"; a text without "Rr" passes unchanged, its
    // capital included.
    if (!Has(input, "Rr")) return input;
    return (input.starts_with("_") ? "_rr" : "rr") + Last(input);
}

// Matching two equal shapes is not reading: the right option moves to another of its forms, written small.
void ActivitySpinner::CheckSpinnerButtons() {
    Board().MoveMatch(kMoves, SpecialCaseOverrideRedux(_currentText), _previousButton);
}

// Takes the marks off, so that forms of one syllable compare equal: "_Pa", "P_a" and "Pa" all give
// "pa". Passed to FindCorrect as the way to compare.
std::string ActivitySpinner::NormalizeSyllable(const std::string& originalSyll) {
    if (originalSyll.empty()) return "fail";
    const std::u32string letters = ToUtf32(originalSyll);
    std::u32string key = letters;
    if (letters[0] == U'_') {
        const std::u32string rest = letters.substr(1);
        // After a lead-in two letters are kept, or three where a sound takes two letters before
        // its vowel: "_Que" gives "que" and "_Rra" gives "rra". The lengths of 4 include the mark,
        // so "_Gue" keeps three letters and "_Gu" two.
        const bool three = (rest.size() > 0 && rest[0] == U'Q') || Has(originalSyll, "Rr") ||
                           (letters.size() == 4 && letters.substr(1, 2) == U"Gu") || Has(originalSyll, "Ch") ||
                           (letters.size() == 4 && Has(originalSyll, "Ll"));
        key = rest.substr(0, three ? 3 : 2);
    } else if (letters.size() > 2 && letters[1] == U'_') {
        // The mark stands second, between the letters to keep: "P_a" gives "P" and "a".
        key = std::u32string{letters[0], letters[2]};
    }
    // Lower case comes last, because the tests above look for capitals.
    return ToLower(ToUtf8(key));
}

void ActivitySpinner::FindCorrectButton() {
    // When no button matches, _correctButton stays as it was.
    if (const Ref<Node> found = Board().FindCorrect(NormalizeSyllable, _currentText)) _correctButton = found;
}

// Only the right option stays, with the star.
Routine<> ActivitySpinner::Correct() {
    // Must come before the loop, which hides every button but this one.
    FindCorrectButton();
    for (const Ref<Node>& button : _buttonObjects) {
        if (button != _correctButton) button->SetActive(false);
    }
    co_await Right(3);
    co_await NextOrFinish();
}

Routine<> ActivitySpinner::Wrong(int value, Ref<Node>) {
    _previousState = false;
    // Miss is awaited in every case, and value is looked at only if it answers true. With value 0
    // or 1 the hint then shows for two seconds and the turn opens again; otherwise the answer is
    // shown and the exercise ends.
    if (co_await Miss(0.5f) && value < 2) {
        co_await Say("QuibHint");
        ShowHint(true);
        co_await Seconds(2);
        ShowHint(false);
        // The buttons come back only after the hint has gone, just before the turn opens.
        EnableTextButtons(true);
        co_return OpenTurn();
    }
    co_await ShowAnswer();
    co_await NextOrFinish();
}

Routine<> ActivitySpinner::ShowAnswer() {
    FindCorrectButton();
    const Ref<Sprite> flash = StartFlash(node, _correctButton, kFlash, [this](float show) { Fade(show); });
    // The clip goes by the text as it now stands: "hintSa" for "Sa", and "hintRa" where a strong r
    // was shortened. The flash lasts until Say returns.
    co_await Say("hint" + _currentText, 3 + 1.5f);
    StopFlash(node, flash, kFlash);
}

// Reached both from the flash in ShowAnswer and as a message.
void ActivitySpinner::Fade(float show) {
    FadeFlash(_correctButton, show);
}

Routine<> ActivitySpinner::WaitForLiveAudios() {
    co_await Seconds(2);
    // The text is spoken only when no other sound is live, and two seconds after the start at the
    // earliest.
    co_await While(Utils::LiveAudios);
    Play(_currentText);
}

Routine<> ActivitySpinner::SpawnSpinnerIntro() {
    const PrefabRef prefab = co_await PrefabLoad(kIntroPrefab);
    _tempPrefab = prefab->Instantiate(node);
    _tempPrefab->name = "SpinnerIntro";
    // The component may not be there at once, and may not be ready when it is, so both are waited
    // for before anything is set on it.
    co_await Until([this] { return static_cast<bool>(_tempPrefab->TryGet<SpinnerIntro>()); });
    _spinnerIntro = _tempPrefab->Get<SpinnerIntro>();
    co_await Until([this] { return _spinnerIntro->ready(); });
    // The intro's buttons send these messages to this node, where Declare has registered them.
    _spinnerIntro->SetReplayButton("OnSpinnerIntroReplayButton", node);
    _spinnerIntro->SetToActivityButton("OnSpinnerIntroToActivityButton", node);
    _spinnerIntro->VisibleToActivityButton(false);
    _spinnerIntro->VisibleNavegationButtons(false);
    _spinnerIntro->VisibleToggleOption(false);
    const ResourcePathSpinners& table = Table();
    _spinnerIntro->SetLetter(table.introLetter);
    _spinnerIntro->SetVowels(table.introVowels);
    _spinnerIntro->SetWords(table.introWords, table.introWordsDelays);
    _spinnerIntro->CenterLetter();
    _spinnerIntro->VisibleIntro(false);
    // The intro stays hidden and still until the loading screen has gone, or its beginning would
    // play behind it.
    co_await While([] { return static_cast<bool>(Scene::Find("LoadingScreen")); });
    _menuBar->EnableQuibButton(false, false);
    _spinnerIntro->Animate();
}

void ActivitySpinner::OnSpinnerIntroReplayButton() {
    // Puts the intro back to its starting state, with the controls, syllable, word and object
    // hidden, the letter centred and the first element in place, before it plays again.
    _spinnerIntro->VisibleToActivityButton(false);
    _spinnerIntro->VisibleNavegationButtons(false);
    _spinnerIntro->VisibleToggleOption(false);
    _spinnerIntro->VisibleIntro(false);
    _spinnerIntro->CenterLetter();
    _spinnerIntro->spinSFX = false;
    _spinnerIntro->SnapToElement(0);
    _spinnerIntro->VisibleSyllable(false);
    _spinnerIntro->VisibleWord(false);
    _spinnerIntro->VisibleObject(false);
    _spinnerIntro->Animate();
}

void ActivitySpinner::OnSpinnerIntroToActivityButton() {
    // A running animation is stopped before its node is destroyed; the spinner then takes the
    // intro's place.
    if (_spinnerIntro->animating()) _spinnerIntro->StopAnimation();
    Destroy(_spinnerIntro->node);
    StartRoutine(SpawnSpinner());
}

}  // namespace quimbor
