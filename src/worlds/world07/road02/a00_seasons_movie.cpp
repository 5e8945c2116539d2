#include "templates/stories/activity_movie.h"

namespace quimbor {

namespace {

struct RPW07R02A00 : ResourcePathsMovie {
    // The film speaks for itself: the bubble stays closed and its text is never shown.
    RPW07R02A00() : ResourcePathsMovie("vidintro") { SetOpening("audiointro", "audiointro", "HOLI"); }
};

// The film that opens the road: the four seasons of the year, one after the other, as the children live them. The
// games that follow are about the seasons and the weather.
class W07R02A00 : public ActivityMovie {};

QUIMBOR_COMPONENT(W07R02A00);
QUIMBOR_SLOT(W07R02A00, RPW07R02A00);

}  // namespace
}  // namespace quimbor
