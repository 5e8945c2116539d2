/*
 * Writes letters into child labels and turns a ring of buttons around the middle one. SetReady has
 * to run first, because it collects the buttons that the other methods go through and directs
 * their presses to ButtonPressed. While spinning, Update advances the angle and Arrange places the
 * buttons by it. A press comes back through ButtonPressed, which reads the option from the label
 * and sends it to the owner.
 */
#include "widgets/letter_spinner.h"

#include <array>

#include "core/utils.h"
#include "engine/input/button.h"
#include "engine/text/rich_text.h"
#include "support/unicode.h"

namespace quimbor {

QUIMBOR_COMPONENT(ILetterSpinner);

namespace {

constexpr float kRadius = 250;
constexpr float kDegreesPerSecond = 22.5f;
constexpr std::string_view kHint = "Center/HintText";

// The texts that hold a letter's forms: small print, capital print, small cursive and capital cursive.
using FormNames = std::array<std::string_view, 4>;
constexpr FormNames kForms{"TextLoPr", "TextUpPr", "TextLoCu", "TextUpCu"};
constexpr FormNames kHintForms{"Text02", "Text03", "Text00", "Text01"};

void WriteHidden(Ref<Node> holder, const FormNames& names, const std::string& letter) {
    // Matched to the names by index, so the order must be that of the name arrays. The letter "A"
    // gives "a", "A", "_a" and "A".
    const std::array forms{ToLower(letter), ToUpper(letter), "_" + ToLower(letter), ToUpper(letter)};
    for (size_t i = 0; i < forms.size(); ++i) {
        const Ref<RichText> label = holder->Child(names.at(i))->Get<RichText>();
        label->text = forms.at(i);
        label->visible = false;
    }
}

void ShowInAnyForm(Ref<Node> holder, const std::string& letter) {
    // Hides all four forms first, so that a form picked by an earlier call doesn't stay visible
    // beside the new one.
    WriteHidden(holder, kForms, letter);
    holder->Child(Random::Pick(kForms))->Get<RichText>()->visible = true;
}

std::string OptionOf(Ref<Node> label) {
    return ToLower(label->Get<RichText>()->text);
}

}  // namespace

void ILetterSpinner::Declare(Schema& schema) {
    schema.Message("ButtonPressed", &ILetterSpinner::ButtonPressed);
}

void ILetterSpinner::SetReady() {
    _buttonsGO = node->Child("Buttons")->Children();
    for (const Ref<Node>& option : _buttonsGO) {
        const Ref<Button> button = option->Get<Button>();
        button->target = node;
        button->message = "ButtonPressed";
        button->origin = option->Child(0);
    }
    Arrange();
    ShowHint(false);
}

void ILetterSpinner::Update() {
    if (!_spin) return;
    // At 22.5 degrees a second a full turn takes 16 seconds. The remainder keeps the angle below
    // 360, and a stopped spinner resumes from where it stood.
    _spinDegrees = std::fmod(_spinDegrees + kDegreesPerSecond * Time::Delta(), 360.0f);
    Arrange();
}

void ILetterSpinner::Arrange() {
    Utils::ArrangeAround({}, Utils::kForward, kRadius, glm::radians(_spinDegrees), _buttonsGO);
}

void ILetterSpinner::SetTexts(const std::string& character, const std::vector<std::string>& options) {
    ShowInAnyForm(node->Child("Center"), character);
    WriteHidden(node->Child(kHint), kHintForms, character);
    // Options beyond the number of buttons are ignored.
    for (size_t i = 0; i < std::min(options.size(), _buttonsGO.size()); ++i) {
        ShowInAnyForm(_buttonsGO.at(i), options.at(i));
    }
}

void ILetterSpinner::ShowHint(bool show) {
    Utils::RenderGameObjectAndChilds(node->Child(kHint), show);
}

void ILetterSpinner::ShowButtons(bool show, std::string_view exception) {
    for (const Ref<Node>& option : _buttonsGO) {
        // The first child must carry a RichText, visible or not. OptionOf puts its text in lower
        // case, so an exception written with a capital matches no button.
        option->SetActive(OptionOf(option->Child(0)) == exception ? !show : show);
    }
}

void ILetterSpinner::ShowButtons(bool show, int exception) {
    // An exception of -1 equals no index, so all buttons get the same state.
    for (int i = 0; i < std::ssize(_buttonsGO); ++i) _buttonsGO.at(i)->SetActive(i == exception ? !show : show);
}

void ILetterSpinner::EnableButton(bool enable) {
    for (const Ref<Node>& option : _buttonsGO) option->Get<Button>()->SetEnabled(enable);
}

void ILetterSpinner::ButtonPressed(Ref<Node> textGO) {
    if (targetObject && !messageName.empty()) targetObject->Send(messageName, OptionOf(textGO));
}

}  // namespace quimbor
