/*
 * Opens the untidy room and checks that the opening speech is heard unbroken before play, and that
 * the things to tidy can be seen whole.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/game_fixture.h"

namespace quimbor {
namespace {

class UntidyRoom : public GameTest {
protected:
    Pupil pupil = Open("W01R02A03");
};

TEST_F(UntidyRoom, QuimborTellsOfTheMessWholeBeforeHisFirstOrder) {
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME; }, 40));
    ASSERT_THAT(pupil.Heard(), testing::Contains(testing::Field(&HeardClip::key, testing::EndsWith("que_desorden"))));
    // Checked once play is open, so the speech and whatever was heard before the first turn are
    // covered.
    EXPECT_THAT(SpokenOver(pupil.Heard()), testing::IsEmpty());
}

TEST_F(UntidyRoom, EveryThingToTidyLiesWhollyOnScreen) {
    const Rect view = Camera::Main()->View();
    for (const Ref<Node>& thing : pupil.Activity<IBaseGameLogic>()->node->Children()) {
        // Other children of the activity are not for tidying and may reach past the view.
        if (thing->tag != "Draggable") continue;
        const Rect drawn = thing->Get<Sprite>()->WorldBounds().Flat();
        EXPECT_TRUE(view.Contains(drawn.min) && view.Contains(drawn.max)) << thing->name;
    }
}

}  // namespace
}  // namespace quimbor
