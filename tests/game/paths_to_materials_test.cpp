/*
 * Plays slot W05R02A03, in which a bubble asks for a material and the child taps the start of the
 * trail that leads to it. One number from 0 to 7 links the parts: it is the index in kMaterials,
 * the digit of the start button and the number of the trail. Asked reads that number from the
 * instruction, and Answer taps the matching start and waits for the next turn. The tests then look
 * at the score, the warnings, the drawn steps and the menu bar.
 */
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/renderer.h"
#include "game/game_fixture.h"

namespace quimbor {
namespace {

// The order matters: the index of a material is also the number of the trail that ends at it, so a
// reordered list would break Asked, Answer and the trail test.
const Strings kMaterials{"clavos",   "desatornillador", "letrero",  "maderas",
                         "martillo", "pintura",         "serrucho", "taladro"};

class PathsToMaterialsTest : public GameTest {
protected:
    // The material that the bubble asks for now, or -1.
    int Asked() const {
        // Finds the material by its word followed by a full stop. An instruction that ends in
        // "taladro." gives 7.
        for (int m = 0; m < std::ssize(kMaterials); ++m) {
            if (pupil.Instruction().find(kMaterials.at(m) + ".") != std::string::npos) return m;
        }
        return -1;
    }
    Ref<Node> Start(int path) const { return pupil.At("Buttons/Button" + std::to_string(path)); }
    // The steps come in the order of the scene's children, and the last one is taken as the
    // trail's end.
    std::vector<Ref<Node>> Steps(int path) const {
        return pupil.At("EndPoints/Path" + std::to_string(path))->Children();
    }
    int DrawnSteps(int path) const {
        return std::ranges::count_if(Steps(path), [](Ref<Node> step) { return step->Get<Renderer>()->visible; });
    }
    int Score() const { return pupil.Activity()->ScoreEncapsulation(); }
    Ref<IMenuBar> Bar() const { return pupil.Activity()->MenuBarGetter(); }

    // Taps that trail once the turn is open, and waits until the next one is, or the game has ended.
    void Answer(int path) {
        AwaitOpenTurn(pupil);
        pupil.Tap(Start(path));
        // Lets the tap take the state out of GAME first. Without this pause the wait below could
        // be satisfied by the turn that was just answered.
        pupil.Wait(0.1);
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME || pupil.Done(); }, 40));
    }

    Pupil pupil = Open("W05R02A03");
};

// The trails are drawn so that trail i ends at material i, however tangled.
TEST_F(PathsToMaterialsTest, EveryTrailEndsAtItsOwnMaterial) {
    for (int path = 0; path < 8; ++path) {
        const Vec2 end = Vec2(Steps(path).back()->Position());
        const auto distance = [&](const std::string& m) {
            return glm::distance(end, Vec2(pupil.At("Materials/" + m)->Position()));
        };
        // Measures from the trail's last step to each material and takes the nearest, so the
        // pictures need not touch the trail's end exactly.
        EXPECT_EQ(*std::ranges::min_element(kMaterials, {}, distance), kMaterials.at(path)) << path;
        EXPECT_EQ(Start(path)->name.back() - '0', path);
    }
    EXPECT_GT(Assets::Load<AudioClip>("Sounds/World05/Road02/Activity03/_stepSound")->Length(), 0.2);
}

TEST_F(PathsToMaterialsTest, EachMaterialIsAskedOnceAndRightTrailsGiveSixteen) {
    std::set<int> asked;
    for (int turn = 0; turn < 8; ++turn) {
        // The turn has to be open before the bubble is read, or Asked could still return the
        // previous material.
        AwaitOpenTurn(pupil);
        const int material = Asked();
        ASSERT_GE(material, 0) << pupil.Instruction();
        asked.insert(material);
        ASSERT_NO_FATAL_FAILURE(Answer(material));
    }
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 10));
    // Eight turns that fill a set of eight mean that no material was repeated. At two points for
    // each right trail the score is 8 x 2 = 16.
    EXPECT_EQ(asked.size(), 8u);
    EXPECT_EQ(Score(), 16);
}

// The tries of the first turn and what must hold once the following turn is open.
struct TriesCase {
    std::string name;
    // Whether each try in the first turn is on the right trail.
    std::vector<bool> tries;
    int score;
    int warnings;
    bool sameMaterialAfter;
};

class TriesTest : public PathsToMaterialsTest, public testing::WithParamInterface<TriesCase> {};

