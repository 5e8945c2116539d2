/*
 * Types on the on-screen keyboard by tapping its keys and by queued physical input, then compares
 * the text it holds. The tests share a fixture that opens the keyboard empty with a limit of four
 * characters; some reopen it with another limit or starting text.
 */
#include "engine/text/rich_text.h"
#include "widgets/on_screen_keyboard.h"
#include "widgets/widget_fixture.h"

namespace quimbor {
namespace {

class KeyboardTest : public WidgetTest {
protected:
    // The member initialiser below runs before this body, so the prefab already exists when it is
    // opened.
    KeyboardTest() { keyboard->Open("", 4); }

    void Hit(std::string_view key) { Tap(Vec2(keyboard->Key(key)->Position())); }
    std::string Label(std::string_view key) const { return keyboard->Key(key)->Child("Label")->Get<RichText>()->text; }

    Ref<OnScreenKeyboard> keyboard = Instantiate("Prefabs/UI/Keyboard")->Get<OnScreenKeyboard>();
};

TEST_F(KeyboardTest, EachKeyChangesOneCharacterAndTheLimitCountsCharacters) {
    for (const std::string_view key : {"p", "a", "p", "á"}) Hit(key);
    EXPECT_EQ(keyboard->Text(), "papá");
    // Five bytes, four letters: the limit is reached.
    Hit("s");
    EXPECT_EQ(keyboard->Text(), "papá");
    Hit("Delete");
    EXPECT_EQ(keyboard->Text(), "pap");
    // One Delete more than there are letters: on empty text it does nothing.
    for (const std::string_view key : {"Delete", "Delete", "Delete", "Delete"}) Hit(key);
    EXPECT_EQ(keyboard->Text(), "");
    // Six keys against a limit of four: the last two are ignored.
    for (const std::string_view key : {"ñ", "ü", "é", "í", "ó", "ú"}) Hit(key);
    EXPECT_EQ(keyboard->Text(), "ñüéí");
}

TEST_F(KeyboardTest, TheCapitalKeyStaysOnUntilPressedAgain) {
    EXPECT_EQ(Label("ñ"), "ñ");
    Hit("Capital");
    EXPECT_TRUE(keyboard->Capital());
    EXPECT_EQ(Label("ñ"), "Ñ");
    EXPECT_EQ(Label("á"), "Á");
    Hit("ñ");
    Hit("a");
    Hit("Capital");
    Hit("m");
    EXPECT_EQ(keyboard->Text(), "ÑAm");
    EXPECT_EQ(Label("a"), "a");
    // Each opening starts with small letters.
    Hit("Capital");
    keyboard->Open("", 4);
    EXPECT_FALSE(keyboard->Capital());
}

TEST_F(KeyboardTest, APhysicalKeyboardTypesIntoItWhileItIsOpen) {
    // Queued input reaches the text only when a step runs.
    InputQueue::Type("papa");
    Step();
    EXPECT_EQ(keyboard->Text(), "papa");
    // This leaves "pap", so the accented letter is the fourth character and the s after it is
    // refused.
    InputQueue::PressKey(Key::Backspace);
    Step();
    // An accent typed apart from its letter is one character with it.
    InputQueue::Type("a\xCC\x81s");
    Step();
    EXPECT_EQ(keyboard->Text(), "papá");
    // Closing keeps the text readable but stops the keyboard from taking input, so the Backspace
    // has no effect.
    keyboard->Close();
    InputQueue::PressKey(Key::Backspace);
    Step();
    EXPECT_EQ(keyboard->Text(), "papá");
    EXPECT_FALSE(keyboard->IsOpen());
}

TEST_F(KeyboardTest, ItOpensUnderTheMenuBarWhenItWouldCoverWhatMustStayClear) {
    // The box lies low on the screen, where the keyboard would cover it, so the keyboard opens in
    // the upper half. With the box moved up to y 200, it opens below again.
    const Ref<Node> box = Build("{position: [0, -250, 0], Sprite: {size: [300, 90]}}");
    keyboard->Open("", 6, {box});
    EXPECT_GT(keyboard->node->Position().y, 0);
    box->SetPosition({0, 200, 0});
    keyboard->Open("", 6, {box});
    EXPECT_LT(keyboard->node->Position().y, 0);
    // Opened with more than it takes, it keeps what fits.
    keyboard->Open("barquitos", 8);
    EXPECT_EQ(keyboard->Text(), "barquito");
}

}  // namespace
}  // namespace quimbor
