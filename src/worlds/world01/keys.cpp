#include "templates/stories/road_key_video.h"
#include "templates/stories/world_intro_video.h"

namespace quimbor {
namespace {

// The world's introduction, and its roads' keys, whose rules its description gives (content/world01/world.yaml).
QUIMBOR_INTRODUCTION(W01R00A00, RPW01R00A00);

QUIMBOR_KEY_CLASS(W01R01AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W01R02AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W01R03AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W01R01AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W01R02AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W01R03AKeyMovie, ActivityKeyMovieAlt);
struct RPW01R01AKey : RPRoad01Key {};
QUIMBOR_SLOT(W01R01AKey, RPW01R01AKey);
struct RPW01R02AKey : RPRoad02Key {};
QUIMBOR_SLOT(W01R02AKey, RPW01R02AKey);
struct RPW01R03AKey : RPRoad03Key {};
QUIMBOR_SLOT(W01R03AKey, RPW01R03AKey);

}  // namespace
}  // namespace quimbor
