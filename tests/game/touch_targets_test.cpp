#include "drive/scene_report.h"
#include "engine/collision/collider.h"
#include "engine/render/camera.h"
#include "game/game_fixture.h"

namespace quimbor {
namespace {

// A finger is about this wide on the design screen.
constexpr float kFinger = 80;

// What takes a touch at a turn is measured by its collider, which is what a finger meets, not by what it draws: a
// narrow "i" on a wide card is a wide target, and a style shrunk at a ring's side is a narrow one.
TEST(TouchTargets, EverythingTouchableAtATurnIsAFingerAcrossAndOnScreen) {
    TemporaryFolder data;
    for (const std::string slot : {"W01R01A02", "W02R02A02", "W02R02A03", "W02R03A03"}) {
        Driver driver(DriverOptions{.catalogue = QUIMBOR_CATALOGUE, .dataFolder = data.Path(), .seed = 1});
        driver.Run("open " + slot);
        Pupil pupil(driver, Pupil::Skill::Good);
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME; }, 90)) << slot;
        pupil.Wait(1);
        const Rect view = Camera::Main()->View();
        for (const Ref<Node>& part : pupil.Activity()->node->Tree()) {
            if (!IsTouchable(*part)) continue;
            const Rect area = part->Get<Collider>()->WorldBounds().Flat();
            EXPECT_GE(std::min(area.Size().x, area.Size().y), kFinger - 0.5f) << part->Path();
            EXPECT_TRUE(view.Contains(area.min) && view.Contains(area.max)) << part->Path();
        }
    }
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace quimbor
