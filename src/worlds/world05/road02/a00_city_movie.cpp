#include "templates/stories/activity_movie.h"

namespace quimbor {

namespace {

struct RPW05R02A00 : ResourcePathsMovie {
    RPW05R02A00() : ResourcePathsMovie("vidIntro") { SetOpening("audioIntro", "audioIntro", "HOLI"); }
};

// The movie that opens the road: a walk through the city's streets, where the signs and the traffic lights say what
// to do. The games that follow are about those signs and streets.
class W05R02A00 : public ActivityMovie {};

QUIMBOR_COMPONENT(W05R02A00);
QUIMBOR_SLOT(W05R02A00, RPW05R02A00);

}  // namespace
}  // namespace quimbor
