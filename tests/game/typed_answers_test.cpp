/*
 * Checks how typed words are compared and how gaps are written into a text, then plays poems whose
 * gaps are filled on an on-screen keyboard. The rules are tested on plain strings without opening
 * an activity. In the poems one box is open at a time: tapping its face opens the keyboard, and
 * the paw checks the word. A box gives four points less one for each miss, and nothing after the
 * third, when the app fills in the word.
 */
#include "players/typed_answers.h"

#include "engine/render/camera.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "templates/typed/typed_answer_kit.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;
using W07Aids::InputTypingBoxWithSound;
using W07Aids::TypeYourAnswerCircleAid;
using W07Aids::WCH;

TEST(TypedAnswerRules, CaseDoesNotCountButAccentsSpacesAndLengthDo) {
    struct Case {
        std::string typed, desired;
        bool matches;
    };
    // "tien " and "tiene" both have five characters, so that row fails on the space itself and not
    // on the length.
    for (const Case& row : {Case{"Paraguas", "paraguas", true}, Case{"PAPÁ", "papá", true},
                            Case{"pa\u0070a\u0301", "papá", true}, Case{"ÑANDÚ", "ñandú", true},
                            Case{"papa", "papá", false}, Case{"tien ", "tiene", false}, Case{"tien", "tiene", false}}) {
        EXPECT_EQ(WCH::Matches(row.typed, row.desired), row.matches) << row.typed;
    }
    EXPECT_EQ(WCH::Length("papá"), 4);
    // The accent is a character of its own here, so there are five code points, but it joins the
    // letter before it and four letters are counted.
    EXPECT_EQ(WCH::Length("pa\u0070a\u0301"), 4);
}

TEST(TypedAnswerRules, AnOpenGapHasOneUnderscoreALetter) {
    EXPECT_EQ(WCH::Gap("barquito"), "<color=red>________</color>");
    // Counted in letters and not in bytes: "papá" takes five bytes in UTF-8 and still gets four
    // underscores.
    EXPECT_EQ(WCH::Gap("papá"), "<color=red>____</color>");
}

// The gap that the open box fills is marked; the others, open or filled, are not.
TEST(TypedAnswerRules, TheGapBeingFilledIsMarked) {
    constexpr auto text = "casa [mojado].\nel [sol]";
    // The number says how many gaps are filled. Gaps before it show their word, the gap at that
    // index is marked, and later ones are plain underscores. An open gap keeps a space before the
    // full stop that follows; a filled one does not.
    EXPECT_EQ(WCH::Gapped(text, 0),
              "casa <mark=#FFC83DA0><color=red>______</color></mark> .\nel <color=red>___</color>");
    EXPECT_EQ(WCH::Gapped(text, 1),
              "casa <color=red>mojado</color>.\nel <mark=#FFC83DA0><color=red>___</color></mark>");
    // With two gaps, index 2 is past the last one: every word is shown and nothing is marked.
    EXPECT_EQ(WCH::Gapped(text, 2), "casa <color=red>mojado</color>.\nel <color=red>sol</color>");
    EXPECT_EQ(WCH::GapWords("a [b] c [dé]"), Strings({"b", "dé"}));
}

