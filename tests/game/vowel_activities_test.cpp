/*
 * Plays the vowel activities turn by turn and checks their points, hints and sounds, and tests by
 * itself how the next option is drawn. Answer makes a pupil of the wanted skill for a single turn
 * on the same driver, so a test can mix misses and hits while its own pupil object stays in use.
 * It returns only at the next open turn, so the checks after it see the outcome settled.
 */
#include <set>

#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "templates/letters/vowels.h"

namespace quimbor {
namespace {

using testing::EndsWith;

class VowelActivities : public GameTest {
protected:
    // One answer of a good or a bad pupil, and the wait for the next turn.
    void Answer(Pupil::Skill skill) {
        Pupil pupil(*driver, skill);
        AwaitOpenTurn(pupil);
        PlayerOf(Slot::Current().Name()).turn(pupil);
        // The pause lets the answered turn close; without it the second wait could take that same
        // turn for the next one.
        pupil.Wait(0.1);
        AwaitOpenTurn(pupil);
    }

    static std::string ShownForm(Ref<Node> holder) {
        for (const Ref<RichText>& form : holder->GetAllInTree<RichText>()) {
            if (form->visible) return form->node->name;
        }
        return "";
    }
};

TEST_F(VowelActivities, APlayOpensWithTheNewestOptionAndNeverRepeatsOneAtOnce) {
    const Strings options = {"a", "e", "i"};
    std::string option = Vowels::NextOption(options, "");
    EXPECT_EQ(option, "i");
    std::set<std::string> seen;
    for (int draw = 0; draw < 40; ++draw) {
        // NextOption is called before the exchange stores its result, so it still gets the old
        // option: from i it must give a or e, while previous becomes i.
        const std::string previous = std::exchange(option, Vowels::NextOption(options, option));
        EXPECT_NE(option, previous);
        seen.insert(option);
    }
    EXPECT_EQ(seen.size(), options.size());
}

TEST_F(VowelActivities, TheSpinnersRightButtonNeverLooksLikeItsCentre) {
    for (const unsigned seed : {1, 2, 3}) {
        Restart(seed);
        Pupil pupil = Open("W02R02A01");
        for (int target = 0; target < 7; ++target) {
            Answer(Pupil::Skill::Good);
            EXPECT_NE(ShownForm(pupil.At("LetterSpinner/Center")), ShownForm(pupil.At("LetterSpinner/Buttons/Btn00")));
        }
    }
}

TEST_F(VowelActivities, MissesCostWhatEachActivitySays) {
    // Slot, misses before the right answer, and points left. In W02R02A03 one miss leaves 2 points
    // and two leave 1.
    const std::tuple<std::string, int, int> cases[] = {
        {"W02R02A01", 1, 1}, {"W02R02A03", 1, 2}, {"W02R02A03", 2, 1}, {"W02R02A04", 1, 1}};
    for (const auto& [slot, misses, points] : cases) {
        Pupil pupil = Open(slot);
        for (int miss = 0; miss < misses; ++miss) Answer(Pupil::Skill::Bad);
        Answer(Pupil::Skill::Good);
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), points) << slot << " after " << misses;
    }
}

TEST_F(VowelActivities, TheWordToCopyStaysOnlyAfterTheSecondMissAndSaysItself) {
    Pupil pupil = Open("W02R02A03");
    const Ref<RichText> hint = pupil.At("HintText")->Get<RichText>();
    Answer(Pupil::Skill::Bad);
    EXPECT_FALSE(hint->visible);
    Answer(Pupil::Skill::Bad);
    pupil.Tap(hint->node);
    EXPECT_THAT(pupil.Heard().back().key, EndsWith("astronauta"));
}

// The word to copy is pointed out once after each of the first two wrong drops, and the third shows the answer.
TEST_F(VowelActivities, TheHintIsSpokenOnceAfterEachOfTheFirstTwoMisses) {
    Pupil pupil = Open("W02R02A03");
    // Waiting for the first turn keeps what is said during the opening out of the count.
    AwaitOpenTurn(pupil);
    for (const int hints : {1, 1, 0}) {
        const size_t heardBefore = pupil.Heard().size();
        Answer(Pupil::Skill::Bad);
        const auto heard = pupil.Heard() | std::views::drop(heardBefore);
        const auto isHint = [](const HeardClip& clip) { return clip.key.ends_with("mira_y_copia"); };
        EXPECT_EQ(std::ranges::count_if(heard, isHint), hints);
    }
}

TEST_F(VowelActivities, ATappedCardIsReadAloudAndAStrayOneGoesHomeUnjudged) {
    for (const auto& [slot, path] : StringMap{{"W02R02A03", "Vowels/e"}, {"W02R02A04", "Draggables/Card0"}}) {
        Pupil pupil = Open(slot);
        AwaitOpenTurn(pupil);
        const Ref<Node> card = pupil.At(path);
        const Vec3 home = card->Position();
        const size_t heardBefore = pupil.Heard().size();

        pupil.Tap(card);
        pupil.Wait(6);
        pupil.Drag(card, Vec2(-520, 150));
        pupil.Wait(1.5);

        std::string heard;
        // Collects the last letter of each clip's key. For the card e the result is e only if
        // exactly one clip was heard, so a stray drop that made a sound would lengthen it.
        for (const HeardClip& clip : pupil.Heard() | std::views::drop(heardBefore)) heard += clip.key.back();
        EXPECT_EQ(heard, card->Get<RichText>()->PlainText()) << slot;
        EXPECT_EQ(card->Position(), home) << slot;
        EXPECT_EQ(pupil.State(), IBaseGameLogic::GAME) << slot;
    }
}

}  // namespace
}  // namespace quimbor
