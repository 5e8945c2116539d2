/*
 * Plays the riddle activity W07R02A03 with a simulated pupil and checks the draw of riddles, the
 * scoring of presses, what is said and what is shown. The tables at the top hold the expected
 * texts; the fixture matches the text on screen against them to learn which riddle is up and which
 * option answers it. SetUp leaves the game in the reading of the first riddle, so a test can press
 * during the reading or wait for it to end. A round runs through AwaitAnswer, Answer and
 * AwaitNextRiddle, which needs the index of the riddle just answered to notice that the game has
 * moved on.
 */
#include <algorithm>
#include <ranges>

#include "drive/scene_report.h"
#include "engine/collision/collider.h"
#include "engine/render/sprite.h"
#include "game/game_fixture.h"
#include "karaoke/simple_karaoke.h"

namespace quimbor {
namespace {

// By riddle: how it begins, and its options in the table's order, the answer first.
struct RiddleRow {
    // Riddle() compares just this beginning, so no start may be a prefix of another. The three
    // that open with "Soy" need their second word to be told apart.
    std::string start;
    Strings options;
};
// The row order carries meaning: row r goes with the clip "riddle" + (r + 1) and with child r of
// "Solutions", and the constants below are row numbers too. A row put in the middle would shift
// all of these.
const std::vector<RiddleRow> kRiddles{
    {"Soy como", {"La nube", "Las estrellas", "Las hojas"}},
    {"Después", {"El arco iris", "La nube", "El sol"}},
    {"En el árbol", {"Las hojas", "El tiempo", "La nube"}},
    {"Caigo", {"La lluvia", "Las hojas", "El viento"}},
    {"Gotitas", {"El rocío", "El sol", "La lluvia"}},
    {"Soy redondo", {"El sol", "La nube", "El arco iris"}},
    {"Nadie", {"El viento", "La nube", "El rocío"}},
    {"Cuando llega", {"Las estrellas", "La nube", "La lluvia"}},
    {"Soy agua", {"El hielo", "Las estrellas", "El rocío"}},
    {"Con nieve", {"El muñeco de nieve", "La lluvia", "La nube"}},
};
// Rows of kRiddles counted from 0: row 6 begins with "Nadie" and is answered by the wind, row 7
// begins with "Cuando llega" and is answered by the stars.
constexpr int kWind = 6, kStars = 7;
// The one riddle that offers "El tiempo".
constexpr int kTimeOffered = 2;
// The clip of each answer.
const std::map<std::string, std::string> kKeywords{{"El arco iris", "arcoiris"},
                                                   {"Las estrellas", "estrellas"},
                                                   {"El hielo", "hielo"},
                                                   {"Las hojas", "hojas"},
                                                   {"La lluvia", "lluvia"},
                                                   {"La nube", "nube"},
                                                   {"El rocío", "rocio"},
                                                   {"El muñeco de nieve", "snowman"},
                                                   {"El sol", "sol"},
                                                   {"El tiempo", "tiempo"},
                                                   {"El viento", "viento"}};

class WeatherRiddlesTest : public GameTest {
protected:
    // Until the first riddle is being read.
    void SetUp() override {
        // A fatal failure here makes googletest skip the test body, so no test runs on a game that
        // never began to read.
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::AUDIO_VO; }, 60));
    }

    Ref<Node> RiddleText() const { return pupil.At("TextFrame/Riddle"); }
    std::vector<Ref<Node>> Options() const { return pupil.At("OptionFrame")->Children(); }
    // The visible text doubles as the key into kKeywords, so both must be spelled alike, articles
    // and accents included.
    static std::string WordOf(Ref<Node> option) { return option->Child("Text")->Get<RichText>()->text; }
    int Score() const { return pupil.Activity()->ScoreEncapsulation(); }
    bool Reading() const { return pupil.State() == IBaseGameLogic::AUDIO_VO; }

    int Riddle() const {
        const std::string text = RiddleText()->Get<RichText>()->text;
        for (size_t r = 0; r < kRiddles.size(); ++r) {
            if (text.starts_with(kRiddles[r].start)) return static_cast<int>(r);
        }
        // No row fits. The callers that go on to kRiddles.at() then get an exception, because -1
        // turns into a huge index.
        return -1;
    }
    // With right false this gives the first wrong option in screen order. If the buttons read "Las
    // estrellas", "Las hojas", "La nube" for row 0, true finds "La nube" and false finds "Las
    // estrellas".
    Ref<Node> Option(bool right) const {
        const std::string& answer = kRiddles.at(Riddle()).options.front();
        for (const Ref<Node>& option : Options()) {
            if ((WordOf(option) == answer) == right) return option;
        }
        return nullptr;
    }
    // Presses the paw and not the option itself, which would just say its word. It does not wait,
    // so a test decides whether the press falls into the reading or after it.
    void Answer(bool right) { pupil.Tap(Option(right)->Child("PawButton")); }
    void AwaitAnswer() { AwaitOpenTurn(pupil, 0.3); }
    // Until the next riddle is being read, or the game has ended.
    void AwaitNextRiddle(int riddle) {
        // Reading alone is not enough, since the same riddle can be read again; the index must
        // change as well. Done() is asked first, so a finished game is not searched for a riddle.
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done() || (Reading() && Riddle() != riddle); }, 40));
    }
    // How many times the activity's own clip of that name was heard.
    long Heard(const std::string& clip) const {
        // The folder is part of the match, so a clip of the same name from another activity, such
        // as "activity02/lluvia", is not counted.
        return std::ranges::count_if(pupil.Heard(),
                                     [&](const HeardClip& heard) { return heard.key.ends_with("activity03/" + clip); });
    }
    // Clips count from 1 and rows from 0: row 0 is "riddle1" and row 9 is "riddle10". Since the
    // end of the key is compared, "riddle1" does not also count "riddle10".
    long HeardRiddle(int riddle) const { return Heard("riddle" + std::to_string(riddle + 1)); }

    Pupil pupil = Open("W07R02A03");
};

