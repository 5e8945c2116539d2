#include <algorithm>
#include <array>
#include <ranges>

#include "drive/scene_report.h"
#include "engine/collision/collider.h"
#include "engine/render/sprite.h"
#include "game/game_fixture.h"
#include "players/world08/eco_quiz_answers.h"

namespace quimbor {
namespace {

class EcoQuizTest : public GameTest {
protected:
    // Until the first question is shown and being read.
    void SetUp() override {
        ASSERT_TRUE(pupil.WaitUntil([&] { return Question() >= 0 && Reading(); }, 90));
    }

    Ref<Node> QuestionText() const { return pupil.At("TextFrame/Question"); }
    std::vector<Ref<Node>> Options() const { return pupil.At("OptionFrame")->Children(); }
    int Score() const { return pupil.Activity()->ScoreEncapsulation(); }
    bool Reading() const { return pupil.State() == IBaseGameLogic::AUDIO_VO; }

    // The question on screen, 0 to 7, or -1 while none is.
    int Question() const {
        if (!QuestionText()->Get<Renderer>()->visible) return -1;
        const std::string text = QuestionText()->Get<RichText>()->text;
        for (size_t q = 0; q < kEcoQuizQuestions.size(); ++q) {
            if (!text.empty() && text.starts_with(kEcoQuizQuestions[q].first)) return static_cast<int>(q);
        }
        return -1;
    }
    // The option worth that much in the question on screen.
    Ref<Node> Worth(int points) const {
        const std::array<int, 3>& worth = kEcoQuizQuestions.at(Question()).second;
        return Options().at(std::ranges::find(worth, points) - worth.begin());
    }
    void Answer(int points) { pupil.Tap(Worth(points)->Child("PawButton")); }
    // Until the next question is being read, or the game has ended.
    void AwaitNextQuestion(int question) {
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done() || (Reading() && Question() != question); }, 40));
    }
    long Heard(const std::string& clip) const {
        return std::ranges::count_if(pupil.Heard(),
                                     [&](const HeardClip& heard) { return heard.key.ends_with("activity03/" + clip); });
    }
    static Rect Area(Ref<Node> node) { return node->Get<BoxCollider>()->WorldBounds().Flat(); }
    static Rect TextRect(Ref<Node> text) {
        const Rect local = text->Get<RichText>()->LocalRect();
        const Vec2 at(text->Position());
        return {local.min + at, local.max + at};
    }

    Pupil pupil = Open("W08R02A03");
};

struct RunCase {
    std::string name;
    // The points of the option chosen in each turn.
    std::array<int, 8> chosen;
    int score;
    bool closing;
};

class EcoQuizRunTest : public EcoQuizTest, public testing::WithParamInterface<RunCase> {};

// Each answer gives its option's points, and from 10 on EcoQuib comes back to close the quiz.
TEST_P(EcoQuizRunTest, TheScoreIsThePointsOfTheChosenOptions) {
    for (const int points : GetParam().chosen) {
        AwaitOpenTurn(pupil);
        const int question = Question();
        Answer(points);
        AwaitNextQuestion(question);
    }
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 30));
    EXPECT_EQ(Score(), GetParam().score);
    for (const std::string outro : {"outro1", "outro2", "outro3"}) EXPECT_EQ(Heard(outro), GetParam().closing) << outro;
    const long perfect = std::ranges::count(GetParam().chosen, 2), good = std::ranges::count(GetParam().chosen, 1);
    EXPECT_EQ(Heard("2estrellas"), perfect);
    EXPECT_EQ(Heard("1estrella"), good);
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_good"), perfect + good);
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_bad"), 8 - perfect - good);
    if (!GetParam().closing) return;
    // After the closing the score screen goes straight on to what comes next.
    const std::string next = GetParam().score > 15 ? "quib_next_challenge" : "quibtonextgame";
    EXPECT_TRUE(pupil.WaitUntil([&] { return CountHeard(pupil.Heard(), next) > 0; }, 20)) << next;
    EXPECT_EQ(CountHeard(pupil.Heard(), "quibgreatwork") + CountHeard(pupil.Heard(), "quib_you_did_it"), 0);
}

