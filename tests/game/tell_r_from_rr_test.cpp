#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "support/unicode.h"
#include "templates/letters/spinner_intro.h"
#include "templates/letters/spinner_intro_r.h"
#include "worlds/world05/road03/a09_tell_r_from_rr.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;

// The two words of a turn, and the one that was said.
struct Shown {
    std::string left, right, said;
    bool operator<(const Shown& other) const { return left < other.left; }
    bool operator==(const Shown&) const = default;
};

class TellRFromRR : public GameTest {
protected:
    Pupil pupil = Open("W05R03A09");

    Ref<W05R03A09> Game() const { return pupil.Activity<W05R03A09>(); }
    std::string Text(std::string_view side) const {
        return pupil.At(std::string(side) + "/Text")->Get<RichText>()->text;
    }
    Ref<Sprite> Outline(std::string_view side) const {
        return pupil.At(std::string(side) + "/SolutionOutline")->Get<Sprite>();
    }
    // The last word of the activity's own that was heard.
    std::string LastWordHeard() const {
        for (auto clip = pupil.Heard().rbegin(); clip != pupil.Heard().rend(); ++clip) {
            if (ToLower(clip->key).find("activity09/") != std::string::npos) return clip->words;
        }
        return {};
    }
    long TimesHeard(const std::string& word) const { return HeardSince(0, word); }
    long HeardSince(size_t first, const std::string& word) const {
        return std::count_if(
            pupil.Heard().begin() + static_cast<long>(first), pupil.Heard().end(), [&](const HeardClip& clip) {
                return clip.words == word && ToLower(clip.key).find("activity09/") != std::string::npos;
            });
    }

    // Waits for the turn and answers it; gives what it showed.
    Shown Answer(bool right) {
        EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME && Game()->OptionsOpen(); }, 60));
        const Shown shown{Text("LeftOption"), Text("RightOption"), LastWordHeard()};
        const bool left = shown.said == shown.left;
        EXPECT_EQ(Game()->CorrectOption()->name, left ? "LeftOption" : "RightOption");
        pupil.Tap(pupil.At(left == right ? "LeftOption" : "RightOption"));
        return shown;
    }
};

// Until the first word has been said there is nothing to see or tap, and both introductions of the r wait, ready and
// switched off.
TEST_F(TellRFromRR, NothingShowsBeforeTheFirstWordAndBothIntroductionsWaitReady) {
    for (const std::string side : {"LeftOption", "RightOption"}) {
        const Ref<Node> option = pupil.At(side);
        EXPECT_FALSE(option->Get<Button>()->Enabled()) << side;
        EXPECT_FALSE(option->Get<Sprite>()->visible) << side;
        for (const std::string part : {"Image", "Text", "SolutionOutline"}) {
            EXPECT_FALSE(option->Child(part)->Get<Renderer>()->visible) << side << "/" << part;
        }
    }
    EXPECT_FALSE(pupil.At("SoundButton")->Active());
    ASSERT_TRUE(pupil.WaitUntil([] { return !Scene::Find("LoadingScreen"); }, 30));
    const auto root = [](std::string_view name) {
        for (const Ref<Node>& node : Scene::Roots()) {
            if (node->name == name) return node;
        }
        return Ref<Node>();
    };
    for (const std::string name : {"SpinnerIntro", "SpinnerIntroR"}) {
        ASSERT_TRUE(root(name)) << name;
        EXPECT_FALSE(root(name)->ActiveSelf()) << name;
    }
    EXPECT_TRUE(root("SpinnerIntro")->Get<SpinnerIntro>()->ready());
    EXPECT_TRUE(root("SpinnerIntroR")->Get<SpinnerIntroR>()->ready());

    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME; }, 60));
    EXPECT_EQ(pupil.Instruction(), "Toca el dibujo que te dicto.");
    EXPECT_THAT(SpokenOver(pupil.Heard()), testing::IsEmpty());
}

