#include "worlds/world08/road03/typed_song.h"

namespace quimbor {
namespace {

// The frame's opening clips; the song speaks its own.
struct RPW08R03A03 : ResourcePathsActivity {
    RPW08R03A03() {
        audioQuibIntro = audiosPath + "intro";
        audioQuibGameObjective = audiosPath + "instructions";
    }
};

// The ch song of rice pudding, which no road reaches; its own key opens it.
class W08R03A03 : public GameLogic<RPW08R03A03, TypedSong> {
    Routine<> StartActivity() override { co_await SingAndType(); }
};

QUIMBOR_COMPONENT(W08R03A03);
QUIMBOR_SLOT(W08R03A03CH, RPW08R03A03);

}  // namespace
}  // namespace quimbor
