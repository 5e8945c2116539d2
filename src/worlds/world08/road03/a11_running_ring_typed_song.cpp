#include "templates/typed/typed_song.h"

namespace quimbor {
namespace {

struct RPW08R03A11 : ResourcePathsOpeningOnly {};

// The song of the yellow ring that a boy hides and a gentleman looks for.
class W08R03A11 : public GameLogic<RPW08R03A11, TypedSong> {
    Routine<> StartActivity() override { co_await SingAndType(/*lockAfterStart=*/true); }
};

QUIMBOR_COMPONENT(W08R03A11);
QUIMBOR_SLOT(W08R03A11, RPW08R03A11);

}  // namespace
}  // namespace quimbor
