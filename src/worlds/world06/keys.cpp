#include "templates/stories/road_key_video.h"
#include "templates/stories/world_intro_video.h"

namespace quimbor {
namespace {

// The world's introduction, and its roads' keys, whose rules its description gives (content/world06/world.yaml).
QUIMBOR_INTRODUCTION(W06R00A00, RPW06R00A00);

QUIMBOR_KEY_CLASS(W06R01AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W06R02AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W06R03AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W06R01AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W06R02AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W06R03AKeyMovie, ActivityKeyMovieAlt);
struct RPW06R01AKey : RPRoad01Key {};
struct RPW06R02AKey : RPRoad02Key {};
struct RPW06R03AKey : RPRoad03Key {};
QUIMBOR_SLOT(W06R01AKey, RPW06R01AKey);
QUIMBOR_SLOT(W06R02AKey, RPW06R02AKey);
QUIMBOR_SLOT(W06R03AKey, RPW06R03AKey);

}  // namespace
}  // namespace quimbor
