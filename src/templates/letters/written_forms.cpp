#include "templates/letters/written_forms.h"

#include "core/utils/text.h"
#include "engine/collision/collider.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

using enum WrittenForm;

bool IsCursive(WrittenForm form) {
    return form == CursiveCapital || form == CursiveSmall;
}

std::u32string InCase(const std::string& word, WrittenForm form) {
    std::u32string letters = ToUtf32(form == PrintCapital ? ToUpper(word) : ToLower(word));
    if (form == CursiveCapital) letters.front() = ToUpper(letters.front());
    if (form == CursiveSmall) letters.replace(0, 1, ToUtf32(Utils::SetCharacterUndercore(ToUtf8(letters.front()))));
    return letters;
}

}  // namespace

std::string WriteInForm(const std::string& word, WrittenForm form, const std::string& marked, Color markColor) {
    if (word.empty()) return "";
    const std::u32string letters = InCase(word, form);
    const size_t markLength = ToUtf32(marked).size();

    std::string text;
    for (size_t index = 0; index < letters.size();) {
        const std::string ahead = ToUtf8(letters.substr(index, markLength));
        if (markLength > 0 && Utils::Convert2Ascii(ToLower(ahead)) == marked) {
            text += fmt::format("<#{}>{}</color>", markColor.ToHex(), ahead);
            index += markLength;
        } else {
            text += ToUtf8(letters.at(index++));
        }
    }
    return text;
}

QUIMBOR_COMPONENT(WrittenForms);

void WrittenForms::SetCharacter(std::string character) {
    std::erase(character, '_');
    _character = std::move(character);
    for (int form = 0; const Ref<RichText>& text : node->GetInEachChild<RichText>()) {
        text->text = WriteInForm(_character, static_cast<WrittenForm>(form++));
    }
    Choose(CursiveCapital);
}

void WrittenForms::ChooseAt(Vec2 point) {
    for (const Ref<Collider2D>& cell : node->GetInEachChild<Collider2D>()) {
        if (node->Active() && cell->Contains(point)) Choose(static_cast<WrittenForm>(cell->node->SiblingIndex()));
    }
}

void WrittenForms::Choose(WrittenForm form) {
    _chosen = form;
    for (const Ref<RichText>& text : node->GetInEachChild<RichText>()) {
        text->color = text->node->SiblingIndex() == static_cast<int>(form) ? colors::kBlue : colors::kInk;
    }
}

QUIMBOR_COMPONENT(WordRow);

void WordRow::SetWord(std::string word, std::string character) {
    _word = std::move(word);
    _character = std::move(character);
}

void WordRow::Write(WrittenForm form) {
    const Ref<RichText> text = node->Child("Text")->Get<RichText>();
    text->font = IsCursive(form) ? Font::Cursive : Font::Print;
    text->text = WriteInForm(_word, form, _character);
    node->Child("Rectangle")->SetActive(IsCursive(form) && !_word.empty());
}

}  // namespace quimbor