// The umbrella poem, whose third box takes "papa" for "papá".
class TypedPoemTest : public GameTest {
protected:
    // The next button comes only after the opening part, so it is waited for and tapped before the
    // first box can open. The checks are EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    Pupil Begin(const std::string& slot = "W07R03A03P") {
        Pupil pupil = Open(slot);
        EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.At("NextButton")->Active(); }, 60));
        pupil.Wait(1);
        pupil.Tap(pupil.At("NextButton"));
        AwaitOpenTurn(pupil, 0, 60);
        return pupil;
    }

    // The boxes are all in the scene and only the active one takes a word. Null when none is open,
    // which Answer asserts against.
    static Ref<InputTypingBoxWithSound> OpenBox() {
        for (const auto& box : Scene::FindAll<InputTypingBoxWithSound>()) {
            if (box->node->Active()) return box;
        }
        return nullptr;
    }
    static Ref<OnScreenKeyboard> Keyboard() {
        return Scene::FindFirst<IBaseGameLogic>()->node->Child("Keyboard")->Get<OnScreenKeyboard>();
    }
    static Ref<TypeYourAnswerCircleAid> Circle() { return Scene::FindFirst<TypeYourAnswerCircleAid>(); }

    // Types into the open box and answers; then waits until the next turn or the end.
    static void Answer(Pupil& pupil, std::string_view text) {
        const Ref<InputTypingBoxWithSound> box = OpenBox();
        ASSERT_TRUE(box);
        pupil.Tap(box->_FocusBox->node);
        ASSERT_TRUE(pupil.WaitUntil([] { return Keyboard()->IsOpen(); }, 10));
        TypeOnTheKeyboard(pupil, Keyboard(), text);
        pupil.Tap(pupil.At("Paw"));
        pupil.Wait(0.5);
        // After the last box the state is WAIT_FOR_USER and not GAME, as the poem then waits for
        // the next button.
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME || pupil.State() == WAIT_FOR_USER; }, 60));
    }
};

// The running score is 4 for no miss, 4 + 3 = 7 after one miss in the second box, 7 + 2 = 9 after
// two in the third, and still 9 after three in the last.
TEST_F(TypedPoemTest, MissesCostAPointEachAndBringTheCluesInTurn) {
    Pupil pupil = Begin();
    Answer(pupil, "paraguas");
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 4);

    Answer(pupil, "tine");
    // The first miss brings up the circle, with one letter in use for each of the five in "tiene".
    // It is gone again once the box is solved.
    EXPECT_EQ(Circle()->_Circle->localScale.x, 1);
    EXPECT_EQ(Circle()->_InUse.size(), 5u);
    Answer(pupil, "tiene");
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 7);
    EXPECT_EQ(Circle()->_Circle->localScale.x, 0);

    Answer(pupil, "pipa");
    Answer(pupil, "popa");
    // The second miss adds the word written in order.
    EXPECT_EQ(Circle()->_OrderlyHint->text, "papá");
    EXPECT_EQ(Circle()->_InUse.at(0)->alpha, 1);
    Answer(pupil, "PAPA");
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 9);

    // Kept from before the misses, since OpenBox may no longer find this box once it has been
    // filled.
    const Ref<InputTypingBoxWithSound> last = OpenBox();
    for (const std::string_view wrong : {"mojada", "mojo", "majado"}) Answer(pupil, wrong);
    EXPECT_EQ(last->_Text->text, "mojado");
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 9);
    EXPECT_THAT(pupil.At("PoemToFill/Text")->Get<RichText>()->text, testing::HasSubstr("<color=red>mojado</color>."));

    // It ends only on the next button.
    pupil.Wait(5);
    EXPECT_FALSE(pupil.Activity()->Finished());
    pupil.Tap(pupil.At("NextButton"));
    EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.Activity()->Finished(); }, 10));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 9);
}

TEST_F(TypedPoemTest, PapaInAnyCaseOrAlreadyAccentedIsRight) {
    for (const std::string_view typed : {"papa", "PAPA", "papA", "papá", "PAPÁ"}) {
        SCOPED_TRACE(typed);
        Restart();
        Pupil pupil = Begin();
        Answer(pupil, "paraguas");
        // The first two boxes have to be answered each time, because the word under test belongs
        // to the third.
        Answer(pupil, "tiene");
        const Ref<InputTypingBoxWithSound> box = OpenBox();
        pupil.Tap(box->_FocusBox->node);
        ASSERT_TRUE(pupil.WaitUntil([] { return Keyboard()->IsOpen(); }, 10));
        TypeOnTheKeyboard(pupil, Keyboard(), typed);
        pupil.Wait(0.1);
        // The accented form stands in the box before the paw is tapped, so it is put there while
        // typing and not by the check.
        EXPECT_EQ(box->_Text->text, "papá");
        pupil.Tap(pupil.At("Paw"));
        pupil.Wait(0.5);
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME; }, 30));
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 12);
    }
}