struct RunCase {
    std::string name;
    // How the first riddle is answered, R right and W wrong; every other is right at once.
    std::string first;
    // Eight riddles at two points make 16. A miss on the first leaves 1 + 7 * 2 = 15, and two
    // misses leave 0 + 14.
    int score;
};

class RunScoreTest : public WeatherRiddlesTest, public testing::WithParamInterface<RunCase> {};

TEST_P(RunScoreTest, EachRiddleGivesWhatIsLeftOfItsTwoPoints) {
    for (const char press : GetParam().first) {
        AwaitAnswer();
        Answer(press == 'R');
    }
    while (!pupil.Done()) {
        // On the first pass this waits out the riddle answered by the loop above; later it waits
        // out the one answered at the end of the previous pass.
        AwaitNextRiddle(Riddle());
        // The wait also ends with the game, and then there is no turn left to answer.
        if (pupil.Done()) break;
        AwaitAnswer();
        Answer(true);
    }
    EXPECT_EQ(Score(), GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunScoreTest,
                         testing::Values(RunCase{"AllAtOnce", "R", 16}, RunCase{"OneAtTheSecondPress", "WR", 15},
                                         RunCase{"OneSolvedForHer", "WW", 14}),
                         [](const auto& info) { return info.param.name; });

// Eight of the ten, none twice; the answer is never first and the options keep their turn.
TEST_F(WeatherRiddlesTest, EightRiddlesWithTheAnswerNeverOnTheFirstButton) {
    std::vector<int> riddles;
    std::map<int, int> answerPlaces;
    while (!pupil.Done()) {
        const int riddle = Riddle();
        // Stops here on an unknown text, before the index is used to look up the table.
        ASSERT_GE(riddle, 0);
        riddles.push_back(riddle);
        Strings shown;
        for (const Ref<Node>& option : Options()) shown.push_back(WordOf(option));
        const Strings& table = kRiddles.at(riddle).options;
        // The options are turned round, not shuffled. A table row A, B, C with the answer A may
        // show as B, C, A or as C, A, B, which puts the answer in place 2 or 1 but never in place
        // 0.
        const Strings turned1{table[1], table[2], table[0]}, turned2{table[2], table[0], table[1]};
        EXPECT_TRUE(shown == turned1 || shown == turned2) << kRiddles.at(riddle).start;
        ++answerPlaces[static_cast<int>(std::ranges::find(shown, table[0]) - shown.begin())];
        AwaitAnswer();
        Answer(true);
        AwaitNextRiddle(riddle);
    }
    EXPECT_EQ(riddles.size(), 8u);
    // Sorting brings equal rows together, so adjacent_find is enough to find a repeat.
    std::ranges::sort(riddles);
    EXPECT_EQ(std::ranges::adjacent_find(riddles), riddles.end());
    // If place 0 was never counted, the index operator adds it with 0, which is the value wanted
    // here.
    EXPECT_EQ(answerPlaces[0], 0);
    EXPECT_EQ(answerPlaces[1] + answerPlaces[2], 8);
    // "El tiempo" is only ever offered: it is said when shown, never as an answer.
    EXPECT_EQ(Heard("tiempo"), std::ranges::count(riddles, kTimeOffered));
}

TEST_F(WeatherRiddlesTest, APawStopsTheReadingAndIsJudgedAtOnce) {
    pupil.Wait(1);
    // Makes sure that the reading is longer than the second just waited; otherwise the press below
    // would be an ordinary one after the reading.
    ASSERT_TRUE(Reading());
    // While it is read only the paws answer.
    for (const Ref<Node>& option : Options()) {
        EXPECT_FALSE(IsTouchable(*option));
        EXPECT_TRUE(IsTouchable(*option->Child("PawButton")));
    }
    EXPECT_FALSE(IsTouchable(*RiddleText()));
    Answer(true);
    pupil.Wait(0.2);
    EXPECT_EQ(pupil.State(), IBaseGameLogic::CORRECT);
    EXPECT_EQ(Score(), 2);
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_good"), 1);
}

// A child who cannot read yet hears the three answers too, in their order on screen, after the riddle; a paw cuts
// them short.
TEST_F(WeatherRiddlesTest, AfterTheRiddleEachAnswerIsSaidInTurn) {
    // Keeps the names of the riddle's clip and of the answer words in the order heard, and drops
    // effects and other speech. The name is what follows the last slash; a key without one is kept
    // whole, because npos + 1 is 0.
    const auto said = [&](int riddle) {
        Strings keys;
        for (const HeardClip& heard : pupil.Heard()) {
            const std::string key = heard.key.substr(heard.key.rfind('/') + 1);
            if (key == "riddle" + std::to_string(riddle + 1) || std::ranges::count(std::views::values(kKeywords), key))
                keys.push_back(key);
        }
        return keys;
    };
    const int riddle = Riddle();
    Strings expected{"riddle" + std::to_string(riddle + 1)};
    for (const Ref<Node>& option : Options()) expected.push_back(kKeywords.at(WordOf(option)));
    AwaitAnswer();
    // Comparing whole lists checks the order and also that nothing was said twice.
    EXPECT_EQ(said(riddle), expected);

    Answer(true);
    AwaitNextRiddle(riddle);
    Strings keys;
    // Counts from before the second reading. The same word may already have been said for the
    // first riddle, so only the increase tells anything.
    std::vector<long> before;
    for (const Ref<Node>& option : Options()) {
        keys.push_back(kKeywords.at(WordOf(option)));
        before.push_back(Heard(keys.back()));
    }
    // Waits for the first option's word, so that the paw comes with the other two still to be
    // said.
    ASSERT_TRUE(pupil.WaitUntil([&] { return Heard(keys[0]) > before[0]; }, 30));
    pupil.Wait(0.2);
    // Looked up before the press, because the options on screen change once the game goes on.
    const std::string answer = kKeywords.at(WordOf(Option(true)));
    Answer(true);
    pupil.Wait(6);
    // The answer, never first, is named once it is judged; the other is not said.
    for (size_t k = 1; k < keys.size(); ++k) EXPECT_EQ(Heard(keys[k]), before[k] + (keys[k] == answer)) << keys[k];
}

TEST_F(WeatherRiddlesTest, AfterTheReadingAWordAndTheRiddleCanBeHeardAgain) {
    const int riddle = Riddle();
    AwaitAnswer();
    EXPECT_EQ(HeardRiddle(riddle), 1);

    // A wrong option is enough here: tapping its word must not be judged, which the score of 0 at
    // the end confirms.
    const Ref<Node> word = Option(false);
    pupil.Tap(word);
    pupil.Wait(0.3);
    // Once after the riddle, and now again.
    EXPECT_EQ(Heard(kKeywords.at(WordOf(word))), 2);
    EXPECT_TRUE(word->Child("Text")->Get<ISimpleKaraokeTMP>()->reset);
    AwaitAnswer();

    pupil.Tap(RiddleText());
    pupil.Wait(0.5);
    // Hearing the riddle again puts the game back into the reading state, with the same rule as
    // the first time: words are off and paws stay on.
    EXPECT_TRUE(Reading());
    EXPECT_EQ(HeardRiddle(riddle), 2);
    EXPECT_FALSE(IsTouchable(*word));
    EXPECT_TRUE(IsTouchable(*word->Child("PawButton")));
    AwaitAnswer();
    EXPECT_EQ(Score(), 0);
}

// After a miss during the reading the riddle's text is live again with the buttons, so she can hear it once more.
TEST_F(WeatherRiddlesTest, AMissDuringTheReadingLeavesTheRiddleToBeHeardAgain) {
    const int riddle = Riddle();
    pupil.Wait(1);
    Answer(false);
    AwaitAnswer();
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_bad"), 1);
    EXPECT_EQ(Heard("hint"), 1);
    // It is not read again by itself.
    EXPECT_EQ(HeardRiddle(riddle), 1);
    ASSERT_TRUE(IsTouchable(*RiddleText()));
    pupil.Tap(RiddleText());
    pupil.Wait(0.5);
    EXPECT_EQ(HeardRiddle(riddle), 2);
    AwaitAnswer();
    Answer(true);
    AwaitNextRiddle(riddle);
    // The miss cost one of the two points, although it came during the reading.
    EXPECT_EQ(Score(), 1);
}

TEST_F(WeatherRiddlesTest, ASecondMissBlinksTheAnswerAndSaysIt) {
    const int riddle = Riddle();
    const Ref<Node> right = Option(true);
    const std::string answer = WordOf(right);
    AwaitAnswer();
    // The reading has already said the answer once, so this count is the base for the one extra
    // time expected below.
    const long said = Heard(kKeywords.at(answer));
    Answer(false);
    AwaitAnswer();
    Answer(false);
    const Ref<Node> highlight = pupil.At("Highlight");
    ASSERT_TRUE(pupil.WaitUntil([&] { return highlight->Get<Renderer>()->visible; }, 5));
    EXPECT_LT(glm::distance(Vec2(highlight->Position()), Vec2(right->Position())), 1);
    int blinks = 0;
    // Each pass waits for the highlight to change and notes the new state; the loop ends when
    // nothing changes for a second. Only changes to visible add to blinks. The first showing came
    // before the loop, hence the + 1 below: nine counted and one already seen make ten.
    for (bool was = true; pupil.WaitUntil([&] { return highlight->Get<Renderer>()->visible != was; }, 1);) {
        was = !was;
        blinks += was;
    }
    EXPECT_EQ(blinks + 1, 10);
    EXPECT_EQ(Heard(kKeywords.at(answer)), said + 1);
    AwaitNextRiddle(riddle);
    EXPECT_EQ(Score(), 0);
}

// The stars come out with the night sky, the wind carries its kite away and back, and any other element pulses.
TEST_F(WeatherRiddlesTest, EachAnswerHasItsOwnClue) {
    // Eight of ten riddles are drawn, so the final check needs a draw that holds both the wind and
    // the stars. A change to the order of drawing can upset it.
    std::set<std::string> seen;
    while (!pupil.Done()) {
        const int riddle = Riddle();
        const Ref<Node> element = pupil.At("Solutions")->Child(riddle);
        AwaitAnswer();
        // The clue follows a miss, so each riddle is first answered wrong and then, at the end of
        // the pass, right.
        Answer(false);
        float most = 0;
        // Samples a value every 0.05 s and keeps the peak in most. It runs the full 9 s even after
        // the peak, so that the checks that follow it see the element at rest again. The measure
        // must return a float, as std::max needs both arguments of one type.
        const auto watch = [&](auto measure) {
            for (double t = 0; t < 9; t += 0.05) {
                most = std::max(most, measure());
                pupil.Wait(0.05);
            }
        };
        if (riddle == kStars) {
            const Ref<Sprite> sky = pupil.At("Backgrounds/SkyFG")->Get<Sprite>();
            // The smaller of the two alphas passes 0.9 only when sky and stars are visible
            // together; a full sky with no stars would give 0.
            watch([&] { return std::min(sky->color.a, element->Get<Sprite>()->color.a); });
            EXPECT_GT(most, 0.9f);
            EXPECT_LT(sky->color.a, 0.05f);
            EXPECT_LT(element->Get<Sprite>()->color.a, 0.05f);
            seen.insert("stars");
        } else if (riddle == kWind) {
            const Ref<Node> kite = element->Child(0);
            watch([&] { return kite->Position().x; });
            EXPECT_GT(most, 640);
            EXPECT_EQ(kite->localPosition, Vec3(0));
            seen.insert("wind");
        } else {
            watch([&] { return element->localScale.x; });
            EXPECT_GT(most, 1.3f);
            EXPECT_NEAR(element->localScale.x, 1, 0.01);
            seen.insert("pulse");
        }
        AwaitAnswer();
        Answer(true);
        AwaitNextRiddle(riddle);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"pulse", "stars", "wind"}));
}

TEST_F(WeatherRiddlesTest, APawUnderTheExitDialogIsNotJudged) {
    pupil.Wait(1);
    ASSERT_TRUE(Reading());
    // The place is noted while the paw is in view, and the press later goes to that point whatever
    // covers it.
    const Vec2 paw(Option(true)->Child("PawButton")->Position());
    pupil.Tap(pupil.At("MapButton"));
    ASSERT_EQ(pupil.State(), IBaseGameLogic::PAUSE);
    pupil.TapAt(paw);
    pupil.Wait(2);
    EXPECT_EQ(pupil.State(), IBaseGameLogic::PAUSE);
    EXPECT_EQ(Score(), 0);
    pupil.Tap(pupil.At("CancelBttn"));
    pupil.Wait(0.3);
    // Cancelling goes back into the reading that the dialog interrupted, not to an open turn.
    EXPECT_TRUE(Reading());
    AwaitAnswer();
    Answer(true);
    pupil.Wait(0.5);
    EXPECT_EQ(Score(), 2);
}

}  // namespace
}  // namespace quimbor
