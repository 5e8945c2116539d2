/*
 * Plays four activities of one road through a Pupil and checks what is said, shown and scored. A
 * test opens a slot, usually waits with AwaitTurn until the game takes input, then taps, drags or
 * lets the slot's own player take a turn. Speech is read with Do("heard"), which reports only the
 * clips since the last call, so a call whose result is dropped marks where the next listening
 * starts. Names and positions that an action may change are read before it.
 */
#include <set>

#include "game/game_fixture.h"
#include "karaoke/simple_karaoke.h"
#include "widgets/scroll_list.h"

namespace quimbor {
namespace {

using testing::HasSubstr;

class AnimalsRoad : public GameTest {
protected:
    // Gives up after 90 and returns false without failing the test, so callers wrap it in
    // ASSERT_TRUE.
    static bool AwaitTurn(Pupil& pupil) {
        return pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME; }, 90);
    }
};

TEST_F(AnimalsRoad, TheDetectiveInvitesTheChildOnFromTheScoreScreen) {
    Pupil pupil = Open("W02R03A00");
    EXPECT_FALSE(pupil.At("Quimbor")->Active());
    EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.At("Quimbor")->Active(); }, 30));
    pupil.PlayToTheEnd();
    // Drops all that was said during play, so the invitation can only come from what follows the
    // last turn.
    Do("heard");
    pupil.Wait(20);
    EXPECT_THAT(Do("heard").dump(), HasSubstr("Veamos si adivinas qué otros animales hay escondidos."));
}

TEST_F(AnimalsRoad, TheBubbleAsksForTheAnimalAndItsCoveringInTurn) {
    Pupil pupil = Open("W02R03A01");
    // The third entry repeats the first: the two questions alternate, one turn each.
    for (const char* question : {"Mueve la lupa", "¿De qué está cubierto su cuerpo?", "Mueve la lupa"}) {
        ASSERT_TRUE(AwaitTurn(pupil));
        EXPECT_THAT(pupil.Instruction(), HasSubstr(question));
        PlayerOf("W02R03A01").turn(pupil);
    }
}

TEST_F(AnimalsRoad, TapsReadTheRhymeAloudAndCostNothing) {
    Pupil pupil = Open("W02R03A02");
    ASSERT_TRUE(AwaitTurn(pupil));
    const Ref<Node> plate = pupil.Touchable("Draggables").front();
    const std::string name = plate->Child("Text")->Get<ISimpleKaraokeTMP>()->Text();
    Do("heard");
    pupil.Tap(plate);
    EXPECT_THAT(Do("heard").dump(), HasSubstr(name));
    pupil.Tap(pupil.At("Text"));
    EXPECT_THAT(Do("heard").dump(), HasSubstr("rima con"));
    pupil.Drag(plate, Vec2(-400, 0));
    EXPECT_THAT(Do("heard")["clips"], testing::IsEmpty());
    pupil.PlayToTheEnd();
    // The score still reaches 16, so neither the taps nor the stray drag counted as a miss.
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
}

// A plate is read aloud only when let go within 10 of its home; farther off it only flies home.
TEST_F(AnimalsRoad, OnlyAPlateLetGoNearItsHomeIsReadAloud) {
    Pupil pupil = Open("W02R03A02");
    ASSERT_TRUE(AwaitTurn(pupil));
    const Ref<Node> plate = pupil.Touchable("Draggables").front();
    const Vec2 home = plate->Position();
    const std::string name = plate->Child("Text")->Get<ISimpleKaraokeTMP>()->Text();
    // The drawing orders of the plate and its children tell whether it is lifted: they must differ
    // from atRest straight after the drop and match it again once the plate has landed.
    const auto orders = [&] {
        std::vector<int> orders;
        for (const Ref<Renderer>& renderer : plate->GetAllInTree<Renderer>()) orders.push_back(renderer->order);
        return orders;
    };
    const std::vector<int> atRest = orders();
    // Let go 8 below home, inside the limit of 10, the plate is read; at 20 it is not.
    for (const auto& [offset, read] : {std::pair{8.0f, true}, {20.0f, false}}) {
        Do("heard");
        pupil.Drag(plate, home + Vec2(0, -offset));
        EXPECT_NE(orders(), atRest) << "it is still over the others on its way home";
        pupil.Wait(1.5);
        EXPECT_EQ(Do("heard").dump().find(name) != std::string::npos, read) << offset;
        EXPECT_EQ(Vec2(plate->Position()), home);
        EXPECT_EQ(orders(), atRest);
        EXPECT_EQ(pupil.State(), IBaseGameLogic::GAME);
    }
}

