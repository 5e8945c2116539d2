/*
 * Checks that saved preferences survive a killed process, a second copy, a full disk and damage to
 * their file. Values are set on a PreferencesFile, written by Flush or when it is destroyed, and
 * read back by opening the folder anew, so what is compared comes from the disk. Errors are
 * expected in the log, which is emptied before each test and again by each TakeErrors.
 */
#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/damaged_preferences.h"
#include "engine/log.h"
#include "engine/platform/preferences_file.h"

namespace quimbor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override { Log::TakeErrors(); }
    std::optional<std::string> Stored(const std::string& key) const { return PreferencesFile(folder.Path()).Find(key); }

    TemporaryFolder folder;
};

TEST_F(PreferencesTest, WhatWasFlushedOutlivesAKill) {
    const auto saveAndDie = [&] {
        PreferencesFile file(folder.Path());
        file.Set("ñandú", "3");
        file.Set("gone", "1");
        file.Flush();
        file.Delete("gone");
        file.Flush();
        file.Set("ñandú", "not flushed");
        // SIGKILL runs no destructors in the child process, so the last Set is not saved on the
        // way out.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Stored("ñandú"), "3");
    EXPECT_EQ(Stored("gone"), std::nullopt);
}

TEST_F(PreferencesTest, ASecondCopyCannotOverwriteTheFirst) {
    PreferencesFile first(folder.Path());
    PreferencesFile second(folder.Path());
    first.Set("stars", "3");
    EXPECT_TRUE(first.Flush());
    second.Set("stars", "0");
    // Opening a second copy is allowed; it is its Flush that is refused, once the first has
    // written.
    EXPECT_FALSE(second.Flush());
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("another copy")));
    EXPECT_EQ(Stored("stars"), "3");
}

TEST_F(PreferencesTest, AFullDiskSpoilsNothingAndTheChangeWaitsForRoom) {
    PreferencesFile file(folder.Path());
    file.Set("stars", "3");
    file.Flush();

    // Ignored, the signal no longer ends the process, and a write past the limit fails with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{2'000'000, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    file.Set("stars", "4");
    // As long as the limit itself, this value cannot fit. The flush then fails as a whole, so on
    // disk stars is still 3.
    file.Set("results", std::string(full.rlim_cur, 'x'));
    EXPECT_FALSE(file.Flush());
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
    EXPECT_EQ(Stored("stars"), "3");

    file.Set("results", "few");
    // The earlier change to stars was not dropped with the failed flush and is saved now, without
    // being set again.
    EXPECT_TRUE(file.Flush());
    EXPECT_EQ(Stored("stars"), "4");
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndSavingGoesOn) {
    WriteFile(folder.Path() / "preferences.db", std::string(5000, 'x'));
    // The temporary is destroyed at the end of this line, which saves the value without a Flush.
    PreferencesFile(folder.Path()).Set("stars", "1");
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("is kept as")));
    EXPECT_EQ(Stored("stars"), "1");
}

// A page overwritten, as a failing card leaves it: one of the index, found only on writing, or one of values, found on
// opening. What was in hand then goes into a new file, and saving goes on there.
TEST_F(PreferencesTest, ADamagedPageIsSetAsideWhenFoundAndNothingInHandIsLost) {
    // So long that no other row shares its page.
    const std::string filler(3900, '~');
    for (const bool inTheIndex : {true, false}) {
        SCOPED_TRACE(inTheIndex ? "index" : "values");
        TemporaryFolder data;
        const auto file = data.Path() / "preferences.db";
        {
            PreferencesFile first(data.Path());
            for (int key = 0; key < 40; ++key) first.Set(fmt::format("key{:02}", key), std::to_string(key));
            first.Set("filler", filler);
        }
        DamagePreferencesPage(file, inTheIndex, filler);

        {
            PreferencesFile damaged(data.Path());
            damaged.Set("key00", "played since");
            EXPECT_TRUE(damaged.Flush());
            EXPECT_TRUE(damaged.FoundDamaged());
            EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("is kept as")));
        }
        const PreferencesFile mended(data.Path());
        EXPECT_FALSE(mended.FoundDamaged());
        // FoundDamaged is about this opening; WasDamaged remembers that an earlier one had to set
        // a file aside.
        EXPECT_TRUE(mended.WasDamaged());
        EXPECT_EQ(mended.Find("key00"), "played since");
        EXPECT_EQ(mended.Find("key39"), "39");
        EXPECT_EQ(mended.Find("filler").has_value(), inTheIndex) << "a page of values is lost with its rows";
        EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace quimbor
