#include "templates/stories/activity_movie.h"

namespace quimbor {
namespace {

struct RPW04R02A00 : ResourcePathsMovie {
    RPW04R02A00() : ResourcePathsMovie("vidIntro") { SetOpening("audioIntro", "instruccion", "HOAL"); }
};

// The movie that opens the road: the jigsaws that follow are pictures of the people and animals it shows.
class W04R02A00 : public ActivityMovie {};

QUIMBOR_COMPONENT(W04R02A00);
QUIMBOR_SLOT(W04R02A00, RPW04R02A00);

}  // namespace
}  // namespace quimbor
