/*
 * Checks rich text from the outside: what it counts, measures, paints, wraps and logs for a given
 * source string. Every test gets a fresh text node from the fixture, sets its fields directly and
 * reads back the resulting layout. The last one also adds a camera and runs frames, so that odd
 * input is drawn as well as laid out.
 */
#include "engine/engine_fixture.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/text/rich_text.h"

namespace quimbor {
namespace {

class TextTest : public EngineTest {
protected:
    TextTest() { text->sprites = "Sprites/Words"; }

    float Width(const std::string& source) {
        text->text = source;
        return text->PreferredSize().x;
    }

    Ref<RichText> text = Scene::Create("Text")->Add<RichText>();
};

TEST_F(TextTest, IndicesCountCharactersAndAPictureButNoTags) {
    text->text = "<#FF0000>Ñan</color>dú <sprite name=gato> <uppercase>más";
    // Ñan is 0 to 2, dú 3 and 4, a space 5, the picture 6, a space 7 and más 8 to 10, which makes
    // 11.
    EXPECT_EQ(text->CharacterCount(), 11);
    EXPECT_EQ(text->Character(2).colors[0], Color::Hex(0xFF0000));
    EXPECT_EQ(text->Character(3).colors[0], text->color);
    EXPECT_EQ(text->Character(4).character, U'ú');
    EXPECT_TRUE(text->Character(6).isSprite);
    EXPECT_EQ(text->InlineSprites().size(), 1);
    EXPECT_EQ(text->Word(text->WordCount() - 1).first, 8);
    EXPECT_EQ(text->CharacterAt(text->CharacterRect(9).Center()), 9);
    // The closing colour tag falls inside Ñandú, yet character 4 still belongs to word 0.
    EXPECT_EQ(text->WordAt(text->CharacterRect(4).Center()), 0);
    EXPECT_THROW(text->Character(11), std::out_of_range);
}

TEST_F(TextTest, InCursiveNeitherAColourNorAnUnderscoreBreaksAJoin) {
    EXPECT_GT(Width("ma_ma"), Width("mama") + 5);
    text->font = Font::Cursive;
    const float joined = Width("mama");
    EXPECT_FLOAT_EQ(Width("m<#FF0000>a</color>ma"), joined);
    EXPECT_FLOAT_EQ(Width("ma_ma"), joined);
    EXPECT_EQ(text->CharacterCount(), 5);
    // In cursive the underscore keeps its index, 2, but is not drawn and adds no width.
    EXPECT_FALSE(text->Character(2).visible);
}

TEST_F(TextTest, PaintLastsUntilSomethingIsLaidOutAgain) {
    text->text = "sol";
    text->Paint(1, colors::kRed);
    text->maxVisibleCharacters = 2;
    // Assigning an equal string, like showing fewer characters, must not lay the text out again,
    // or the red would be lost.
    text->text = "sol";
    Step(3);
    EXPECT_EQ(text->Character(1).colors[0], colors::kRed);
    text->size += 1;
    EXPECT_EQ(text->Character(1).colors[0], text->color);
}

TEST_F(TextTest, ALongTextWrapsThenShrinksButNotBelowItsLeastSize) {
    text->text = "la niña lee un cuento";
    text->size = 60;
    text->box = {320, 110};
    EXPECT_GT(text->LineCount(), 1);
    EXPECT_TRUE(text->Overflows());
    text->autoSize = true;
    EXPECT_FALSE(text->Overflows());
    text->box = {60, 20};
    // Shrinking stops at minSize, so a text with autoSize on can still overflow.
    EXPECT_EQ(text->DrawnSize(), text->minSize);
    EXPECT_TRUE(text->Overflows());
}

TEST_F(TextTest, MalformedMarkupAndBytesAreShownAndNeverCrash) {
    const Ref<Node> camera = Scene::Create("Camera");
    camera->tag = "MainCamera";
    camera->Add<Camera>();
    for (const char* source : {"a<", "a<#GG>b", "</color></size>a", "<size=-3>a", "<size=1e30>a", "<size=nan>a",
                               "a\xC3", "\xFF\xFE", "<sprite name=../../x>a", "<sprite=99999>a", "_<mark=#>_a"}) {
        for (const Font font : {Font::Print, Font::Cursive}) {
            text->font = font;
            text->text = source;
            EXPECT_GT(text->CharacterCount(), 0) << source;
            Step();
            Screen::Capture();
        }
    }
    const auto errors = Log::TakeErrors();
    for (const char* complaint : {"not UTF-8", "malformed tag", "outside the catalogue"}) {
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace quimbor