INSTANTIATE_TEST_SUITE_P(EcoQuizRuns, EcoQuizRunTest,
                         testing::Values(RunCase{"AllBest", {2, 2, 2, 2, 2, 2, 2, 2}, 16, true},
                                         RunCase{"AllSecond", {1, 1, 1, 1, 1, 1, 1, 1}, 8, false},
                                         RunCase{"JustTen", {2, 2, 2, 2, 2, 0, 0, 0}, 10, true},
                                         RunCase{"JustNine", {2, 2, 2, 2, 1, 0, 0, 0}, 9, false},
                                         RunCase{"NoneRight", {0, 0, 0, 0, 0, 0, 0, 0}, 0, false}),
                         [](const auto& info) { return info.param.name; });

// All eight come once, each with its own picture, and every text fits its tap area with the tick's room at its end.
TEST_F(EcoQuizTest, EachQuestionOnceWithItsPictureAndTextsThatFitTheirAreas) {
    std::vector<int> asked;
    while (!pupil.Done()) {
        const int question = Question();
        ASSERT_GE(question, 0);
        asked.push_back(question);
        AwaitOpenTurn(pupil);
        EXPECT_EQ(pupil.At("SpriteFrame/Picture")->Get<Sprite>()->Name(), "question" + std::to_string(question + 1));

        const Rect questionArea = Area(QuestionText()), questionText = TextRect(QuestionText());
        const std::string& start = kEcoQuizQuestions[question].first;
        EXPECT_LE(questionArea.min.x, questionText.min.x + 1) << start;
        EXPECT_GE(questionArea.max.x, questionText.max.x - 1) << start;
        EXPECT_LE(questionArea.min.y, questionText.min.y + 6) << start;
        EXPECT_GE(questionArea.max.y, questionText.max.y - 6) << start;
        for (const Ref<Node>& option : Options()) {
            const Rect area = Area(option), text = TextRect(option->Child("Text"));
            const std::string what = kEcoQuizQuestions[question].first + " / " + option->name;
            EXPECT_FALSE(option->Child("Text")->Get<RichText>()->Overflows()) << what;
            EXPECT_GT(text.min.x, area.min.x) << what;
            // The tick, 70 across, sits on the area's end, just after the text.
            EXPECT_LE(text.max.x, area.max.x - 35) << what;
            EXPECT_GE(text.max.x, area.max.x - 140) << what;
        }
        Answer(2);
        AwaitNextQuestion(question);
    }
    std::ranges::sort(asked);
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// A wrong answer earns nothing, shows the tick at the end of the best option for a while, and the next question comes.
TEST_F(EcoQuizTest, AWrongAnswerShowsTheTickOnTheBestOptionAndMovesOn) {
    AwaitOpenTurn(pupil);
    const int question = Question();
    const Ref<Node> best = Worth(2);
    Answer(0);
    const Ref<Node> tick = pupil.At("Tick");
    ASSERT_TRUE(pupil.WaitUntil([&] { return tick->Get<Renderer>()->visible; }, 5));
    EXPECT_NEAR(tick->Position().y, best->Position().y, 0.5);
    EXPECT_NEAR(tick->Position().x, Area(best).max.x, 2);
    EXPECT_TRUE(IsVisible(*tick));
    pupil.Wait(1.5);
    EXPECT_TRUE(tick->Get<Renderer>()->visible);
    AwaitNextQuestion(question);
    EXPECT_FALSE(tick->Get<Renderer>()->visible);
    EXPECT_EQ(Score(), 0);
}

// For two seconds nothing answers; then the paws do, while the question is still read, and a paw is judged at once.
TEST_F(EcoQuizTest, ThePawsAnswerFromTwoSecondsIntoTheReading) {
    const int question = Question();
    for (const Ref<Node>& option : Options()) EXPECT_FALSE(IsTouchable(*option->Child("PawButton")));
    pupil.Wait(2.1);
    ASSERT_TRUE(Reading());
    for (const Ref<Node>& option : Options()) {
        EXPECT_FALSE(IsTouchable(*option));
        EXPECT_TRUE(IsTouchable(*option->Child("PawButton")));
    }
    EXPECT_FALSE(IsTouchable(*QuestionText()));
    Answer(1);
    pupil.Wait(0.1);
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_good"), 1);
    // The letters still being painted take black, so none is left red.
    const Ref<RichText> text = QuestionText()->Get<RichText>();
    pupil.Wait(1);
    for (int c = 0; c < text->CharacterCount(); ++c) EXPECT_NE(text->Character(c).colors[0], colors::kRed) << c;
    AwaitNextQuestion(question);
    EXPECT_EQ(Heard("1estrella"), 1);
}

// A child who cannot read yet hears the options too: after the question, A, B and C in turn, each lit as it is said.
// A paw cuts the reading short, and what was still to be said is not.
TEST_F(EcoQuizTest, AfterTheQuestionEachOptionIsReadInTurn) {
    const std::string number = std::to_string(Question() + 1);
    const auto said = [&] {
        Strings keys;
        for (const HeardClip& heard : pupil.Heard()) {
            const std::string key = heard.key.substr(heard.key.rfind('/') + 1);
            if (key.ends_with(number) && (key.starts_with("question") || key.starts_with("option")))
                keys.push_back(key);
        }
        return keys;
    };
    ASSERT_TRUE(pupil.WaitUntil([&] { return said().size() == 2; }, 30));
    pupil.Wait(0.5);
    EXPECT_EQ(said(), (Strings{"question" + number, "optiona" + number}));
    const Ref<RichText> a = Options().at(0)->Child("Text")->Get<RichText>();
    EXPECT_TRUE(std::ranges::any_of(std::views::iota(0, a->CharacterCount()),
                                    [&](int c) { return a->Character(c).colors[0] == colors::kRed; }));
    AwaitOpenTurn(pupil);
    EXPECT_EQ(said(), (Strings{"question" + number, "optiona" + number, "optionb" + number, "optionc" + number}));

    const int question = Question();
    Answer(2);
    AwaitNextQuestion(question);
    const std::string next = std::to_string(Question() + 1);
    ASSERT_TRUE(pupil.WaitUntil([&] { return Heard("optiona" + next) == 1; }, 30));
    Answer(2);
    pupil.Wait(6);
    EXPECT_EQ(Heard("optionb" + next), 0);
    EXPECT_EQ(Heard("optionc" + next), 0);
}

// The first letter of the question reads nothing; a later one reads it again. While an option is read the other
// options' texts do not answer, but the paws do.
TEST_F(EcoQuizTest, TextsAreReadAgainWhenTapped) {
    const int question = Question();
    const std::string clip = "question" + std::to_string(question + 1);
    AwaitOpenTurn(pupil);
    const Ref<RichText> text = QuestionText()->Get<RichText>();
    pupil.TapAt(text->CharacterRect(0).Center());
    pupil.Wait(0.3);
    EXPECT_EQ(Heard(clip), 1);
    EXPECT_EQ(pupil.State(), IBaseGameLogic::GAME);
    pupil.TapAt(text->CharacterRect(3).Center());
    pupil.Wait(0.3);
    EXPECT_EQ(Heard(clip), 2);
    AwaitOpenTurn(pupil);

    const Ref<Node> read = Options().at(1);
    pupil.Tap(read);
    pupil.Wait(0.3);
    // Once after the question, and now again.
    EXPECT_EQ(Heard("optionb" + std::to_string(question + 1)), 2);
    EXPECT_TRUE(Reading());
    for (const Ref<Node>& option : Options()) {
        EXPECT_FALSE(IsTouchable(*option)) << option->name;
        EXPECT_TRUE(IsTouchable(*option->Child("PawButton"))) << option->name;
    }
    EXPECT_FALSE(IsTouchable(*QuestionText()));
    Answer(2);
    AwaitNextQuestion(question);
    EXPECT_EQ(Score(), 2);
}

}  // namespace
}  // namespace quimbor
