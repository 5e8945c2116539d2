/*
 * Plays pupils who log in, win stars and come back after a restart, and checks what their stored
 * records hold. LogIn registers a name that the check does not know and then loads it, after which
 * Saves() works on that pupil until another is loaded. Restart builds a new engine on the same
 * data folder, so what is read after it comes from storage. Some tests write the stored texts
 * themselves, to set up damage or a pupil known from elsewhere.
 */
#include "core/globals.h"
#include "core/string_cipher.h"
#include "engine/engine_fixture.h"
#include "engine/platform/preferences.h"
#include "support/worlds.h"

namespace quimbor {
namespace {

class Progress : public EngineTest {
protected:
    static SaveManager& Saves() { return SaveManager::Instance(); }

    static void LogIn(std::string_view name) {
        if (!Saves().RequestSaveDataCheck(name)) Saves().CreateNewSaveFile(name);
        Saves().LoadData(name);
    }
};

TEST_F(Progress, StarsOnlyRiseAddUpAndSurviveARestart) {
    LogIn("Iñaki");
    // A new record counts each world, its keys and its stars, and each road's key and its activities that count from
    // the outset; and the version and the total.
    size_t entries = 2;
    for (const WorldDescription& world : kWorldDescriptions) {
        entries += 2;
        for (const RoadDescription& road : world.roads) entries += 1 + road.Counted();
    }
    EXPECT_EQ(Saves().Record().stars.size(), entries);
    EXPECT_EQ(Saves().GetWorldActivies("01"), 14);
    for (int stars : {2, 3, 1}) Saves().SaveStars("02", "01", "00", stars);
    Saves().SaveStars("03", "03", "07", 2);  // not in a new record
    Saves().AddRoadKey("03", "03");
    Saves().SetIntroStars("05");
    Saves().SaveAdvance("03", "02", "01");

    Restart();
    ASSERT_TRUE(Saves().LoadData("IÑAKI"));
    Saves().UpdateTotalStars();
    EXPECT_EQ(Saves().GetStars("02", "01", "00"), 3);
    EXPECT_EQ(Saves().GetWorldStars("03"), 2);
    // World 04 was left alone and gives -1; world 05 gives 0 after SetIntroStars.
    EXPECT_EQ(Saves().GetWorldStars("04"), -1);
    EXPECT_EQ(Saves().GetWorldStars("05"), 0);
    // 3 stars from world 02, where the later 1 did not lower the 3, and 2 from world 03. The
    // road's key and SetIntroStars add none.
    EXPECT_EQ(Saves().GetTotalStars(), 5);
    EXPECT_EQ(Saves().RequestRoadStars("03", "03"), 3);
    EXPECT_EQ(Saves().GetLastRoad("03"), "02");
    EXPECT_EQ(Saves().GetLastActivity("03", "02"), "01");
    EXPECT_EQ(Saves().GetLastActivity("03", "00"), "");
}

TEST_F(Progress, RegisteringNeverReplacesAStoredRecord) {
    Saves().LoadData("ana");
    Saves().SaveStars("01", "01", "00", 3);
    LogIn("Ana");
    LogIn("Ana");
    EXPECT_EQ(Saves().GetTotalStars(), 3);
    EXPECT_EQ(Preferences::GetString("saveFilesNames"), R"(["ana"])");
}

TEST_F(Progress, DamagedTextsAreKeptAsideAndThePupilStartsAnew) {
    LogIn("ana");
    Saves().SaveStars("01", "01", "00", 3);
    Preferences::SetString("saveFilesNames", "[1,");
    // Valid JSON, but its stars are a number where a record has entries, so it counts as damaged
    // all the same.
    Preferences::SetString("leo.save", R"({"stars": 7})");
    LogIn("leo");
    EXPECT_EQ(Saves().GetTotalStars(), 0);
    EXPECT_EQ(Preferences::GetString("saveFilesNames.damaged"), "[1,");
    EXPECT_EQ(Preferences::GetString("leo.save.damaged"), R"({"stars": 7})");
    LogIn("ana");
    EXPECT_EQ(Saves().GetTotalStars(), 3);
}

TEST_F(Progress, AskingAboutAnotherPupilDoesNotStoreThisRecordUnderHerName) {
    Preferences::SetString("udata", StringCipher::EncryptLocal(R"({"leo": "hash"})"));
    LogIn("ana");
    // Leo has no record of his own here; the yes comes from the encrypted udata.
    EXPECT_TRUE(Saves().RequestSaveDataCheck("Leo"));
    Saves().SaveStars("01", "01", "00", 3);
    EXPECT_FALSE(Preferences::HasKey("leo.save"));
}

// An activity that a record lists only once it has stars joins, as it would have where it was won.
TEST_F(Progress, TheServerRaisesEntriesAddsActivitiesAndKeysWonApartAddUp) {
    LogIn("ana");
    Saves().SaveStars("01", "01", "00", 2);
    Saves().SaveStars("01", "01", "01", 2);
    Saves().AddRoadKey("01", "01");
    Saves().CarryOverSaveValuesFromServer(
        {{"W01R01A00", 3}, {"W01R01A01", 1}, {"W01R01A03", 3}, {"W01R01A05", 0}, {"W01R02HasKey", 1}, {"W01Keys", 1}});

    Restart();
    LogIn("ana");
    EXPECT_EQ(Saves().GetStars("01", "01", "03"), 3);
    EXPECT_EQ(Saves().GetStars("01", "01", "05"), -1);
    // The higher value wins: 3 for activity 00, 2 for 01, and 3 for the new 03; 05 came with 0 and
    // stays out.
    EXPECT_EQ(Saves().GetTotalStars(), 8);
    // Road 01's key was won here and road 02's came from the server. Each side counts 1, so the
    // larger count alone would give 1, not 2.
    EXPECT_EQ(Saves().GetRoadKeys("01"), 2);
}

TEST_F(Progress, OpeningAnActivityEndsAPauseAndIsRecordedUntilTheNextEngine) {
    Globals::LoadActivity("03", "00", "00");  // an introduction needs no record
    LogIn("ana");
    Globals::ForceSaveInstance();
    Globals::Pause();
    Globals::LoadActivity("03", "02", "01");
    EXPECT_EQ(Time::scale, 1);
    EXPECT_TRUE(Scene::Changing());
    EXPECT_EQ(Saves().GetLastActivity("03", "02"), "01");

    Restart();
    EXPECT_EQ(Globals::currentWorld, "01");
    EXPECT_FALSE(Globals::save);
}

}  // namespace
}  // namespace quimbor
