/*
 * Tests three activities of one road with a simulated pupil: the opening of a poem, sentences to
 * be judged true or false, and a machine of opposites. Their fixtures share no state. The last two
 * keep the expected answers here and choose what to press from the text on screen, so they do not
 * depend on the order in which the game asks. Nearly every step first waits for a game state,
 * because the reading and the answers take time.
 */
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "karaoke/simple_karaoke.h"
#include "widgets/scroll_list.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;

// The poem of the autumn wind opens with three pictures of what the wind might carry away; any of them is right.
class WindPoemTest : public GameTest {};

TEST_F(WindPoemTest, EachPictureAppearsWithItsClipAndAnyOfThemOpensThePoem) {
    for (int chosen = 0; chosen < 3; ++chosen) {
        SCOPED_TRACE(chosen);
        // The opening takes a single choice, so each picture needs a fresh run; the seeds are 1, 2
        // and 3.
        Restart(chosen + 1);
        Pupil pupil = Open("W07R01A00");
        const auto shown = [&](int i) { return pupil.At("Intro/Option0" + std::to_string(i))->localScale.x > 0.5f; };
        // Each grows only once its own clip has begun.
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(pupil.WaitUntil([&] { return shown(i); }, 60));
            // Picture 0 goes with "intro02", picture 1 with "intro03" and picture 2 with
            // "intro04".
            EXPECT_EQ(CountHeard(pupil.Heard(), fmt::format("activity00/intro0{}", i + 2)), 1);
            if (i < 2) EXPECT_FALSE(shown(i + 1));
        }
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == WAIT_FOR_USER; }, 30));
        EXPECT_EQ(pupil.Instruction(), "Presiona lo que te imaginas.");
        if (chosen == 0) {
            // A press on the mascot closes the bubble that is open, and the next opens it to ask again.
            if (pupil.Activity()->MenuBarGetter()->InstructionVisible()) {
                pupil.Tap(pupil.At("QuibButton"));
                pupil.Wait(1);
            }
            pupil.Tap(pupil.At("QuibButton"));
            pupil.Wait(3);
            // Heard once when the game asked by itself and once more through the mascot.
            EXPECT_EQ(CountHeard(pupil.Heard(), "activity00/intro05"), 2);
        }

        const Ref<Node> picture = pupil.At("Intro/Option0" + std::to_string(chosen));
        pupil.Tap(picture);
        ASSERT_TRUE(
            pupil.WaitUntil([&] { return pupil.At("Quimbor/Body")->Get<Sprite>()->Name() == "libro_otono"; }, 15));
        // The chosen picture ends up half as large again and in the middle of its parent, where
        // the local position is 0.
        EXPECT_NEAR(picture->localScale.x, 1.5f, 0.02f);
        EXPECT_NEAR(glm::length(Vec2(picture->localPosition)), 0, 0.2f);
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME; }, 40));
        EXPECT_EQ(CountHeard(pupil.Heard(), "activity00/intro06"), 1);
        EXPECT_EQ(pupil.Instruction(), "Escucha el poema y avanza.");
    }
}

// Eight of eleven sentences about the poem, each answered once with the tick or the cross.
class TrueOrFalseTest : public GameTest {
protected:
    // Any sentence not listed here counts as false, so a new true one must be added with exactly
    // the text that the screen shows.
    static inline const std::set<std::string> kTrue = {
        "El viento despeina el moño de doña Asunción.", "Canta al oído de un niño dormido.",
        "Desnuda al castaño, una vez al año.",          "Don Barrendero barre con esmero.",
        "El viento canta canciones de cuna.",           "El viento se mete por cualquier rendija.",
    };
    static std::string Sentence(const Pupil& pupil) { return pupil.At("TextFrame/Sentence")->Get<RichText>()->text; }
    static void Answer(Pupil& pupil, bool right) {
        const bool isTrue = kTrue.contains(Sentence(pupil));
        // The tick is pressed when both flags agree. A false sentence answered rightly gives false
        // == true, hence the cross; answered wrongly it gives false == false, hence the tick.
        pupil.Tap(pupil.At(isTrue == right ? "OptionFrame/True" : "OptionFrame/False"));
    }
    // Gives false as soon as either button is off.
    static bool ButtonsOn(const Pupil& pupil) {
        return pupil.At("OptionFrame/True")->Get<Button>()->Enabled() &&
               pupil.At("OptionFrame/False")->Get<Button>()->Enabled();
    }
};

TEST_F(TrueOrFalseTest, TheFirstSentenceOfThePoemIsNeverAskedFirst) {
    // Gathers the first sentence of six seeded runs. More than one distinct sentence shows that
    // the opening changes with the seed and is not merely some other fixed sentence.
    std::set<std::string> firsts;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        Restart(seed);
        Pupil pupil = Open("W07R01A01");
        AwaitOpenTurn(pupil);
        EXPECT_NE(Sentence(pupil), "El manzano se desviste después de la primavera.") << seed;
        firsts.insert(Sentence(pupil));
    }
    EXPECT_GT(firsts.size(), 1u);
}

