/*
 * Writes letters in four handwriting and print forms, and shows words as pictures in those same
 * forms. WrittenForms fills one child text per form, lifts the deep ones, and marks the chosen
 * form by colour; WordRow turns a word and a form into a sprite name. Both rely on the enum's
 * order: a form's number is also its child's sibling index and its place in the suffix table.
 */
#include "templates/letters/written_forms.h"

#include "core/utils/text.h"
#include "engine/collision/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

using enum WrittenForm;

bool IsCursive(WrittenForm form) {
    return form == CursiveCapital || form == CursiveSmall;
}

std::u32string InCase(const std::string& word, WrittenForm form) {
    // Works in UTF-32 so that the first letter is one element even when accented. A group "ch"
    // becomes "CH" in PrintCapital but "Ch" in CursiveCapital.
    std::u32string letters = ToUtf32(form == PrintCapital ? ToUpper(word) : ToLower(word));
    if (form == CursiveCapital) letters.front() = ToUpper(letters.front());
    // The replacement may be longer than the one letter it stands for, hence replace rather than
    // an assignment. Both cursive cases need a first letter, which WriteInForm ensures.
    if (form == CursiveSmall) letters.replace(0, 1, ToUtf32(Utils::SetCharacterUndercore(ToUtf8(letters.front()))));
    return letters;
}

}  // namespace

std::string WriteInForm(const std::string& letters, WrittenForm form) {
    return letters.empty() ? "" : ToUtf8(InCase(letters, form));
}

QUIMBOR_COMPONENT(WrittenForms);

void WrittenForms::SetCharacter(std::string character) {
    std::erase(character, '_');
    _character = std::move(character);
    const std::vector<Ref<RichText>> texts = node->GetInEachChild<RichText>();
    // Read once, before anything is raised. Reading again on a later letter would take a raised
    // position for the base line, and the texts would creep upwards.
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
    // The lowest point is never above the floor, so this only raises: with the floor at -50 and a
    // tail down to -62, the text goes up by 12. A letter that fits returns to its base line.
    text->node->localPosition.y = baseLine + floor - bottom;
}

void WrittenForms::ChooseAt(Vec2 point) {
    for (const Ref<Collider2D>& cell : node->GetInEachChild<Collider2D>()) {
        // The child's place among its siblings is the form, so the order of the cells matters.
        // Where cells overlap, the last one wins.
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
    // Only the paint changes; the next Choose overwrites it with its own two colours.
    for (const Ref<RichText>& text : node->GetInEachChild<RichText>())
        text->color = colors.at(text->node->SiblingIndex());
}

std::string_view SuffixOf(WrittenForm form) {
    constexpr std::array<std::string_view, 4> kSuffixes = {"_TL", "_TR", "_BL", "_BR"};
    return kSuffixes.at(static_cast<size_t>(form));
}

QUIMBOR_COMPONENT(WordRow);

void WordRow::SetWord(std::string word, std::string character) {
    _word = std::move(word);
    _character = std::move(character);
}

void WordRow::Write(WrittenForm form) {
    // Set before the check for a collection, so that a row without pictures still gets its
    // copybook lines.
    node->Child("Rectangle")->SetActive(IsCursive(form) && !_word.empty());
    if (!_words) return;
    if (!_word.empty()) _words->SetSprite(Utils::NormalizeString(_word) + std::string(SuffixOf(form)));
    _words->SetEnabled(!_word.empty());
}

void WordRow::SetWords(Ref<Node> words) {
    DestroyWords();
    if (!words) return;
    words->name = "Words";
    words->SetParent(node, false);
    words->localPosition = {0, 0, 0};
    _words = words->Get<Sprite>();
    _words->SetEnabled(false);
    // The new sprite has its own pivot, so the alignment remembered from before is applied again.
    SetAlignment(_alignment);
}

void WordRow::DestroyWords() {
    if (!_words) return;
    // Detached first, so that the row no longer counts it among its children whatever the moment
    // of its destruction.
    _words->node->SetParent(nullptr);
    Destroy(_words->node);
    _words = nullptr;
}

void WordRow::SetAlignment(Align alignment) {
    _alignment = alignment;
    if (!_words) return;
    const std::map<Align, float> pivots = {{Align::Left, 0.0f}, {Align::Right, 1.0f}};
    // At pivot 0 the picture starts at the row's origin and runs right, at 1 it ends there, and
    // any other alignment centres it.
    _words->pivot.x = pivots.contains(alignment) ? pivots.at(alignment) : 0.5f;
}

void WordRow::RenderWords(bool render) {
    if (_words) _words->SetEnabled(render);
}

void WordRow::RenderRectangle(bool render) {
    // Switches the sprite, whereas Write switches the whole node: the lines show only when both
    // are on.
    node->Child("Rectangle")->Get<Sprite>()->SetEnabled(render);
}

}  // namespace quimbor
