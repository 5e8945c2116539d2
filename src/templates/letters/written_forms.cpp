#include "templates/letters/written_forms.h"

#include "core/utils/text.h"
#include "engine/collision/collider.h"
#include "engine/render/sprite.h"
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
    const std::vector<Ref<RichText>> texts = node->GetInEachChild<RichText>();
    if (_baseLines.empty()) {
        for (const Ref<RichText>& text : texts) _baseLines.push_back(text->node->localPosition.y);
    }
    for (int form = 0; const Ref<RichText>& text : texts) {
        text->text = WriteInForm(_character, static_cast<WrittenForm>(form));
        KeepInCell(text, _baseLines.at(form++));
    }
    Choose(CursiveCapital);
}

// A letter that reaches below its line, such as a "p", is raised until it is clear of the form under it.
void WrittenForms::KeepInCell(Ref<RichText> text, float baseLine) {
    const Ref<BoxCollider2D> cell = text->node->Get<BoxCollider2D>();
    const float floor = cell->offset.y - cell->size.value_or(Vec2(0)).y / 2;
    float bottom = floor;
    for (const TextCharacter& shown : text->Characters()) {
        if (shown.visible) bottom = std::min(bottom, shown.corners[0].y);
    }
    text->node->localPosition.y = baseLine + floor - bottom;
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

void WrittenForms::SetColors(const std::array<Color, 4>& colors) {
    for (const Ref<RichText>& text : node->GetInEachChild<RichText>())
        text->color = colors.at(text->node->SiblingIndex());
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

void WordRow::RenderText(bool render) {
    node->Child("Text")->Get<RichText>()->SetEnabled(render);
}

void WordRow::RenderRectangle(bool render) {
    node->Child("Rectangle")->Get<Sprite>()->SetEnabled(render);
}

}  // namespace quimbor
