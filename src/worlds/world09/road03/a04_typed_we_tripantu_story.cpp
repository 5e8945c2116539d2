#include "worlds/world09/typed_story.h"

namespace quimbor {
namespace {

using W07Aids::WCH;

struct RPW09R03A04 : TypedStoryTable {};

// A Mapuche girl who dances with her family at the new year. Pájaros gets its accent as it is typed.
class W09R03A04 : public GameLogic<RPW09R03A04, TypedStory> {
    Routine<> StartActivity() override { co_await TellAndType({{}, {}, WCH::AccentWhenTyped("pa", 1, "á"), {}}); }
};

QUIMBOR_COMPONENT(W09R03A04);
QUIMBOR_SLOT(W09R03A04, RPW09R03A04);

}  // namespace
}  // namespace quimbor
