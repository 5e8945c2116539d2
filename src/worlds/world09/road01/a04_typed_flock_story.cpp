#include "worlds/world09/typed_story.h"

namespace quimbor {
namespace {

struct RPW09R01A04 : TypedStoryTable {};

// A boy of the altiplano who helps his grandfather with the lambs and the sheep after school.
class W09R01A04 : public GameLogic<RPW09R01A04, TypedStory> {
    Routine<> StartActivity() override { co_await TellAndType(); }
};

QUIMBOR_COMPONENT(W09R01A04);
QUIMBOR_SLOT(W09R01A04, RPW09R01A04);

}  // namespace
}  // namespace quimbor
