#pragma once

#include "engine/text/rich_text.h"

namespace quimbor {

// In the order of a group's children: top left, top right, bottom left, bottom right.
enum class WrittenForm { CursiveCapital, CursiveSmall, PrintCapital, PrintSmall };

// The rich text of a word in that form, with every `marked` letter or group in `markColor`, accented or not.
std::string WriteInForm(const std::string& word, WrittenForm form, const std::string& marked = "",
                        Color markColor = colors::kBlue);

// One letter in its four written forms, one of which is chosen.
class WrittenForms : public Component {
public:
    // Also chooses the first form.
    void SetCharacter(std::string character);
    const std::string& Character() const { return _character; }
    WrittenForm Chosen() const { return _chosen; }
    // Chooses the form at that point of the world, if there is one.
    void ChooseAt(Vec2 point);
    // In the order of the forms; the choice is kept.
    void SetColors(const std::array<Color, 4>& colors);

private:
    void Choose(WrittenForm form);
    void KeepInCell(Ref<RichText> text, float baseLine);

    std::string _character;
    // Where each form's text stands when nothing raises it.
    std::vector<float> _baseLines;
    WrittenForm _chosen = WrittenForm::CursiveCapital;
};

// A word with the practised letter coloured in it. Cursive stands on copybook lines.
class WordRow : public Component {
public:
    // An empty word shows nothing.
    void SetWord(std::string word, std::string character);
    const std::string& Character() const { return _character; }
    void Write(WrittenForm form);
    // Whether the word and its copybook lines are drawn, whatever is written.
    void RenderText(bool render);
    void RenderRectangle(bool render);

private:
    std::string _word, _character;
};

}  // namespace quimbor