// A second miss fills the gap with the name as the voice says it; a play that named no animal hears no praise for it.
TEST_F(AnimalsRoad, TheAnswerFillsTheGapAndAPlayThatNamedNoneEndsWithoutPraise) {
    Pupil pupil = Open("W02R03A02", Pupil::Skill::Bad);
    ASSERT_TRUE(AwaitTurn(pupil));
    const Ref<ISimpleKaraokeTMP> question = pupil.At("Text")->Get<ISimpleKaraokeTMP>();
    // The sentence starts with the animal, so the text up to the first space is its name.
    const std::string animal = question->Text().substr(0, question->Text().find(' '));
    Do("heard");
    PlayerOf("W02R03A02").turn(pupil);
    ASSERT_TRUE(AwaitTurn(pupil));
    PlayerOf("W02R03A02").turn(pupil);
    // The raw text holds the gap as markup containing "dropZone", so the gap is filled once that
    // word is gone.
    ASSERT_TRUE(pupil.WaitUntil([&] { return question->Text().find("dropZone") == std::string::npos; }, 30))
        << "the gap stays empty";
    EXPECT_THAT(question->node->Get<RichText>()->PlainText(), testing::MatchesRegex(animal + " rima con [A-Z].*\\."));
    pupil.PlayToTheEnd();
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
    EXPECT_THAT(Do("heard").dump(), testing::Not(HasSubstr("todos los animales tienen su nombre")));
}

TEST_F(AnimalsRoad, TheMachineStopsOnWrongNamesBeforeEachTurn) {
    Pupil pupil = Open("W02R03A03", Pupil::Skill::Bad);
    for (int submission = 0; submission < 16; ++submission) {
        ASSERT_TRUE(AwaitTurn(pupil));
        pupil.Wait(0.1);
        // Pressing the paw without scrolling submits the names the rings stopped on, so each ring
        // must be at rest and away from the element called "Animal".
        for (const Ref<IScrollList>& ring : Scene::FindAll<IScrollList>()) {
            EXPECT_FALSE(ring->motion);
            EXPECT_NE(ring->centerElement()->name, "Animal");
        }
        pupil.Tap(pupil.At("Machine/PawButton"));
    }
}

// Both rings turn at once; a frame in which each brings a new name to the front ticks once, not doubled.
TEST_F(AnimalsRoad, TheMachineTicksOnceAFrameWhileBothRingsTurn) {
    Pupil pupil = Open("W02R03A03");
    // Keyed by time and kept across both pets: insert reports false when a second tick carries a
    // time already seen.
    std::set<double> ticks;
    for (int pet = 0; pet < 2; ++pet) {
        ASSERT_TRUE(AwaitTurn(pupil));
        // The reply is held in a variable so that it outlives the loop, which walks over a part of
        // it.
        const Reply heard = Do("heard");
        for (const auto& clip : heard["clips"]) {
            if (clip["key"] != "sounds/generals/spin-tick") continue;
            EXPECT_TRUE(ticks.insert(clip["time"].get<double>()).second) << "two ticks at " << clip["time"];
        }
        PlayerOf("W02R03A03").turn(pupil);
    }
    // Without this the test would also pass if no tick had been heard.
    EXPECT_GT(ticks.size(), 2u);
}

TEST_F(AnimalsRoad, TheMachineReadsATappedNameAndIgnoresATapBetweenNames) {
    Pupil pupil = Open("W02R03A03");
    ASSERT_TRUE(AwaitTurn(pupil));
    EXPECT_THAT(pupil.Instruction(), HasSubstr("Cuando estés listo"));
    const Ref<Node> label = pupil.At("Machine/TopAnimalNames")->Get<IScrollList>()->centerElement();
    const std::string name = label->Get<ISimpleKaraokeTMP>()->Text();
    Do("heard");
    // A point 56 above the middle label falls between two names.
    pupil.TapAt(Vec2(label->Position()) + Vec2(0, 56));
    EXPECT_THAT(Do("heard")["clips"], testing::IsEmpty());
    pupil.Tap(label);
    EXPECT_THAT(Do("heard").dump(), HasSubstr(name));
}

}  // namespace
}  // namespace quimbor
