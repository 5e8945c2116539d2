/*
 * Tests two activities about a pottery village: the guess among four pictures in W06R01A00, and
 * the word labels dragged onto a picture in W06R01A01. The first fixture finds pictures by their
 * sprites, since the places are shuffled. The second finds labels through the activity's current
 * quiz and shown options, and takes words, clip names and right answers from the table
 * RPW06R01A01. Both follow the activity's state and the clips heard to tell when a turn is open
 * and what was said.
 */
#include "engine/collision/collider.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "karaoke/simple_karaoke.h"
#include "worlds/world06/road01/a01_word_labels_on_pictures.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;

// The book about the pottery village opens with a guess: four pictures, of which the clay pots are right.
class PomaireTextTest : public GameTest {
protected:
    // The sprite says which picture it is, while the node's own name says only which place it has.
    static std::string SpriteOf(Ref<Node> option) { return option->Get<Sprite>()->Name(); }
    static Ref<Node> WithSprite(const Pupil& pupil, const std::string& sprite) {
        for (const Ref<Node>& option : pupil.At("Intro")->Children()) {
            if (SpriteOf(option) == sprite) return option;
        }
        return nullptr;
    }
};

TEST_F(PomaireTextTest, TheRightPictureIsNeverFirstAndMovesBetweenRuns) {
    std::set<std::string> places;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        Restart(seed);
        Pupil pupil = Open("W06R01A00");
        std::set<std::string> dealt;
        for (const Ref<Node>& option : pupil.At("Intro")->Children()) dealt.insert(SpriteOf(option));
        EXPECT_EQ(dealt, (std::set<std::string>{"option00", "option01", "option02", "option03"}));
        // Option00 is the first place and option00 the right picture; the two must not meet under
        // any of the eight seeds.
        EXPECT_NE(SpriteOf(pupil.At("Intro/Option00")), "option00") << "seed " << seed;
        places.insert(WithSprite(pupil, "option00")->name);
    }
    // The right picture has to turn up in at least two different places over the eight runs; a
    // fixed place other than the first would fail here.
    EXPECT_GT(places.size(), 1u);
}

// Each wrong picture comes forward for its own explanation and goes back; the pictures wait again, the paw re-reads
// the question, and the right one leads on to the book.
TEST_F(PomaireTextTest, WrongPicturesAreExplainedAndTheRightOneOpensTheBook) {
    Pupil pupil = Open("W06R01A00");
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == WAIT_FOR_USER; }, 90));
    EXPECT_EQ(pupil.Instruction(), "Toca lo que tú crees.");
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        const Ref<Node> option = WithSprite(pupil, fmt::format("option{:02}", number));
        // Copies taken before the tap, because the picture moves and grows while it is explained.
        // It must come back to exactly these values.
        const Vec3 place = option->localPosition, scale = option->localScale;
        pupil.Tap(option);
        // Four touchable pictures mean that the explanation is over and the choice is open again.
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Touchable("Intro").size() == 4; }, 30));
        // The explanations are numbered three above their pictures: option01 has intro04 and
        // option03 has intro06. Before them come intro02, the question, and intro03, the answer to
        // the right picture.
        EXPECT_EQ(CountHeard(pupil.Heard(), fmt::format("activity00/intro{:02}", number + 3)), 1);
        EXPECT_EQ(option->localPosition, place);
        EXPECT_EQ(option->localScale, scale);
        EXPECT_EQ(pupil.State(), WAIT_FOR_USER);
    }
    pupil.Tap(pupil.At("QuibButton"));
    pupil.Wait(3);
    // Once in the opening and once more for the paw.
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity00/intro02"), 2);

    pupil.Tap(WithSprite(pupil, "option00"));
    ASSERT_TRUE(
        pupil.WaitUntil([&] { return pupil.At("Quimbor/Body")->Get<Sprite>()->Name() == "libro_pomaire"; }, 15));
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME; }, 30));
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity00/intro03"), 1);
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity00/introfinal"), 1);
    EXPECT_EQ(pupil.Instruction(), "Escucha el texto informativo y avanza.");
}

// Eight pictures of the village, each with three word labels to drag onto its frame.
class WordLabelsTest : public GameTest {
protected:
    static Ref<W06R01A01> Activity(const Pupil& pupil) { return pupil.Activity<W06R01A01>(); }
    // Labels count from 1 in the scene and from 0 in the tests, so k = 0 is Label1.
    static Ref<Node> Label(const Pupil& pupil, int k) { return pupil.At("Drags/Label" + std::to_string(k + 1)); }
    // The label that names the picture, or else the first that does not.
    static Ref<Node> ALabel(const Pupil& pupil, bool right) {
        // The table gives the number of the right option, and ShownOptions tells which option lies
        // on which label after the shuffle. If the labels show 10, 11 and 12 and the answer is 11,
        // asking for the right one gives the second label and asking for a wrong one gives the
        // first.
        const RPW06R01A01 table;
        const int answer = table.correctIndexes.at(Activity(pupil)->CurrentQuiz());
        for (int k = 0; k < 3; ++k) {
            if ((Activity(pupil)->ShownOptions().at(k) == answer) == right) return Label(pupil, k);
        }
        return nullptr;
    }
    static void DropOnFrame(Pupil& pupil, bool right) { pupil.Drag(ALabel(pupil, right), pupil.At("Frame")); }
    Pupil AtFirstQuiz() {
        Pupil pupil = Open("W06R01A01");
        AwaitOpenTurn(pupil);
        return pupil;
    }
};

