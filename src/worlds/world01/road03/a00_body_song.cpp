#include "templates/stories/activity_movie.h"

namespace quimbor {
namespace {

struct ResourcePathW01R03A00 : ResourcePathsMovie {
    ResourcePathW01R03A00() : ResourcePathsMovie("volando_voy-1080p-640x360-30fps") {
        SetOpening("quelindaxancion", "hazclicpartexuerpo", "");
    }
};

// The child watches a song about the parts of the body.
class W01R03A00 : public ActivityMovie {};

// The same song, which ends with its last picture and is followed by the usual praise.
class W01R03A00GameLogic : public ActivityMovie {
    Routine<> WaitForLoad() override { co_await IBaseGameLogic::WaitForLoad(); }

    Routine<> MovieState(Ref<VideoPlayer> player) override {
        co_await Until([player] { return player->Position() >= 0.999 * player->Length(); });
        co_await NextFrame();
    }
};

QUIMBOR_COMPONENT(W01R03A00);
QUIMBOR_COMPONENT(W01R03A00GameLogic);
QUIMBOR_SLOT(W01R03A00, ResourcePathW01R03A00);

}  // namespace
}  // namespace quimbor
