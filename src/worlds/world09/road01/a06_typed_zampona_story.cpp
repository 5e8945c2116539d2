#include "worlds/world09/typed_story.h"

namespace quimbor {
namespace {

struct RPW09R01A06 : TypedStoryTable {};

// Zulema plays the zampoña at the village feast, where the families dance.
class W09R01A06 : public GameLogic<RPW09R01A06, TypedStory> {
    Routine<> StartActivity() override { co_await TellAndType(); }
};

QUIMBOR_COMPONENT(W09R01A06);
QUIMBOR_SLOT(W09R01A06, RPW09R01A06);

}  // namespace
}  // namespace quimbor