TEST_F(WordLabelsTest, EveryQuizComesOnceAndOnlyTheArtisansKeepTheirOrderOnALargeMiddleLabel) {
    Pupil pupil = AtFirstQuiz();
    const RPW06R01A01 table;
    std::vector<int> played;
    // One round for each quiz, always answered correctly. The quiz is read after the turn has
    // opened, since the next one is not set before that.
    while (!pupil.Done()) {
        AwaitOpenTurn(pupil);
        const int quiz = Activity(pupil)->CurrentQuiz();
        played.push_back(quiz);
        // The picture in the frame carries the keyword of the option that is right for this quiz.
        EXPECT_EQ(pupil.At("Frame/Obj")->Get<Sprite>()->Name(), table.optionKeywords.at(table.correctIndexes.at(quiz)));
        for (int k = 0; k < 3; ++k) {
            // Only the middle label of the fixed quiz is large. Sprite and collider have to change
            // together, or the area that can be grabbed would not fit the picture.
            const bool large = quiz == RPW06R01A01::kFixedQuiz && k == 1;
            EXPECT_EQ(Label(pupil, k)->Get<Sprite>()->Name(), large ? "label2" : "label1") << quiz << " " << k;
            EXPECT_EQ(Label(pupil, k)->Get<BoxCollider>()->size->x, large ? 285 : 180);
            EXPECT_EQ(Label(pupil, k)->Child("Text")->Get<RichText>()->text,
                      table.optionWords.at(Activity(pupil)->ShownOptions().at(k)));
        }
        if (quiz == RPW06R01A01::kFixedQuiz) {
            EXPECT_EQ(Activity(pupil)->ShownOptions(), (std::array<int, 3>{10, 11, 12}));
        } else {
            // A shuffle that moves every word: none stays where the table put it.
            for (int k = 0; k < 3; ++k) EXPECT_NE(Activity(pupil)->ShownOptions()[k], table.optionIndexes[quiz][k]);
        }
        DropOnFrame(pupil, true);
        // Two waits in a row: first for the drop to take the state out of GAME, then for the next
        // turn or the end. With the second alone, the turn just answered would satisfy it at once.
        pupil.WaitUntil([&] { return pupil.State() != GAME || pupil.Done(); }, 5);
        pupil.WaitUntil([&] { return pupil.State() == GAME || pupil.Done(); }, 60);
    }
    std::vector<int> sorted = played;
    std::ranges::sort(sorted);
    // Sorting takes away the random order, so what remains shows that each of the eight quizzes
    // came exactly once. At two points each they give 16.
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Activity(pupil)->ScoreEncapsulation(), 16);
}

TEST_F(WordLabelsTest, AQuizEarnsTwoAtOnceOneAfterAMissAndNoneWhenItIsSolved) {
    for (int misses = 0; misses <= 2; ++misses) {
        SCOPED_TRACE(misses);
        Restart();
        Pupil pupil = AtFirstQuiz();
        const int quiz = Activity(pupil)->CurrentQuiz();
        // Taken before the misses, so that it can be compared with the highlight after the quiz
        // has been solved for the child.
        const Ref<Node> right = ALabel(pupil, true);
        const Ref<Node> highlight = pupil.At("Highlight");
        for (int miss = 0; miss < misses; ++miss) {
            DropOnFrame(pupil, false);
            pupil.Wait(0.2);
            EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_bad"), miss + 1);
            // Only the first miss gives the turn back. After the second the activity solves the
            // quiz itself, so no open turn may be awaited.
            if (miss + 1 < 2) AwaitOpenTurn(pupil, 0.5);
        }
        if (misses == 2) {
            // The right label blinks where it rests, and is read.
            bool blinked = false;
            // The highlight is visible only now and then, so it is sampled every tenth of a second
            // for up to three seconds until it is seen exactly on the right label.
            for (int step = 0; step < 30 && !blinked; ++step) {
                pupil.Wait(0.1);
                blinked = highlight->Get<Sprite>()->visible && Vec2(highlight->Position()) == Vec2(right->Position());
            }
            EXPECT_TRUE(blinked);
            EXPECT_EQ(CountHeard(pupil.Heard(), "quib_try_again"), 1);
        } else {
            DropOnFrame(pupil, true);
        }
        ASSERT_TRUE(pupil.WaitUntil([&] { return Activity(pupil)->CurrentQuiz() != quiz || pupil.Done(); }, 30));
        // No miss gives 2, one gives 1 and two give 0.
        EXPECT_EQ(Activity(pupil)->ScoreEncapsulation(), 2 - misses);
        const RPW06R01A01 table;
        // Quiz clips count from 1, so quiz 0 is read by quiz1. Two readings are expected however
        // many misses there were.
        EXPECT_EQ(CountHeard(pupil.Heard(), fmt::format("activity01/quiz{}", quiz + 1)), 2);
        EXPECT_GE(CountHeard(pupil.Heard(), "activity01/" + table.optionKeywords.at(table.correctIndexes.at(quiz))), 1);
    }
}

