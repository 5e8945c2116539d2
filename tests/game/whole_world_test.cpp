/*
 * Plays through the menus of a world, with one run of both tests for every world that
 * MenuNavigation lists, and checks the key videos heard and the keys saved. The constructor enters
 * the world from the map, PlayAndReturn plays one activity and comes home, and a tap on a road's
 * key then brings its video.
 */
#include <regex>

#include "game/game_fixture.h"
#include "game/menu_navigation.h"

namespace quimbor {
namespace {

using testing::ElementsAre;

// A new pupil goes through a world by finger alone.
class WholeWorld : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    WholeWorld() {
        Do("open map");
        menus.TapWorld(world);
    }

    void PlayAndReturn(const Slot& slot, Pupil::Skill skill) {
        menus.TapSlot(slot.Name());
        // Each activity gets a new pupil on the same driver, so the driver's list of clips spans
        // the whole run.
        Pupil pupil(*driver, skill);
        pupil.PlayToTheEnd();

        pupil.Wait(5);
        ASSERT_TRUE(pupil.WaitUntil([] { return bool(MenuNavigation::HomeButton()); }, 30)) << slot.Name();
        pupil.Tap(MenuNavigation::HomeButton());
    }

    std::vector<Slot> ActivitiesOf(const std::string& road) const { return MenuNavigation::ActivitiesOf(world, road); }

    // Such as "tomasgood1".
    Strings KeyVideosSeen() {
        Strings videos;
        for (const HeardClip& clip : driver->Heard()) {
            const std::string name = std::filesystem::path(clip.key).filename();
            // A key video is named after its world and a road's child; an activity's own films are not.
            static const std::regex kKeyVideo(R"(w\d\d((tomas|anita|nico)(good|bad)\d|finalvid))");
            // For world "03", "w03tomasgood1" passes and is kept as "tomasgood1", without the
            // three characters of the world.
            if (name.starts_with("w" + world) && std::regex_match(name, kKeyVideo)) videos.push_back(name.substr(3));
        }
        return videos;
    }

    const std::string world = GetParam();
    MenuNavigation menus{*driver};
};

TEST_P(WholeWorld, ThreeRoadsWinThreeKeysAndTheFinalVideo) {
    for (const std::string road : {"01", "02", "03"}) {
        // An ASSERT inside PlayAndReturn leaves just that function; this wrapper makes its failure
        // end the test too.
        for (const Slot& slot : ActivitiesOf(road)) ASSERT_NO_FATAL_FAILURE(PlayAndReturn(slot, Pupil::Skill::Good));
        menus.TapKey(road);
    }
    menus.AwaitMap();
    EXPECT_THAT(KeyVideosSeen(), ElementsAre("tomasgood1", "anitagood2", "nicogood3", "finalvid"));
    EXPECT_EQ(Globals::save->GetRoadKeys(world), 3);
}

TEST_P(WholeWorld, TooFewStarsWinNoKey) {
    // One activity of the first road, played badly.
    PlayAndReturn(ActivitiesOf("01").at(1), Pupil::Skill::Bad);
    menus.TapKey("01");
    menus.AwaitRoads();
    EXPECT_THAT(KeyVideosSeen(), ElementsAre("tomasbad1"));
    EXPECT_EQ(Globals::save->GetRoadKeys(world), 0);
}

INSTANTIATE_TEST_SUITE_P(Worlds, WholeWorld, testing::ValuesIn(MenuNavigation::Worlds()),
                         [](const auto& row) { return "W" + row.param; });

}  // namespace
}  // namespace quimbor
