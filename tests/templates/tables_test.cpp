/*
 * Checks two tables of templates: one takes its asset paths from the current slot, the other
 * reduces the syllables of its words to lists without repeats.
 */
#include "activity_frame/slot.h"
#include "engine/engine_fixture.h"
#include "templates/stories/video_tables.h"
#include "templates/words/word_tables.h"

namespace quimbor {
namespace {

using testing::ElementsAre;
using TablesTest = EngineTest;

TEST_F(TablesTest, PathsFollowTheCurrentSlot) {
    // The slot has to be current before the table is constructed, since the expected paths carry
    // its world and road.
    Slot{"04", "02", "Key"}.MakeCurrent();
    const RPRoad02Key key;
    EXPECT_EQ(key.moviePath, "Movies/World04/Road02/ActivityKey/");
    EXPECT_EQ(key.bad.back(), "Prefabs/World04/Road02/ActivityKey/W04anitabad3");
    EXPECT_EQ(key.finalVideo, "Prefabs/World04/W04finalvid");
}

TEST_F(TablesTest, SyllablesAreListedOnceInTheOrderOfTheirWords) {
    RPCompleteWord table;
    table.stringArrayList = {{"pe", "rro"}, {"pe", "ra"}, {"ra", "tón"}};
    table.specialSyllables = {{"pera", "ra"}, {"ratón", "ra"}};
    // "pe" and "ra" each occur in two words and keep the place of their first occurrence. Both
    // special pairs name "ra", which leaves one entry.
    table.GenerateUniqueSyllablesArray();
    EXPECT_THAT(table.uniqueSyllables, ElementsAre("pe", "rro", "ra", "tón"));
    EXPECT_THAT(table.uniqueSpecialSyllables, ElementsAre("ra"));
    EXPECT_EQ(table.CombineStringsAt(2, ""), "ratón");
}

}  // namespace
}  // namespace quimbor
