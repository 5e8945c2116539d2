#include "templates/stories/road_key_video.h"
#include "templates/stories/world_intro_video.h"

namespace quimbor {
namespace {

// The world's introduction, and its roads' keys, whose rules its description gives (content/world07/world.yaml).
QUIMBOR_INTRODUCTION(W07R00A00, RPW07R00A00);

QUIMBOR_KEY_CLASS(W07R01AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W07R02AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W07R03AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W07R01AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W07R02AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W07R03AKeyMovie, ActivityKeyMovieAlt);
struct RPW07R01AKey : RPRoad01Key {};
struct RPW07R02AKey : RPRoad02Key {};
struct RPW07R03AKey : RPRoad03Key {};
QUIMBOR_SLOT(W07R01AKey, RPW07R01AKey);
QUIMBOR_SLOT(W07R02AKey, RPW07R02AKey);
QUIMBOR_SLOT(W07R03AKey, RPW07R03AKey);

}  // namespace
}  // namespace quimbor
