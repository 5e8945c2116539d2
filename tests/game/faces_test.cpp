#include "game/game_fixture.h"
#include "widgets/expresions.h"
#include "widgets/scroll_list.h"

namespace quimbor {
namespace {

using Activity = IBaseGameLogic;

class FacesTest : public GameTest {
protected:
    static void Await(Pupil& pupil, Globals::ACTIVITY_STATES state) {
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == state; }, 60));
    }

    static void Wear(Pupil& pupil, const std::string& eyes, const std::string& mouth) {
        for (const auto& [list, style] : StringMap{{"EyesList", eyes}, {"MouthList", mouth}}) {
            const Ref<Node> ring = pupil.At(list);
            ring->Get<IScrollList>()->SnapToElement(ring->Child(style)->SiblingIndex());
        }
    }
};

TEST_F(FacesTest, AFaceMayBeRightInMoreThanOneWayAndASecondTryCostsNothing) {
    Pupil pupil = Open("W01R01A02");
    Await(pupil, Activity::GAME);
    while (pupil.Instruction() != "Forma una carita dormida.") {
        PlayerOf("W01R01A02").turn(pupil);
        Await(pupil, Activity::GAME);
    }
    const int before = pupil.Activity()->Score();

    Wear(pupil, "Bored", "Sleeping");
    pupil.Tap(pupil.At("PawButton"));
    EXPECT_EQ(pupil.State(), Activity::ERROR);
    Await(pupil, Activity::GAME);
    Wear(pupil, "Sleeping", "Crying");
    pupil.Tap(pupil.At("PawButton"));
    EXPECT_EQ(pupil.Activity()->Score(), before + 2);
}

TEST_F(FacesTest, TheShownSolutionCannotBeHandedInAndTheNextTurnOpensOnRingsAtRest) {
    Pupil pupil = Open("W01R01A02");
    const Ref<Node> paw = pupil.At("PawButton");
    for (int miss = 0; miss < 2; ++miss) {
        Await(pupil, Activity::GAME);
        Wear(pupil, "Tired", "Bored");
        pupil.Tap(paw);
    }
    pupil.Tap(pupil.Activity()->MenuBar()->node->Child("MapButton"));
    pupil.Wait(1.5);
    pupil.Tap(pupil.At("CancelBttn"));
    Await(pupil, Activity::AUTO_COMPLETE);
    EXPECT_FALSE(paw->Get<Button>()->Enabled());

    Await(pupil, Activity::GAME);
    const Ref<IScrollList> eyes = pupil.At("EyesList")->Get<IScrollList>();
    pupil.Wait(0.1);
    EXPECT_FALSE(eyes->motion);
    EXPECT_EQ(pupil.At("Head/Face/Eyes")->Get<Sprite>()->Name(), eyes->centerElement()->name + "Preview");
}

TEST_F(FacesTest, PortraitsIgnoreTapsUntilAllAreDownAndAHintCostsAPoint) {
    Pupil pupil = Open("W01R01A06", Pupil::Skill::Bad);
    const Ref<Node> left = pupil.At("W01R01A06LeftPortrait");
    ASSERT_TRUE(pupil.WaitUntil([&] { return left->Position().y == 0; }, 30));
    pupil.TapAt(left->Position());
    EXPECT_EQ(pupil.State(), Activity::INSTRUCTION);

    Await(pupil, Activity::GAME);
    PlayerOf("W01R01A06").turn(pupil);
    EXPECT_EQ(pupil.State(), Activity::HINT);
    Await(pupil, Activity::GAME);
    Pupil wiser(*driver, Pupil::Skill::Good);
    PlayerOf("W01R01A06").turn(wiser);
    EXPECT_EQ(pupil.Activity()->Score(), 1);
}

}  // namespace
}  // namespace quimbor
