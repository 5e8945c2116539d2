#pragma once

#include <array>
#include <limits>
#include <span>

#include "engine/input/reach.h"
#include "engine/render/renderer.h"
#include "engine/text/text_format.h"

namespace quimbor {

struct TextLayout;

// One character as it is laid out, in its text's own space. A tag is no character; an inline picture is one.
struct TextCharacter {
    // U+FFFC for a picture.
    char32_t character = 0;
    bool isSprite = false;
    // False for what leaves no mark: blanks, line breaks and the cursive "_".
    bool visible = false;
    int line = 0;
    // As wide as the pen moves and as high as the line's letters: where it is tapped.
    Rect cell;
    // Around its ink: bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> corners{};
    std::array<Color, 4> colors{};

    Vec3 Center() const { return (corners[0] + corners[2]) / 2.0f; }
};

// A run of letters and digits, from its first character to its last. A cursive "_" beside them belongs to it.
struct TextWord {
    int first = 0;
    int last = 0;
    // Without any "_".
    std::string text;

    int Count() const { return last - first + 1; }
};

// Text in print or in joined cursive. Assign to the fields of TextFormat (`label->text = "hola"`): every query below
// answers for the fields as they are now, hidden or not, and the text is laid out again only when one has changed.
// Indices count characters, not bytes, and one out of range throws.
class RichText : public Renderer, public TextFormat {
public:
    // Characters from this index on are not drawn. Neither this nor `alpha` lays the text out again.
    int maxVisibleCharacters = std::numeric_limits<int>::max();
    float alpha = 1;

    RichText();
    ~RichText() override;
    void Declare(Schema& schema) override;

    // Valid until the next layout.
    std::span<const TextCharacter> Characters();
    std::span<const TextWord> Words();
    const TextCharacter& Character(int index);
    const TextWord& Word(int index);
    int CharacterCount() { return static_cast<int>(Characters().size()); }
    int WordCount() { return static_cast<int>(Words().size()); }
    int LineCount();
    // The characters without the tags.
    std::string PlainText();

    // These last until the next layout. Pictures keep their own colours, and take only the alpha.
    void Paint(int index, Color paint);
    void PaintWord(int wordIndex, Color paint);
    void PaintAll(Color paint);
    void SetCharacterAlpha(int index, float characterAlpha);
    void SetCorners(int index, const std::array<Vec3, 4>& corners);
    // Lays the text out even if nothing changed, which undoes all of the above.
    void ForceLayout();

    // The index at a point of the world, or -1.
    int CharacterAt(Vec2 worldPoint, bool visibleOnly = true);
    int WordAt(Vec2 worldPoint);
    // The visible character, or the word, that a finger means by a press at a point of the world (as
    // TargetWithinReach reckons it among them all), or -1.
    int CharacterNear(Vec2 worldPoint, float least = kLeastReach);
    int WordNear(Vec2 worldPoint, float least = kLeastReach);
    // The world's rectangle around the cells of a character or a word.
    Rect CharacterRect(int index);
    Rect WordRect(int wordIndex);

    // The child nodes that show the inline pictures, in reading order. Each has a Sprite, and is used again, with its
    // tag and components, by the picture that takes its place in a later text.
    std::vector<Ref<Node>> InlineSprites();

    // The room that the lines take, in the node's units.
    Vec2 PreferredSize();
    // The em's height in the node's units, after `sizeScale` and `autoSize`.
    float DrawnSize();
    // Whether the text sticks out of its box.
    bool Overflows();
    // The box, in the node's space; along an axis with no limit, the text's own extent.
    Rect BoxRect();

    // Around the cells of all the characters.
    Rect LocalRect() override;
    void Draw(Painter& painter) override;

private:
    void LateUpdate() override;
    TextLayout& Layout();
    void PlaceSprites();

    struct State;
    std::unique_ptr<State> _state;
};

void Read(const Data& data, Font& font);
void Read(const Data& data, Align& align);
void Read(const Data& data, VerticalAlign& align);

}  // namespace quimbor
