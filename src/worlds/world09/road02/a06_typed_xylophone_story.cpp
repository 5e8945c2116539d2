#include "worlds/world09/typed_story.h"

namespace quimbor {
namespace {

using W07Aids::WCH;

struct RPW09R02A06 : TypedStoryTable {};

// Roxana and her cousin play for their music test at the island's school. Xilófono, saxofón and máxima get their
// accents as they are typed.
class W09R02A06 : public GameLogic<RPW09R02A06, TypedStory> {
    Routine<> StartActivity() override {
        co_await TellAndType({WCH::AccentWhenTyped("xilo", 3, "ó"),
                              WCH::AccentWhenTyped("saxofo", 5, "ó"),
                              {},
                              WCH::AccentWhenTyped("ma", 1, "á")});
    }
};

QUIMBOR_COMPONENT(W09R02A06);
QUIMBOR_SLOT(W09R02A06, RPW09R02A06);

}  // namespace
}  // namespace quimbor
