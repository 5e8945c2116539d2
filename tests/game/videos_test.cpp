/*
 * Plays the key videos, introductions, songs and recaps and checks what is heard, what is saved
 * and which menu follows. The key tests save the pupil's progress first and then open the slot,
 * with the logic class under test put into its prefab. The pupil then plays, pauses or leaves.
 * Results are read from the Globals state and from the driver's list of heard clips, in which
 * videos appear as well.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/prefab.h"
#include "engine/video/video_player.h"
#include "game/game_fixture.h"
#include "login/test_pupil.h"
#include "support/files.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

using testing::ElementsAre;
using Menus = Globals::Menus;

class VideosTest : public GameTest {
protected:
    // The pupil has that many stars on the slot's road, and that many keys from the world's other roads.
    void GiveProgress(const Slot& slot, int stars, int keys) {
        LogInTestPupil();
        // Three stars go to each activity from 00 on and the last takes the rest: 10 stars become
        // 3, 3, 3 and 1. With 0 stars nothing is saved.
        for (int activity = 0; stars > 0; ++activity, stars -= 3) {
            Globals::save->SaveStars(slot.world, slot.road, fmt::format("{:02}", activity), std::min(stars, 3));
        }
        for (int key = 0; key < keys; ++key) {
            // Keys alternate between the two other roads and never touch the slot's own. For road
            // 02, keys 0, 1 and 2 go to (2+0)%3+1 = 3, (2+1)%3+1 = 1 and 3 again.
            Globals::save->AddRoadKey(slot.world, fmt::format("{:02}", (std::stoi(slot.road) + key % 2) % 3 + 1));
        }
    }

    // Opens a slot whose template carries that class in place of its own.
    Pupil OpenWithClass(const Slot& slot, const std::string& className) {
        // Opening the slot by its own name makes it the current one; only its logic node is
        // replaced afterwards.
        Do("open " + slot.Name());
        EXPECT_TRUE(driver->WaitUntil([] { return bool(Scene::FindFirst<IBaseGameLogic>()); }, 5));
        Destroy(Scene::FindFirst<IBaseGameLogic>()->node);
        driver->Step();

        const auto file = std::filesystem::path(QUIMBOR_CATALOGUE) / ToLower(slot.PrefabKey() + ".prefab");
        auto tree = nlohmann::ordered_json::parse(ReadFile(file));
        // The logic is taken to be the first component of the prefab. Only its type changes, so
        // the new class is built from the data stored for the old one.
        tree.at("components").at(0).at("type") = className;
        Prefab(tree).Instantiate();
        return Pupil(*driver, Pupil::Skill::Good);
    }

    // The names of the clips heard from that folder.
    Strings HeardIn(const std::string& folder) {
        // Names come in the order of hearing, without folder or extension. Keys are lower-cased
        // before the search, so the folder must be given in small letters.
        Strings names;
        for (const HeardClip& clip : driver->Heard()) {
            const std::filesystem::path key = ToLower(clip.key);
            if (key.string().find(folder) != std::string::npos) names.push_back(key.stem());
        }
        return names;
    }

    // Null when nothing plays, so callers that use the result at once rely on a video running at
    // that moment.
    static Ref<VideoPlayer> Playing() {
        for (const Ref<VideoPlayer>& player : Scene::FindAll<VideoPlayer>()) {
            if (player->IsPlaying()) return player;
        }
        return nullptr;
    }
};

// The class name also gives the slot, as world and road are cut from fixed places: W01R03AKeyMovie
// yields 01 and 03.
struct KeyCase {
    std::string className;
    int stars, keysBefore;
    Strings videos;
    bool granted;
    // Where the pupil is left on the road; empty when she goes to the map.
    std::string lastActivity;
};

// PrintToStringParamName makes the test's name from this text, so it may hold only letters, digits
// and underscores, and no two rows may share class, stars and keys.
void PrintTo(const KeyCase& row, std::ostream* out) {
    *out << row.className << "_" << row.stars << "Stars_" << row.keysBefore << "Keys";
}

class RoadKey : public VideosTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(RoadKey, StarsAndKeysChooseTheVideosAndTheGrant) {
    const KeyCase& row = GetParam();
    const Slot slot{row.className.substr(1, 2), row.className.substr(4, 2), "Key"};
    GiveProgress(slot, row.stars, row.keysBefore);
    OpenWithClass(slot, row.className).PlayToTheEnd();

    EXPECT_EQ(HeardIn("prefabs/"), row.videos);
    EXPECT_EQ(Globals::save->GetRoadKeyState(slot.world, slot.road), row.granted);
    // The bool adds 0 or 1. Grants are counted, not distinct roads: the row that starts with 3
    // keys on two roads ends with 4.
    EXPECT_EQ(Globals::save->GetRoadKeys(slot.world), row.keysBefore + row.granted);
    EXPECT_EQ(Globals::currentMenu, row.lastActivity.empty() ? Menus::WorldSelection : Menus::ActivitySelection);
    if (row.lastActivity.empty()) return;
    // The road screen itself opens at the key, where her progress says that she was.
    EXPECT_EQ(Slot::Current().Name(), slot.Name());
    const Strings leftAt{Globals::CurrentActivityRoad01, Globals::CurrentActivityRoad02,
                         Globals::CurrentActivityRoad03};
    EXPECT_EQ(leftAt.at(std::stoi(slot.road) - 1), row.lastActivity);
}

// Several rows stand in pairs on either side of a limit, such as 9 and 10 stars for
// W01R01AKeyMovie but 13 and 14 for W01R01AKey. The digit of the first video is the keys held
// before, modulo 3, plus 1: with 2 keys it is 3, and with 3 keys it is 1 again. A grant on top of
// two or more keys adds the final video and leads to the map.
const KeyCase kKeyCases[] = {
    {"W01R01AKeyMovie", 9, 0, {"w01tomasbad1"}, false, "06"},
    {"W01R01AKeyMovie", 10, 0, {"w01tomasgood1"}, true, "06"},
    {"W01R02AKeyMovie", 7, 1, {"w01anitabad2"}, false, "04"},
    {"W01R02AKeyMovie", 8, 1, {"w01anitagood2"}, true, "04"},
    {"W01R03AKeyMovie", 9, 2, {"w01nicobad3"}, false, "05"},
    {"W01R03AKeyMovie", 10, 2, {"w01nicogood3", "w01finalvid"}, true, ""},
    {"W02R03AkeyMovie", 8, 0, {"w02nicogood1"}, true, "03"},
    {"W02R02AKeyMovie", 8, 3, {"w02anitagood1", "w02finalvid"}, true, ""},
    {"W01R01AKey", 13, 0, {"w01tomasbad1"}, false, "06"},
    {"W01R01AKey", 14, 1, {"w01tomasgood2"}, true, "06"},
    {"W02R01AKey", 10, 2, {"w02tomasgood3", "w02finalvid"}, true, ""},
    {"W03R01AKeyMovie", 7, 0, {"w03tomasbad1"}, false, "03"},
    {"W03R01AKey", 8, 0, {"w03tomasgood1"}, true, "03"},
    {"W03R03AKeyMovie", 8, 2, {"w03nicogood3", "w03finalvid"}, true, ""},
    {"W03R03AKeyMovie", 7, 2, {"w03nicobad3"}, false, "11"},
    // Twelve stars are all that the first four activities can give, and this class wants 22.
    {"W03R03AKey", 12, 0, {"w03nicobad1"}, false, "11"},
    {"W03R02AKeyMovie", 7, 0, {"w03anitabad1"}, false, "03"},
    {"W03R02AKeyMovie", 8, 1, {"w03anitagood2"}, true, "03"},
    {"W03R02AKey", 7, 1, {"w03anitabad2"}, false, "03"},
    {"W03R02AKey", 8, 0, {"w03anitagood1"}, true, "03"},
    {"W04R01AKeyMovie", 8, 0, {"w04tomasgood1"}, true, "03"},
    {"W04R02AKey", 7, 1, {"w04anitabad2"}, false, "03"},
    // Eight stars free Nico with the class that counts four activities, not with the one that counts all twelve.
    {"W04R03AKey", 8, 0, {"w04nicogood1"}, true, "11"},
    {"W04R03AKeyMovie", 8, 0, {"w04nicobad1"}, false, "11"},
    {"W04R03AKeyMovie", 24, 2, {"w04nicogood3", "w04finalvid"}, true, ""},
    {"W05R01AKey", 7, 0, {"w05tomasbad1"}, false, "03"},
    {"W05R02Akey", 8, 1, {"w05anitagood2"}, true, "03"},
    {"W05R03AKey", 23, 1, {"w05nicobad2"}, false, "11"},
    {"W05R03AKeyMovie", 24, 2, {"w05nicogood3", "w05finalvid"}, true, ""},
    {"W06R01AKeyMovie", 8, 0, {"w06tomasgood1"}, true, "03"},
    {"W06R03AKey", 23, 0, {"w06nicobad1"}, false, "11"},
    {"W06R03AKeyMovie", 8, 2, {"w06nicogood3", "w06finalvid"}, true, ""},
    {"W07R02AKeyMovie", 7, 1, {"w07anitabad2"}, false, "03"},
    {"W07R03AKey", 24, 0, {"w07nicogood1"}, true, "11"},
    {"W07R03AKeyMovie", 8, 2, {"w07nicogood3", "w07finalvid"}, true, ""},
    {"W08R01AKey", 7, 0, {"w08tomasbad1"}, false, "03"},
    {"W08R03AKey", 24, 0, {"w08nicogood1"}, true, "11"},
    {"W08R03AKeyMovie", 8, 2, {"w08nicogood3", "w08finalvid"}, true, ""},
    // Both classes of a road count all its activities: seven on roads 1 and 2, five on road 3.
    {"W09R01AKey", 13, 0, {"w09tomasbad1"}, false, "06"},
    {"W09R02AKeyMovie", 14, 1, {"w09anitagood2"}, true, "06"},
    {"W09R03AKey", 9, 2, {"w09nicobad3"}, false, "04"},
    {"W09R03AKeyMovie", 10, 2, {"w09nicogood3", "w09finalvid"}, true, ""},
};

INSTANTIATE_TEST_SUITE_P(Classes, RoadKey, testing::ValuesIn(kKeyCases), testing::PrintToStringParamName());

TEST_F(VideosTest, AKeyVideoWaitsBehindTheExitDialogAndLeavingGrantsNothing) {
    const Slot slot{"01", "02", "Key"};
    GiveProgress(slot, 10, 0);
    Pupil pupil = OpenWithClass(slot, "W01R02AKey");
    pupil.Wait(2);
    pupil.Tap(pupil.At("MapButton"));
    // Read after the tap, so this is where the dialog stopped the film. After 30 seconds behind
    // the dialog and one of play, it may have moved on by that one second only.
    const double pausedAt = Playing()->Position();
    pupil.Wait(30);
    pupil.Tap(pupil.At("CancelBttn"));
    pupil.Wait(1);
    ASSERT_TRUE(Playing());
    EXPECT_NEAR(Playing()->Position(), pausedAt + 1, 0.2);

    pupil.Tap(pupil.At("MapButton"));
    pupil.Tap(pupil.At("AcceptBttn"));
    EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 0.1));
    EXPECT_EQ(Globals::save->GetRoadKeys("01"), 0);
    EXPECT_EQ(Globals::CurrentActivityRoad02, "04");
}

TEST_F(VideosTest, AKeyVideoThatStallsCountsAsWatched) {
    const Slot slot{"02", "03", "Key"};
    GiveProgress(slot, 8, 0);
    Pupil pupil = OpenWithClass(slot, "W02R03AKey");
    pupil.Wait(1);
    // Pausing the player directly, without the dialog, imitates a film that hangs.
    Playing()->Pause();
    EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 3));
    EXPECT_EQ(Globals::save->GetRoadKeys("02"), 1);
}

// The final video of the world's third key, each kind of key watching it in its own way.
TEST_F(VideosTest, AFinalVideoEndsByItsTimerOrWhenItStopsByItself) {
    // Either node name stands for the final video. The null check comes first, as nothing may be
    // playing between two videos.
    const auto finalPlaying = [] {
        return Playing() && (Playing()->node->name == "FinalMovieObject" || Playing()->node->name == "SubVid");
    };
    {
        const Slot slot{"01", "03", "Key"};
        GiveProgress(slot, 10, 2);
        Pupil pupil = OpenWithClass(slot, "W01R03AKeyMovie");
        ASSERT_TRUE(pupil.WaitUntil(finalPlaying, 120));
        // Held before the pause, since Playing() finds only players that are running.
        const Ref<VideoPlayer> player = Playing();
        player->Pause();
        // However still it stands, it counts as finished only half a second after its length.
        pupil.Wait(player->Length());
        EXPECT_FALSE(pupil.Done());
        EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 1));
        EXPECT_EQ(Globals::save->GetRoadKeys("01"), 3);
        EXPECT_EQ(Globals::currentMenu, Menus::WorldSelection);
    }
    Restart();
    {
        const Slot slot{"02", "01", "Key"};
        GiveProgress(slot, 10, 2);
        Pupil pupil = OpenWithClass(slot, "W02R01AKey");
        ASSERT_TRUE(pupil.WaitUntil(finalPlaying, 120));
        // Stopping ends the activity without waiting for the video's length. The pupil then stays
        // with the road's activities, whereas in the table the same class and progress, played to
        // the end, lead to the map.
        Playing()->Stop();
        EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 1));
        EXPECT_EQ(Globals::save->GetRoadKeys("02"), 3);
        EXPECT_EQ(Globals::currentMenu, Menus::ActivitySelection);
    }
}

TEST_F(VideosTest, AnIntroductionStartsItsWorldWhetherWatchedOrSkipped) {
    Open("W01R00A00").PlayToTheEnd();
    // A world has -1 stars until it is started and 0 from then on.
    EXPECT_EQ(Globals::save->GetWorldStars("01"), 0);

    Pupil pupil = Open("W02R00A00");
    pupil.Wait(3);
    EXPECT_EQ(Globals::save->GetWorldStars("02"), -1);
    pupil.Tap(pupil.At("MapButton"));
    pupil.Tap(pupil.At("AcceptBttn"));
    // A second answer comes too late.
    pupil.Tap(pupil.At("CancelBttn"));
    // The dialog is still there after the exit was accepted, so the late tap must be ignored and
    // not resume the video.
    EXPECT_TRUE(Scene::Find("ExitMenu"));
    EXPECT_FALSE(Playing());
    EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 1));
    EXPECT_EQ(Globals::save->GetWorldStars("02"), 0);
    EXPECT_EQ(Globals::currentMenu, Menus::ActivitySelection);
    EXPECT_EQ(Globals::currentRoad, "01");
}

TEST_F(VideosTest, TheBodySongsClassesReportAlikeAndDifferInTheirPraise) {
    for (const auto& [className, praise] :
         StringMap{{"W01R03A00", "quib_next_challenge"}, {"W01R03A00GameLogic", "quibyoudiditgreatwork"}}) {
        // A fresh game for each class, because the check below takes the first praise heard.
        Restart();
        Pupil pupil = OpenWithClass({"01", "03", "00"}, className);
        pupil.PlayToTheEnd();
        pupil.Wait(15);
        EXPECT_EQ(HeardIn("generals/quib").at(0), praise);
        EXPECT_EQ(AdminSesionKVT::Instance()->WaitingResults().back().directorio, "MW01R03A00");
    }
}

TEST_F(VideosTest, ARecapReadsEachItemInItsOwnBubble) {
    for (const auto& [slot, items] :
         std::map<std::string, int>{{"W01AOutro", 13}, {"W02AOutro", 12}, {"W03AOutro", 13}}) {
        Restart();
        Pupil pupil = Open(slot);
        for (int item = 0; item < items; ++item) {
            // Items count from 0, so item n is being read once n + 1 clips have been heard. The
            // last clip is then that item's own.
            ASSERT_TRUE(pupil.WaitUntil([&] { return std::ssize(HeardIn("/outro/")) > item; }, 15));
            EXPECT_EQ(HeardIn("/outro/").back(), fmt::format("outro{}", item));
            const Ref<Node> bubble = pupil.At(fmt::format("ExpandableButtons/Item{}/ExpandableTextBox", item));
            const Ref<RichText> text = bubble->Child("TextBubbleBody/Text")->Get<RichText>();
            EXPECT_TRUE(text->visible && !text->Overflows() && text->DrawnSize() >= 28) << text->text;
            for (int other = 0; other < items; ++other) {
                // A bubble may lie over its own button, but no part of it over another's.
                if (other == item) continue;
                const Rect button =
                    pupil.At(fmt::format("ExpandableButtons/Item{}", other))->Get<Sprite>()->WorldBounds().Flat();
                for (const Ref<Sprite>& part : bubble->GetAllInTree<Sprite>()) {
                    EXPECT_FALSE(part->WorldBounds().Flat().Overlaps(button))
                        << slot << ": bubble " << item << " covers button " << other;
                }
            }
        }
        EXPECT_EQ(std::ssize(pupil.Touchable("ExpandableButtons")), items);
    }
}

TEST_F(VideosTest, TheAnimalsRecapHasNoStrayCapital) {
    const Ref<Node> bubble = Open("W02AOutro").At("ExpandableButtons/Item4/ExpandableTextBox");
    // Five clips mean that outro0 to outro4 have started, so the bubble of Item4 is the one to
    // look at.
    ASSERT_TRUE(driver->WaitUntil([&] { return HeardIn("/outro/").size() == 5; }, 60));
    EXPECT_EQ(bubble->Child("TextBubbleBody/Text")->Get<RichText>()->PlainText(),
              "Escuchar palabras y reconocer las vocales que tienen.");
}

TEST_F(VideosTest, ATapEndsTheRecapsReadingAndTheMapShowsTheNextWorld) {
    Pupil pupil = Open("W01AOutro");
    ASSERT_TRUE(pupil.WaitUntil([&] { return HeardIn("/outro/").size() == 2; }, 30));
    for (int tap = 0; tap < 2; ++tap) {
        pupil.Tap(pupil.At("ExpandableButtons/Item8"));
        // Eight seconds leave time for another item to start if the reading went on, which would
        // add a name to the list below.
        pupil.Wait(8);
    }
    EXPECT_THAT(HeardIn("/outro/"), ElementsAre("outro0", "outro1", "outro8", "outro8"));

    pupil.Tap(pupil.At("MapButton"));
    EXPECT_EQ(Globals::currentMenu, Menus::WorldSelection);
    EXPECT_EQ(Globals::currentWorld, "02");
}

}  // namespace
}  // namespace quimbor
