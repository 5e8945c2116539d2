#include "templates/stories/activity_movie.h"

namespace quimbor {
namespace {

struct RPW08R02A00 : ResourcePathsMovie {
    // The film speaks for itself: the bubble stays closed and its text is never shown.
    RPW08R02A00() : ResourcePathsMovie("vidintro") { SetOpening("audiointro", "audiointro", "THIS IS A STRING"); }
};

// The film that opens the ecology road: how the children keep their world clean, sort what they throw away, and
// save water and light. The games that follow sort waste, make a poster and ask about it.
class W08R02A00 : public ActivityMovie {};

QUIMBOR_COMPONENT(W08R02A00);
QUIMBOR_SLOT(W08R02A00, RPW08R02A00);

}  // namespace
}  // namespace quimbor
