/*
 * Registers the world's introduction and, for each of its three roads, a key class, a key film
 * class and the resources that go with the key.
 */
#include "templates/stories/road_key_video.h"
#include "templates/stories/world_intro_video.h"

namespace quimbor {
namespace {

// The world's introduction, and its roads' keys, whose rules its description gives (content/world05/world.yaml).
QUIMBOR_INTRODUCTION(W05R00A00, RPW05R00A00);

QUIMBOR_KEY_CLASS(W05R01AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W05R02Akey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W05R03AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W05R01AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W05R02AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W05R03AKeyMovie, ActivityKeyMovieAlt);
// Roads 1 and 3 name their world and road to DescribedOpening; road 2 takes RPRoad02Key as it
// stands.
struct RPW05R01Akey : DescribedOpening<RPRoad01Key> {
    RPW05R01Akey() : DescribedOpening("05", "01") {}
};
struct RPW05R02AKey : RPRoad02Key {};
struct RPW05R03AKey : DescribedOpening<RPRoad03Key> {
    RPW05R03AKey() : DescribedOpening("05", "03") {}
};
QUIMBOR_SLOT(W05R01AKey, RPW05R01Akey);
QUIMBOR_SLOT(W05R02AKey, RPW05R02AKey);
QUIMBOR_SLOT(W05R03AKey, RPW05R03AKey);

}  // namespace
}  // namespace quimbor