// A label let go where it lay is read with its letters lighting up; one let go away from the frame flies home. Neither
// costs anything.
TEST_F(WordLabelsTest, ATapReadsALabelAndAMissedDropCostsNothing) {
    Pupil pupil = AtFirstQuiz();
    const RPW06R01A01 table;
    const Ref<Node> wrong = ALabel(pupil, false);
    const Vec3 home = wrong->Position();
    // The label's place among its siblings is used as its index in ShownOptions, so the scene must
    // keep the labels in that order.
    const std::string word = table.optionKeywords.at(Activity(pupil)->ShownOptions().at(wrong->SiblingIndex()));
    pupil.Tap(wrong);
    pupil.Wait(0.3);
    EXPECT_EQ(pupil.Heard().back().key, "sounds/world06/road01/activity01/" + word);
    // While the word is read its text carries markup for the lit letters, which begins with "<".
    EXPECT_THAT(wrong->Child("Text")->Get<RichText>()->text, testing::HasSubstr("<"));

    AwaitOpenTurn(pupil, 1.5);
    pupil.Drag(wrong, Vec2(-450, 100));
    pupil.Wait(1.5);
    EXPECT_EQ(wrong->Position(), home);
    // A drop beside the frame is not a miss: no bad sound is heard, and the right label afterwards
    // still earns the full 2.
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_bad"), 0);
    AwaitOpenTurn(pupil);
    DropOnFrame(pupil, true);
    pupil.Wait(0.3);
    EXPECT_EQ(Activity(pupil)->ScoreEncapsulation(), 2);
}

TEST_F(WordLabelsTest, PressingTheFrameCutsAReadingShortAndAsksAgain) {
    Pupil pupil = AtFirstQuiz();
    const int quiz = Activity(pupil)->CurrentQuiz();
    const Ref<Node> label = Label(pupil, 2);
    pupil.Tap(label);
    // The reading has to be under way before the frame is pressed, or there would be nothing to
    // cut short.
    pupil.Wait(0.3);
    pupil.Tap(pupil.At("Frame"));
    pupil.Wait(0.1);
    EXPECT_EQ(pupil.Heard().back().key, fmt::format("sounds/world06/road01/activity01/quiz{}", quiz + 1));
    const Ref<Node> text = label->Child("Text");
    // The label must be back to its plain word, with no markup left over from the reading that was
    // broken off.
    EXPECT_EQ(text->Get<RichText>()->text, text->Get<ISimpleKaraokeTMP>()->Text());
    // While the question is read again the state is HINT, so the test waits for an open turn
    // before it drops the label.
    EXPECT_EQ(pupil.State(), HINT);
    AwaitOpenTurn(pupil);
    DropOnFrame(pupil, true);
    pupil.Wait(0.3);
    EXPECT_EQ(Activity(pupil)->ScoreEncapsulation(), 2);
}

// Dragging is live while a quiz waits; behind the exit dialog no drop reaches the activity, and cancelling it leaves
// the quiz as it was.
TEST_F(WordLabelsTest, TheExitDialogHoldsTheLabelsStill) {
    Pupil pupil = AtFirstQuiz();
    const int quiz = Activity(pupil)->CurrentQuiz();
    const Ref<Node> right = ALabel(pupil, true);
    const Vec3 home = right->Position();
    pupil.Tap(pupil.At("MapButton"));
    EXPECT_EQ(pupil.State(), PAUSE);
    // Tries a right answer while the dialog is open. If it got through, the label would not be
    // home a second later and the score would not be 0 after the dialog is cancelled.
    pupil.Drag(right, pupil.At("Frame"));
    pupil.Wait(1);
    EXPECT_EQ(right->Position(), home);
    pupil.Tap(pupil.At("CancelBttn"));
    pupil.Wait(1);
    EXPECT_EQ(pupil.State(), GAME);
    EXPECT_EQ(Activity(pupil)->ScoreEncapsulation(), 0);
    EXPECT_EQ(Activity(pupil)->CurrentQuiz(), quiz);
    // The same label must count now, with the full 2 points, so the attempt behind the dialog was
    // not taken as a miss either.
    DropOnFrame(pupil, true);
    pupil.Wait(0.3);
    EXPECT_EQ(Activity(pupil)->ScoreEncapsulation(), 2);
}

}  // namespace
}  // namespace quimbor
