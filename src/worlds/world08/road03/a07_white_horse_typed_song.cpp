#include "templates/typed/typed_song.h"

namespace quimbor {
namespace {

struct RPW08R03A07 : ResourcePathsOpeningOnly {};

// The song of the little white horse on the valley, with its sheep, cabin and milk.
class W08R03A07 : public GameLogic<RPW08R03A07, TypedSong> {
    Routine<> StartActivity() override { co_await SingAndType(); }
};

QUIMBOR_COMPONENT(W08R03A07);
QUIMBOR_SLOT(W08R03A07, RPW08R03A07);

}  // namespace
}  // namespace quimbor
