#include "worlds/world09/typed_story.h"

namespace quimbor {
namespace {

using W07Aids::WCH;

struct RPW09R02A04 : TypedStoryTable {};

// A girl of the island whose kindergarten holds a fair. Kínder and kermés get their accents as they are typed.
class W09R02A04 : public GameLogic<RPW09R02A04, TypedStory> {
    Routine<> StartActivity() override {
        co_await TellAndType({WCH::AccentWhenTyped("ki", 1, "í"), WCH::AccentWhenTyped("kerme", 4, "é"), {}, {}});
    }
};

QUIMBOR_COMPONENT(W09R02A04);
QUIMBOR_SLOT(W09R02A04, RPW09R02A04);

}  // namespace
}  // namespace quimbor