// A wrong answer earns nothing, is explained, and moves on; a sentence takes one answer; five right make ten.
TEST_F(TrueOrFalseTest, EachSentenceTakesOneAnswerAndAWrongOneIsExplained) {
    Pupil pupil = Open("W07R01A01");
    std::set<std::string> asked;
    for (int turn = 0; turn < 8; ++turn) {
        SCOPED_TRACE(turn);
        AwaitOpenTurn(pupil);
        const std::string sentence = Sentence(pupil);
        EXPECT_TRUE(asked.insert(sentence).second);
        // Turns 0 to 4 are answered rightly and 5 to 7 wrongly.
        const bool right = turn < 5;
        // Taken before the answer, so that the check below sees just what this turn adds: one
        // explanation for a wrong answer, none for a right one.
        const long explanations = CountHeard(pupil.Heard(), "juegoerror");
        Answer(pupil, right);
        EXPECT_FALSE(ButtonsOn(pupil));
        // A second press is not heard.
        pupil.TapAt(pupil.At("OptionFrame/True")->Position());
        // Read straight after the two presses, so the points must come with the press and the
        // second press must add none. Turn 4 gives 2 * 5 = 10, and turns 5 to 7 stay at 10.
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2 * std::min(turn + 1, 5));
        // After the eighth sentence no other follows, so the end of the game is awaited below the
        // loop instead.
        if (turn < 7) {
            ASSERT_TRUE(pupil.WaitUntil([&] { return Sentence(pupil) != sentence; }, 30));
            EXPECT_EQ(CountHeard(pupil.Heard(), "juegoerror"), explanations + (right ? 0 : 1));
        }
    }
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 30));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 10);
}

// The exit dialog holds the reading still: cancelled, the buttons stay off until the sentence has been heard.
TEST_F(TrueOrFalseTest, TheButtonsWaitForTheReadingAfterTheExitDialog) {
    Pupil pupil = Open("W07R01A01");
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == AUDIO_VO; }, 60));
    // Lets the reading get under way, so that the dialog opens in the middle of it.
    pupil.Wait(0.6);
    pupil.Tap(pupil.At("MapButton"));
    pupil.Wait(1);
    EXPECT_EQ(pupil.State(), PAUSE);
    pupil.Tap(pupil.At("CancelBttn"));
    pupil.Wait(0.1);
    // Checked just after cancelling, when the sentence is not yet read to its end; closing the
    // dialog must not switch the buttons on.
    EXPECT_FALSE(ButtonsOn(pupil));
    AwaitOpenTurn(pupil);
    EXPECT_TRUE(ButtonsOn(pupil));
}

// The machine of opposites.
class AntonymMachineTest : public GameTest {
protected:
    Ref<IScrollList> Drum() const { return pupil.At("Machine/Window/Words")->Get<IScrollList>(); }
    std::string TextOf(const std::string& panel) const {
        return pupil.At(panel + "/Text")->Get<ISimpleKaraokeTMP>()->Text();
    }
    // The end of the game also ends the wait, so a loop can call this after the last word and then
    // ask Done().
    void AwaitTurn() {
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done() || pupil.State() == GAME; }, 60));
    }
    // Element 0 of the drum is the opposite and element 1 a decoy. The drum is set directly,
    // without a drag, and the paw then gives the answer.
    void Choose(int element) {
        Drum()->SnapToElement(element);
        pupil.Tap(pupil.At("PawButton"));
    }
    Ref<Node> Glow() const { return pupil.At("Bulb/Outline"); }

    Pupil pupil = Open("W07R01A02");
};

