#include "templates/stories/road_key_video.h"
#include "templates/stories/world_intro_video.h"

namespace quimbor {
namespace {

// The world's introduction, and its roads' keys, whose rules its description gives (content/world08/world.yaml).
QUIMBOR_INTRODUCTION(W08R00A00, RPW08R00A00);

QUIMBOR_KEY_CLASS(W08R01AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W08R02AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W08R03AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W08R01AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W08R02AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W08R03AKeyMovie, ActivityKeyMovieAlt);
struct RPW08R01AKey : RPRoad01Key {};
struct RPW08R02AKey : RPRoad02Key {};
struct RPW08R03AKey : RPRoad03Key {};
QUIMBOR_SLOT(W08R01AKey, RPW08R01AKey);
QUIMBOR_SLOT(W08R02AKey, RPW08R02AKey);
QUIMBOR_SLOT(W08R03AKey, RPW08R03AKey);

}  // namespace
}  // namespace quimbor
