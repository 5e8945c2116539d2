#include "templates/stories/road_key_video.h"
#include "templates/stories/world_intro_video.h"

namespace quimbor {
namespace {

// The world's introduction, and its roads' keys, whose rules its description gives (content/world03/world.yaml).
QUIMBOR_INTRODUCTION(W03R00A00, RPW03R00A00);

QUIMBOR_KEY_CLASS(W03R01AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W03R03AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W03R01AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W03R03AKeyMovie, ActivityKeyMovieAlt);
struct RPW03R01AKey : RPRoad01Key {};
struct RPW03R03AKey : RPRoad03Key {};
QUIMBOR_SLOT(W03R01AKey, RPW03R01AKey);
QUIMBOR_SLOT(W03R03AKey, RPW03R03AKey);
struct RPW03R02AKey : RPRoad02Key {};
QUIMBOR_KEY_CLASS(W03R02AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W03R02AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_SLOT(W03R02AKey, RPW03R02AKey);

}  // namespace
}  // namespace quimbor