TEST_F(TypedPoemTest, NoTapCountsWhileTheExitDialogIsOpen) {
    Pupil pupil = Begin();
    const Ref<InputTypingBoxWithSound> box = OpenBox();
    pupil.Tap(box->_FocusBox->node);
    ASSERT_TRUE(pupil.WaitUntil([] { return Keyboard()->IsOpen(); }, 10));
    TypeOnTheKeyboard(pupil, Keyboard(), "tien");

    pupil.Tap(pupil.Activity()->MenuBarGetter()->node->Child("MapButton"));
    pupil.Wait(1.5);
    ASSERT_TRUE(Scene::FindFirst<IExitMenu>()->Shown());
    // Touched as bare screen points, so that the dialog on top gets the taps. The paw would check
    // the word, the key would add a letter and the face would open the box.
    for (const Ref<Node>& under : {pupil.At("Paw"), Keyboard()->Key("a"), box->_FocusBox->node}) {
        driver->Tap(Vec2(Camera::Main()->WorldToScreen(under->Position())));
    }
    driver->Type("x");
    pupil.Tap(Scene::FindFirst<IExitMenu>()->node->Child("CancelBttn"));
    pupil.Wait(3);
    EXPECT_EQ(pupil.State(), GAME);
    EXPECT_EQ(box->_Text->text, "tien");
    // A wrong word leaves the score at 0 too, so it is the missing sound that shows the paw did
    // not check "tien".
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_"), 0);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
}

TEST_F(TypedPoemTest, ReplayReadsThePoemAgainUntilTheBoxFaceOrReplayStopsIt) {
    Pupil pupil = Begin();
    const Ref<InputTypingBoxWithSound> box = OpenBox();
    const auto poemHeard = [&] { return CountHeard(pupil.Heard(), "activity03p/poema"); };
    // The poem was already read during Begin, so later readings are counted from here.
    const long before = poemHeard();
    pupil.Tap(pupil.At("ReplayButton"));
    pupil.Wait(2);
    EXPECT_EQ(poemHeard(), before + 1);
    pupil.Tap(pupil.At("ReplayButton"));
    pupil.Wait(0.5);
    EXPECT_FALSE(Utils::LiveAudios());

    pupil.Tap(pupil.At("ReplayButton"));
    pupil.Wait(2);
    pupil.Tap(box->_FocusBox->node);
    ASSERT_TRUE(pupil.WaitUntil([] { return Keyboard()->IsOpen(); }, 10));
    // Opening the box reads its own word, and that is the last sound begun; the count of poem
    // readings stays at the two started by the replay button.
    EXPECT_EQ(pupil.Heard().back().key, "sounds/world07/road03/activity03p/paraguas");
    pupil.Wait(0.5);
    EXPECT_FALSE(Utils::LiveAudios());
    EXPECT_EQ(poemHeard(), before + 2);
}

TEST_F(TypedPoemTest, TheGapsOfTheFountainPoemAreItsBoxesWordsAndItsReading) {
    Pupil pupil = Begin("W07R03A11");
    const std::string gapped = pupil.At("PoemToFill/Text")->Get<RichText>()->text;
    // Seven underscores for "hermana" and eight for "barquito". Neither is marked, since the open
    // box is the first one, "papel".
    EXPECT_THAT(gapped, testing::HasSubstr("Mi <color=red>_______</color> pidió un <color=red>________</color>\n"));
    Strings words;
    for (const std::string name : {"Box1", "Box2", "Box3", "Box4"})
        words.push_back(pupil.At(name)->Get<InputTypingBoxWithSound>()->_DesiredString);
    EXPECT_EQ(words, Strings({"papel", "fuente", "hermana", "barquito"}));
}

}  // namespace
}  // namespace quimbor
