#include "templates/stories/road_key_video.h"
#include "templates/stories/world_intro_video.h"

namespace quimbor {
namespace {

// The world's introduction, and its roads' keys, whose rules its description gives (content/world02/world.yaml).
QUIMBOR_INTRODUCTION(W02R00A00, RPW02R00A00);

QUIMBOR_KEY_CLASS(W02R01AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W02R02AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W02R03AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W02R01AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W02R02AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W02R03AkeyMovie, ActivityKeyMovieAlt);
struct RPW02R01AKey : RPRoad01Key {};
QUIMBOR_SLOT(W02R01AKey, RPW02R01AKey);
struct RPW02R02AKey : RPRoad02Key {};
QUIMBOR_SLOT(W02R02AKey, RPW02R02AKey);
struct RPW02R03AKey : RPRoad03Key {};
QUIMBOR_SLOT(W02R03AKey, RPW02R03AKey);

}  // namespace
}  // namespace quimbor
