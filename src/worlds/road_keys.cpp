/*
 * Declares the key activities of nine worlds with three roads each. Every road gets two component
 * classes, one on each movie template, and a table type derived from the one shared by all roads
 * of its number. The classes differ in the name under which they fetch their rule, and the tables
 * mostly in their type alone. A slot line ties a table to the road's AKey name; the AKeyMovie
 * classes get no slot here.
 */
#include "support/worlds.h"
#include "templates/stories/road_key_video.h"

namespace quimbor {
namespace {

// A key's table with the opening clips that its road's description gives in place of the usual ones; neither is played.
template <class Road>
struct DescribedOpening : Road {
    // The pair must name a road that has a description, because the result of the search is used
    // directly. Both parts are two-digit text, such as "05" and "01".
    DescribedOpening(std::string_view world, std::string_view road) {
        const RoadDescription& described = *FindRoad(world, road);
        // The Road base is built first, so this call comes after whatever its constructor has set.
        // The this-> is required: Road is a template parameter, and an inherited member would not
        // be found by its bare name. The clip names are copied into strings of their own.
        this->SetOpening(std::string(described.openingFirst), std::string(described.openingSecond), "");
    }
};

// #Name turns the class name into text, so W01R01AKey asks for the rule of "W01R01AKey". The
// spelling is therefore data: renaming a class, or changing the case of one letter, changes which
// rule is asked for. The rule is fetched whenever an object is constructed, and goes straight to
// the template's constructor.
#define QUIMBOR_KEY_CLASS(Name, Template)             \
    struct Name : Template {                          \
        Name() : Template(DescribedKeyRule(#Name)) {} \
    };                                                \
    QUIMBOR_COMPONENT(Name)

// Each road has a key class on either template, whose rule its description gives (content/worldNN/world.yaml).
QUIMBOR_KEY_CLASS(W01R01AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W01R02AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W01R03AKey, ActivityKeyMovie);
// A class of its own, with its own rule name: it asks for "W01R01AKeyMovie" and shares nothing
// with W01R01AKey but the macro.
QUIMBOR_KEY_CLASS(W01R01AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W01R02AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W01R03AKeyMovie, ActivityKeyMovieAlt);
// Empty, but a distinct type, so that each world's slot has its own table. The contents come from
// RPRoad01Key, and a change there reaches road 1 of all nine worlds.
struct RPW01R01AKey : RPRoad01Key {};
QUIMBOR_SLOT(W01R01AKey, RPW01R01AKey);
struct RPW01R02AKey : RPRoad02Key {};
QUIMBOR_SLOT(W01R02AKey, RPW01R02AKey);
struct RPW01R03AKey : RPRoad03Key {};
QUIMBOR_SLOT(W01R03AKey, RPW01R03AKey);

QUIMBOR_KEY_CLASS(W02R01AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W02R02AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W02R03AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W02R01AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W02R02AKeyMovie, ActivityKeyMovieAlt);
// The small k is part of the text passed to DescribedKeyRule.
QUIMBOR_KEY_CLASS(W02R03AkeyMovie, ActivityKeyMovieAlt);
struct RPW02R01AKey : RPRoad01Key {};
QUIMBOR_SLOT(W02R01AKey, RPW02R01AKey);
struct RPW02R02AKey : RPRoad02Key {};
QUIMBOR_SLOT(W02R02AKey, RPW02R02AKey);
struct RPW02R03AKey : RPRoad03Key {};
QUIMBOR_SLOT(W02R03AKey, RPW02R03AKey);

QUIMBOR_KEY_CLASS(W03R01AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W03R03AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W03R01AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W03R03AKeyMovie, ActivityKeyMovieAlt);
struct RPW03R01AKey : RPRoad01Key {};
struct RPW03R03AKey : RPRoad03Key {};
QUIMBOR_SLOT(W03R01AKey, RPW03R01AKey);
QUIMBOR_SLOT(W03R03AKey, RPW03R03AKey);
// Road 2 is declared apart from roads 1 and 3, but follows the same pattern. The slot line makes
// the pairing, not the place in the list.
struct RPW03R02AKey : RPRoad02Key {};
QUIMBOR_KEY_CLASS(W03R02AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W03R02AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_SLOT(W03R02AKey, RPW03R02AKey);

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

QUIMBOR_KEY_CLASS(W05R01AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W05R02Akey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W05R03AKey, ActivityKeyMovie);
QUIMBOR_KEY_CLASS(W05R01AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W05R02AKeyMovie, ActivityKeyMovieAlt);
QUIMBOR_KEY_CLASS(W05R03AKeyMovie, ActivityKeyMovieAlt);
// Roads 1 and 3 of this world put their described clips over the shared opening. The numbers are
// fixed in the constructor, so the table can still be built without arguments, like the plain
// ones.
struct RPW05R01Akey : DescribedOpening<RPRoad01Key> {
    RPW05R01Akey() : DescribedOpening("05", "01") {}
};
// Road 2 keeps the opening of its shared table.
struct RPW05R02AKey : RPRoad02Key {};
struct RPW05R03AKey : DescribedOpening<RPRoad03Key> {
    RPW05R03AKey() : DescribedOpening("05", "03") {}
};
QUIMBOR_SLOT(W05R01AKey, RPW05R01Akey);
QUIMBOR_SLOT(W05R02AKey, RPW05R02AKey);
QUIMBOR_SLOT(W05R03AKey, RPW05R03AKey);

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

// A further world in this pattern takes six classes, three tables and three slots, with each table
// declared above the slot that names it.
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
