#pragma once

#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"

namespace quimbor {

// In the order of a group's children: top left, top right, bottom left, bottom right.
enum class WrittenForm { CursiveCapital, CursiveSmall, PrintCapital, PrintSmall };

// A letter or a group of letters in that form, as the forms' texts write it.
std::string WriteInForm(const std::string& letters, WrittenForm form);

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

// A word with the practised letter coloured in it, shown as a picture from the row's collection of words: the word
// without accents and the form's suffix, such as "abeja_TL". Cursive stands on copybook lines.
class WordRow : public Component {
public:
    // An empty word shows nothing.
    void SetWord(std::string word, std::string character);
    const std::string& Word() const { return _word; }
    const std::string& Character() const { return _character; }
    // A row without a collection only draws its lines.
    void Write(WrittenForm form);
    // Takes in, hidden, the object whose sprite holds the collection, and destroys the one before. None only destroys.
    void SetWords(Ref<Node> words);
    void DestroyWords();
    Ref<Sprite> Words() const { return _words; }
    void SetAlignment(Align alignment);
    // Whether the word and its copybook lines are drawn, whatever is written.
    void RenderWords(bool render);
    void RenderRectangle(bool render);

private:
    std::string _word, _character;
    Ref<Sprite> _words;
    Align _alignment = Align::Center;
};

// The end of the names of a word's pictures in that form: "_TL", "_TR", "_BL" or "_BR".
std::string_view SuffixOf(WrittenForm form);

}  // namespace quimbor
