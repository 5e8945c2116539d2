#include "drive/frame_check.h"
#include "game/game_fixture.h"

namespace quimbor {
namespace {

// A window that keeps its drawing draws each frame again only where it changed. Every slot's good play is shown so,
// a frame after every few steps as on a busy machine, and each frame is compared with the same frame drawn whole; a
// difference is an error that names the frame and the rectangle, with a picture of both.
class DrawnInParts : public GameTest, public testing::WithParamInterface<std::string> {};

// Software OpenGL draws a whole frame for each one checked: a frame every eight steps keeps the run to minutes.
constexpr int kStepsAFrame = 8;

TEST_P(DrawnInParts, TheWindowShowsWhatEachFrameHolds) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the drawing is the same under the sanitizers, and much slower";
#endif
#endif
    // The slots are checked side by side, each by one thread of software OpenGL, set before it starts.
    setenv("LP_NUM_THREADS", "0", 1);
    CheckEachFrame(*driver, std::filesystem::path(testing::TempDir()) / "drawn_in_parts" / GetParam(), false,
                   kStepsAFrame);
    Open(GetParam()).PlayToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Slots, DrawnInParts, testing::ValuesIn([] {
                             std::vector<std::string> names;
                             for (const Slot& slot : ActivityRegistry::Slots()) names.push_back(slot.Name());
                             return names;
                         }()),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace quimbor
