#include "templates/typed/typed_song.h"

namespace quimbor {
namespace {

struct RPW08R03A03 : ResourcePathsOpeningOnly {};

// The ch song of rice pudding, which no road reaches; its own key opens it.
class W08R03A03 : public GameLogic<RPW08R03A03, TypedSong> {
    Routine<> StartActivity() override { co_await SingAndType(); }
};

QUIMBOR_COMPONENT(W08R03A03);
QUIMBOR_SLOT(W08R03A03CH, RPW08R03A03);

}  // namespace
}  // namespace quimbor