TEST_F(AntonymMachineTest, TheExampleComesFirstAndEachWordBringsItsOwnOppositeAndDecoys) {
    // For each word the opposite comes first, then its two decoys.
    const std::map<std::string, Strings> rows = {
        {"despeinada", {"peinada", "aseada", "sentada"}},  {"desvestir", {"vestir", "disfrazar", "maquillar"}},
        {"dormido", {"despierto", "cansado", "asustado"}}, {"esmero", {"descuido", "amable", "atento"}},
        {"esparcir", {"juntar", "asistir", "partir"}},     {"niño", {"viejo", "joven", "guagua"}},
        {"robar", {"devolver", "quitar", "sacar"}},        {"verano", {"invierno", "playa", "campo"}}};
    pupil.WaitUntil([&] { return CountHeard(pupil.Heard(), "activity02/intro01") > 0; }, 30);
    // The example is checked as its clip begins, before the first real word takes its place. It
    // shows a pair without decoys.
    EXPECT_EQ(TextOf("Word"), "blanco");
    EXPECT_EQ(TextOf("CorrectWord"), "negro");
    EXPECT_EQ(TextOf("Decoy0"), "");

    std::set<std::string> asked, firstDecoys;
    for (AwaitTurn(); !pupil.Done(); AwaitTurn()) {
        const std::string word = TextOf("Word");
        ASSERT_TRUE(rows.contains(word)) << word;
        EXPECT_TRUE(asked.insert(word).second);
        const Strings& row = rows.at(word);
        EXPECT_EQ(TextOf("CorrectWord"), row[0]);
        // Compared as sets, since the two decoys may stand in either order.
        EXPECT_EQ((std::set<std::string>{TextOf("Decoy0"), TextOf("Decoy1")}), (std::set<std::string>{row[1], row[2]}));
        // Notes which decoy of the row came first. The check after the loop wants both orders
        // among the eight words, so a fixed order would fail.
        firstDecoys.insert(TextOf("Decoy0") == row[1] ? "first" : "second");
        pupil.Tap(pupil.At("Word"));
        // No wait lies between the tap and this check, so the word must be said at once and be the
        // latest clip.
        EXPECT_EQ(pupil.Heard().back().words, word);
        Choose(0);
        // The answer reads the opposite and then the word, each lit as it is said.
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Heard().back().key.ends_with("ans"); }, 10));
        EXPECT_EQ(pupil.Heard().back().words, row[0] + " es lo contrario de " + word);
        bool oppositeLit = false, wordLit = false;
        // The two words are lit at different moments, so each flag stays set once its word has
        // been seen lit. The loop looks every 0.1 s for up to 4 s and stops early when both have
        // been.
        for (int step = 0; step < 40 && !(oppositeLit && wordLit); ++step) {
            pupil.Wait(0.1);
            oppositeLit |= pupil.At("CorrectWord/Text")->Get<ISimpleKaraokeTMP>()->reset;
            wordLit |= pupil.At("Word/Text")->Get<ISimpleKaraokeTMP>()->reset;
        }
        EXPECT_TRUE(oppositeLit && wordLit);
    }
    EXPECT_EQ(asked.size(), 8u);
    EXPECT_EQ(firstDecoys.size(), 2u);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
}

// One miss costs a point and reads the three offers; two show the answer and earn nothing.
TEST_F(AntonymMachineTest, OneMissHalvesAWordAndTwoLoseIt) {
    for (const int misses : {1, 2}) {
        SCOPED_TRACE(misses);
        // Both passes play in the same game, so the score is compared with its value before the
        // word. The first pass goes from 0 to 1, and the second starts at 1 and must stay there.
        const int before = pupil.Activity()->ScoreEncapsulation();
        AwaitTurn();
        const std::string word = TextOf("Word");
        for (int miss = 0; miss < misses; ++miss) {
            Choose(1);
            AwaitTurn();
        }
        if (misses == 1) {
            EXPECT_EQ(CountHeard(pupil.Heard(), "activity02/hint"), 1);
            Choose(0);
            // The second pass needs a new word, since this one is already answered.
            ASSERT_TRUE(pupil.WaitUntil([&] { return TextOf("Word") != word; }, 30));
        }
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), before + (misses == 1 ? 1 : 0));
    }
}

// The bulb glows from the first word until it is pressed; then it says what opposites are, and glows no more.
TEST_F(AntonymMachineTest, TheBulbGlowsUntilPressedAndThenTellsWhatOppositesAre) {
    // During the example the bulb is not there yet; it comes with the first word.
    EXPECT_FALSE(pupil.At("Bulb")->Get<Sprite>()->visible);
    AwaitTurn();
    ASSERT_TRUE(pupil.At("Bulb")->Get<Sprite>()->visible);
    // The start values are the opposite ends of the range, so the first sample replaces them. Over
    // 25 samples, or 2.5 s, the alpha must go both below 0.3 and above 0.7, which a steady glow
    // could not do.
    float least = 1, most = 0;
    for (int step = 0; step < 25; ++step) {
        pupil.Wait(0.1);
        least = std::min(least, Glow()->Get<Sprite>()->color.a);
        most = std::max(most, Glow()->Get<Sprite>()->color.a);
    }
    EXPECT_LT(least, 0.3f);
    EXPECT_GT(most, 0.7f);

    // The word is set speaking first, so the bulb is pressed over a clip that has just begun, and
    // its own text must still become the latest one heard.
    pupil.Tap(pupil.At("Word"));
    pupil.Wait(0.1);
    pupil.Tap(pupil.At("Bulb"));
    pupil.Wait(0.1);
    // Sixteen characters are enough to know the explanation, and they stop before the rest of its
    // wording matters.
    EXPECT_EQ(pupil.Heard().back().words.substr(0, 16), "Una palabra cont");
    EXPECT_FALSE(Glow()->Get<Sprite>()->visible);
}

}  // namespace
}  // namespace quimbor
