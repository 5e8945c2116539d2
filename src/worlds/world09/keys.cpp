#include "templates/stories/road_key_video.h"
#include "templates/stories/world_intro_video.h"

namespace quimbor {
namespace {

// The world's introduction, and its roads' keys, whose rules its description gives (content/world09/world.yaml).
QUIMBOR_INTRODUCTION(W09R00A00, RPW09R00A00);

QUIMBOR_KEY_CLASS(W09R01AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W09R02AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W09R03AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W09R01AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W09R02AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W09R03AKeyMovie, ActivityKeyMovieAlt);
struct RPW09R01AKey : RPRoad01Key {};
struct RPW09R02AKey : RPRoad02Key {};
struct RPW09R03AKey : RPRoad03Key {};
QUIMBOR_SLOT(W09R01AKey, RPW09R01AKey);
QUIMBOR_SLOT(W09R02AKey, RPW09R02AKey);
QUIMBOR_SLOT(W09R03AKey, RPW09R03AKey);

}  // namespace
}  // namespace quimbor
