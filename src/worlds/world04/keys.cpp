#include "templates/stories/road_key_video.h"
#include "templates/stories/world_intro_video.h"

namespace quimbor {
namespace {

// The world's introduction, and its roads' keys, whose rules its description gives (content/world04/world.yaml).
QUIMBOR_INTRODUCTION(W04R00A00, RPW04R00A00);

QUIMBOR_KEY_CLASS(W04R01AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W04R02AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W04R03AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W04R01AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W04R02AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W04R03AKeyMovie, ActivityKeyMovieAlt);
struct RPW04R01AKey : RPRoad01Key {};
struct RPW04R02AKey : RPRoad02Key {};
struct RPW04R03AKey : RPRoad03Key {};
QUIMBOR_SLOT(W04R01AKey, RPW04R01AKey);
QUIMBOR_SLOT(W04R02AKey, RPW04R02AKey);
QUIMBOR_SLOT(W04R03AKey, RPW04R03AKey);

}  // namespace
}  // namespace quimbor