TEST_P(TriesTest, AMissCostsNothingUntilTheSecond) {
    AwaitOpenTurn(pupil);
    const int material = Asked();
    // A miss takes the next trail along, wrapping from 7 to 0. The material is read once before
    // the tries, so two misses go to the same wrong trail.
    for (const bool right : GetParam().tries) ASSERT_NO_FATAL_FAILURE(Answer(right ? material : (material + 1) % 8));
    AwaitOpenTurn(pupil);
    EXPECT_EQ(Score(), GetParam().score);
    EXPECT_EQ(CountHeard(pupil.Heard(), "_warningwrongway"), GetParam().warnings);
    EXPECT_EQ(Asked() == material, GetParam().sameMaterialAfter);
    for (int path = 0; path < 8; ++path) EXPECT_EQ(DrawnSteps(path), 0) << path;
}

// A single miss followed by the right trail still earns the full 2. Two misses end the turn with 0
// and another material, and just the first of them brings a warning.
INSTANTIATE_TEST_SUITE_P(Turns, TriesTest,
                         testing::Values(TriesCase{"RightAtOnce", {true}, 2, 0, false},
                                         TriesCase{"OneMissThenRight", {false, true}, 2, 1, false},
                                         TriesCase{"OneMissAsksAgain", {false}, 0, 1, true},
                                         TriesCase{"TwoMissesEndTheTurn", {false, false}, 0, 1, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PathsToMaterialsTest, ATapWhileTheInstructionPlaysStopsItAndDrawsTheWholeTrail) {
    AwaitOpenTurn(pupil);
    ASSERT_TRUE(Bar()->InstructionVisible());
    const int material = Asked();
    pupil.Tap(Start(material));
    pupil.Wait(0.1);
    EXPECT_FALSE(Bar()->InstructionVisible());
    // Drawing takes time, so the trail is watched until as many steps are visible as it has.
    EXPECT_TRUE(pupil.WaitUntil([&] { return DrawnSteps(material) == std::ssize(Steps(material)); }, 10));
}

// Until the first turn there is nothing for the paw to say.
TEST_F(PathsToMaterialsTest, ThePawStaysOffUntilTheFirstTurnThenRepeatsIt) {
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::INTRO; }, 20));
    pupil.Wait(1);
    pupil.TapAt(Vec2(pupil.At("QuibButton")->Position()));
    // Checks five times a second that the paw is still off, also after the tap on it. The loop
    // ends when the intro is over or the first instruction appears.
    while (pupil.State() == IBaseGameLogic::INTRO && !Bar()->InstructionVisible()) {
        EXPECT_FALSE(Bar()->QuibButtonState());
        pupil.Wait(0.2);
    }
    EXPECT_NE(std::ranges::find(kMaterials, Asked() < 0 ? "" : kMaterials.at(Asked())), kMaterials.end())
        << pupil.Instruction();
    AwaitOpenTurn(pupil);
    const std::string instruction = pupil.Instruction();
    // The paw comes on once the instruction has closed. Tapping it must open the bar again with
    // the very text that was shown before.
    ASSERT_TRUE(pupil.WaitUntil([&] { return Bar()->QuibButtonState(); }, 20));
    EXPECT_FALSE(Bar()->InstructionVisible());
    pupil.Tap(pupil.At("QuibButton"));
    EXPECT_TRUE(pupil.WaitUntil([&] { return Bar()->Open(); }, 3));
    EXPECT_EQ(pupil.Instruction(), instruction);
}

TEST_F(PathsToMaterialsTest, TapsUnderTheExitDialogAreNotJudged) {
    AwaitOpenTurn(pupil);
    const int material = Asked();
    pupil.Tap(pupil.At("MapButton"));
    ASSERT_EQ(pupil.State(), IBaseGameLogic::PAUSE);
    pupil.TapAt(Vec2(Start(material)->Position()));
    // Long enough for a trail to start drawing if the tap had counted.
    pupil.Wait(3);
    EXPECT_EQ(DrawnSteps(material), 0);
    EXPECT_EQ(Score(), 0);
    pupil.Tap(pupil.At("CancelBttn"));
    // The turn survived the dialog: the same material is still wanted and still earns the full 2.
    ASSERT_NO_FATAL_FAILURE(Answer(material));
    EXPECT_EQ(Score(), 2);
}

}  // namespace
}  // namespace quimbor