// Every pair is asked once; the soft r stands on the left, the strong one on the right, and the same word of each
// pair is always the one said. Eight right answers bring the mascot up to say so.
TEST_F(TellRFromRR, EachPairOnceSoftOnTheLeftAndAllRightBringsTheMascot) {
    std::set<Shown> turns;
    for (int turn = 0; turn < 8; ++turn) turns.insert(Answer(true));
    const std::set<Shown> pairs = {
        {"careta", "carreta", "carreta"},    {"caro", "carro", "carro"},      {"cero", "cerro", "cerro"},
        {"chorito", "chorrito", "chorrito"}, {"coro", "corro", "coro"},       {"fiero", "fierro", "fiero"},
        {"para", "parra", "para"},           {"perita", "perrita", "perita"},
    };
    EXPECT_EQ(turns, pairs);
    ASSERT_TRUE(pupil.WaitUntil([&] { return TimesHeard("¡Genial! ¡Escuchaste muy bien cada erre!") == 1; }, 30));
    EXPECT_EQ(pupil.At("Quimbor")->Position().y, -240);
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 30));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
}

// A wrong tap ends the turn: the word is said again while the right picture's outline blinks seven times and its r
// letters turn red; then the next pair comes. A wrong last tap ends the game with no mascot.
TEST_F(TellRFromRR, AWrongTapPointsOutTheRightPictureAndItsRs) {
    for (int turn = 0; turn < 8; ++turn) {
        const bool wrong = turn == 0 || turn == 7;
        const Shown shown = Answer(!wrong);
        if (!wrong) continue;
        const size_t heardBefore = pupil.Heard().size();
        SCOPED_TRACE(shown.said);
        const std::string side = shown.said == shown.left ? "LeftOption" : "RightOption";
        int blinks = 0;
        bool wasOn = false;
        std::string marked;
        EXPECT_TRUE(pupil.WaitUntil(
            [&] {
                const bool on = Outline(side)->visible;
                if (on && !wasOn) ++blinks;
                if (on) marked = Text(side);
                wasOn = on;
                return blinks == 7 && !on;
            },
            5));
        std::string expected;
        for (const char letter : shown.said) expected += letter == 'r' ? "<#ff0000>r</color>" : std::string{letter};
        EXPECT_EQ(ToLower(marked), expected);
        EXPECT_EQ(Text(side), shown.said);
        pupil.Wait(0.5);
        EXPECT_FALSE(Outline("LeftOption")->visible || Outline("RightOption")->visible);
        EXPECT_EQ(HeardSince(heardBefore, shown.said), 1);
    }
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 30));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 12);
    EXPECT_EQ(TimesHeard("¡Genial! ¡Escuchaste muy bien cada erre!"), 0);
    EXPECT_LT(pupil.At("Quimbor")->Position().y, -900);
}

// The options stay live under the exit dialog, which holds the game still: a tap through it judges nothing, and after
// cancelling the same turn takes its answer.
TEST_F(TellRFromRR, TheExitDialogHoldsTheOptions) {
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME && Game()->OptionsOpen(); }, 60));
    const std::string side = Game()->CorrectOption()->name;
    const Vec2 option = pupil.At(side)->Position();
    const size_t heard = pupil.Heard().size();
    pupil.Tap(pupil.At("MapButton"));
    pupil.Wait(0.5);
    pupil.TapAt(option);
    pupil.Wait(2);
    EXPECT_EQ(pupil.State(), PAUSE);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
    EXPECT_EQ(CountHeard({pupil.Heard().begin() + heard, pupil.Heard().end()}, "sfx_"), 0);
    pupil.Tap(pupil.At("CancelBttn"));
    pupil.Wait(0.5);
    EXPECT_EQ(pupil.State(), GAME);
    EXPECT_TRUE(Game()->OptionsOpen());
    pupil.Tap(pupil.At(side));
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Activity()->ScoreEncapsulation() == 2; }, 5));
}

}  // namespace
}  // namespace quimbor
