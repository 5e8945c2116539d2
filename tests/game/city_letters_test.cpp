/*
 * Checks the content tables behind the World05/Road03 letter activities, then plays two of their
 * boards to hear whether the right clips are said. TableOf turns an activity's name into its table
 * and makes that slot current on the way, so paths built from the current slot fit the table in
 * hand. The spinner tables are built directly instead, with no slot chosen first. The table tests
 * compare words, syllables, pictures and clips with one another. The playing tests reopen a board
 * with several seeds, because the words and sentences that turn up depend on the draw.
 */
#include <set>

#include "activity_frame/activity_registry.h"
#include "activity_frame/slot.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "game/game_fixture.h"
#include "karaoke/simple_karaoke.h"
#include "support/unicode.h"
#include "templates/letters/letter_tables.h"
#include "templates/letters/spinner_chain/d_b.h"
#include "templates/words/word_tables.h"

namespace quimbor {
namespace {

// Returns the table of the named activity, or nullptr if the registry makes one of another type.
// The name must parse, as the result is dereferenced at once. The slot stays current after the
// call, and the picture check for the word boards depends on that.
template <typename Table>
std::unique_ptr<Table> TableOf(const std::string& name) {
    Slot::Parse(name)->MakeCurrent();
    // MakeActivityTable takes no name and goes by the current slot, so MakeCurrent has to come
    // first.
    std::unique_ptr<ResourcePathsActivity> table = ActivityRegistry::MakeActivityTable();
    // The type is tested while the first pointer still owns the table, so a mismatch frees it on
    // return. Ownership is released only once the new pointer is sure to take it.
    if (!dynamic_cast<Table*>(table.get())) return nullptr;
    return std::unique_ptr<Table>(static_cast<Table*>(table.release()));
}

// d and b go on from t: each grid is written anew with the new row last, the earlier syllables keep their clips in
// their own worlds' folders, and both new rows are said from the city's folder.
TEST(CitySpinnerTables, TheDAndBLinksGoOnFromTheT) {
    struct Case {
        std::function<std::unique_ptr<ResourcePathSpinners>()> make;
        std::string letter;
        size_t rows, before, after;
    };
    // Each link adds five texts, and b starts from the count where d stops: 39 + 5 = 44, then 44 +
    // 5 = 49.
    const Case cases[] = {
        {[] { return std::make_unique<RPW05R03A01>(); }, "d", 10, 39, 44},
        {[] { return std::make_unique<RPW05R03A05>(); }, "b", 11, 44, 49},
    };
    const Strings unsaid = {"Il", "Ol", "Ul", "Os", "In", "On"};
    for (const Case& link : cases) {
        SCOPED_TRACE(link.letter);
        const std::unique_ptr<ResourcePathSpinners> table = link.make();
        EXPECT_EQ(table->introLetter, link.letter);
        EXPECT_EQ(table->introWords.size(), 5);
        ASSERT_EQ(table->textMatrix.size(), link.rows);
        // Index 9 is the last of the 10 rows for d. The b grid has 11, so there D is the last row
        // but one and the new row is at index 10.
        EXPECT_EQ(table->textMatrix.at(9), ResourcePathSpinners::RowOf("D"));
        EXPECT_EQ(table->textMatrix.at(8), ResourcePathSpinners::RowOf("T"));
        // Generates the set that the next line reads, so the two cannot change places.
        table->GenerateLastSyllableSet();
        EXPECT_EQ(table->lastSyllableSet, ResourcePathSpinners::RowOf(ToUpper(link.letter)));

        EXPECT_EQ(table->spinTextsPreload.size(), link.before);
        // Asserted because the next line steps 39 places into the list, which would run past the
        // end of a shorter one.
        ASSERT_EQ(table->spinTexts.size(), link.after);
        EXPECT_EQ(Strings(table->spinTexts.begin(), table->spinTexts.begin() + 39), RPW04R03A09().spinTexts);
        EXPECT_EQ(table->spinInstAudios, table->spinHintAudios);
        EXPECT_EQ(table->spinInstAudios.at("Ma"), "Sounds/World03/Road03/Silabas/ma");
        EXPECT_EQ(table->spinInstAudios.at("Al"), "Sounds/World04/Road03/Silabas/al");
        EXPECT_EQ(table->spinInstAudios.at("Ta"), "Sounds/World04/Road03/Silabas/ta");
        EXPECT_EQ(table->spinInstAudios.at("Da"), "Sounds/World05/Road03/Silabas/da");
        EXPECT_EQ(table->spinInstAudios.at(ToUpper(link.letter) + "u"),
                  "Sounds/World05/Road03/Silabas/" + link.letter + "u");
        for (const Strings& row : table->textMatrix) {
            for (const std::string& syllable : row) {
                // The two sides must differ, so a syllable either has a clip or is listed as
                // unsaid, never both and never neither: "Ma" gives true and false, "Il" gives
                // false and true.
                EXPECT_NE(table->spinInstAudios.contains(syllable), Utils::ArrayContains(unsaid, syllable)) << syllable;
            }
        }
        EXPECT_EQ(table->backgroundColor, Color::Hex(0xFFCCB3));
    }
}

using CityLetters = GameTest;

// Every word that a board shows has its picture and its clip, and every line of a sentence board writes the same
// words as the pieces that build it.
TEST_F(CityLetters, EveryWordHasItsPictureAndEverySentenceItsPieces) {
    for (const std::string board : {"W05R03A00", "W05R03A04", "W05R03A08"}) {
        const auto table = TableOf<RPPlayWithConsonants>(board);
        ASSERT_TRUE(table) << board;
        for (const auto& [letter, words] : table->wordsByCharacter) {
            for (const std::string& word : words) {
                EXPECT_TRUE(Assets::Exists<Picture>("Sprites/Words/" + word)) << word;
                EXPECT_TRUE(Assets::Exists<AudioClip>("Sounds/Words/" + word)) << word;
            }
        }
    }
    for (const auto& [slot, entries] : {std::pair{"W05R03A02", 13}, {"W05R03A06", 13}, {"W05R03A10", 12}}) {
        const auto table = TableOf<RPCompleteWord>(slot);
        ASSERT_TRUE(table) << slot;
        EXPECT_EQ(std::ssize(table->stringArrayList), entries) << slot;
        for (int entry = 0; entry < entries; ++entry) {
            const std::string word = table->CombineStringsAt(entry, "");
            // Folder() belongs to the slot that TableOf has just made current, so the picture is
            // looked for in the same activity as the word.
            EXPECT_TRUE(Assets::Exists<Picture>("Sprites/" + Slot::Current().Folder() + word)) << word;
            EXPECT_TRUE(Assets::Exists<AudioClip>(table->audiosPath + word)) << word;
        }
        for (const std::string& syllable : table->uniqueSyllables) {
            EXPECT_TRUE(Assets::Exists<AudioClip>(table->syllablesAudiosPath + syllable)) << syllable;
        }
    }
    for (const auto& [slot, entries] : {std::pair{"W05R03A03", 7}, {"W05R03A07", 6}, {"W05R03A11", 5}}) {
        const auto table = TableOf<RPCompleteSentence>(slot);
        ASSERT_TRUE(table) << slot;
        // The loop reads both lists with the same index, so both lengths are settled before it
        // starts.
        ASSERT_EQ(std::ssize(table->stringArrayList), entries) << slot;
        ASSERT_EQ(std::ssize(table->stringList), entries) << slot;
        for (int entry = 0; entry < entries; ++entry) {
            std::string line = table->stringList.at(entry);
            // The underscores are no part of the words, so they go before the comparison: "Mi
            // _papá_" would become "Mi papá", as its pieces read when joined with spaces.
            std::erase(line, '_');
            EXPECT_EQ(line, table->CombineStringsAt(entry, " ")) << slot << " " << entry;
        }
    }
}

// Ratón, remo, Ricardo, risa and rosa start with a strong r, and only they say it so; perro and carreta have their own
// "rro" and "rre", and cara and panadero a soft r.
TEST_F(CityLetters, OnlyAWordThatStartsWithAStrongRSaysItSo) {
    const auto table = TableOf<RPCompleteWord>("W05R03A10");
    ASSERT_TRUE(table);
    // Both order and case count in this match, so "Ri" and "ri" are separate entries.
    EXPECT_THAT(table->uniqueSpecialSyllables, testing::ElementsAre("ra", "re", "Ri", "ri", "ro"));
    for (const auto& [word, syllable] : table->specialSyllables) {
        // The table holds words as lists of syllables, so each list is joined to find the word:
        // {"ri", "sa"} gives "risa".
        const auto entry = std::ranges::find_if(table->stringArrayList, [&](const Strings& syllables) {
            return fmt::format("{}", fmt::join(syllables, "")) == word;
        });
        ASSERT_NE(entry, table->stringArrayList.end()) << word;
        // The strong syllable has to be the first one of its word; the same letters further in do
        // not qualify.
        EXPECT_EQ(entry->front(), syllable) << word;
        EXPECT_EQ(word.find("rr"), std::string::npos) << word;
    }
    for (const unsigned seed : {1, 2}) {
        Restart(seed);
        Pupil pupil = Open("W05R03A10");
        pupil.PlayToTheEnd();
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
        long strong = 0;
        for (const HeardClip& clip : pupil.Heard()) {
            const auto at = clip.key.find("syllables/");
            // Of the syllable clips, only those whose key ends in an underscore are counted as
            // strong.
            if (at == std::string::npos || !clip.key.ends_with("_")) continue;
            ++strong;
            // "syllables/" has 10 characters, so at + 10 is where the clip's own name begins:
            // "syllables/ra_" leaves "ra_". Four names cover the five syllables, because "Ri" and
            // "ri" share the lower-case "ri_".
            EXPECT_TRUE(Utils::ArrayContains(Strings{"ra_", "re_", "ri_", "ro_"}, clip.key.substr(at + 10)))
                << clip.key;
        }
        // Eight words of twelve always take one of the five.
        EXPECT_GT(strong, 0) << "seed " << seed;
    }
}

// "Papá" has a clip of its own, though without its accent it would be the potato's; so has the father's picture, which
// is named without it.
TEST_F(CityLetters, AWordIsSaidWithTheAccentThatTellsItFromAnother) {
    std::set<std::string> heard;
    // The father comes either as a written word or as a sprite tag, and both must be said alike.
    const std::set<std::string> fathers = {"Papá", "<sprite name=papa>"};
    // One seed may not draw both sentences, so new games are played until each form has been
    // heard, up to 12 seeds.
    for (unsigned seed = 1; seed <= 12 && heard.size() < fathers.size(); ++seed) {
        Restart(seed);
        Pupil pupil = Open("W05R03A07");
        // The loop ends when the activity is done, and also when neither state comes in time, so a
        // stuck board cannot keep it going.
        while (pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME || pupil.Done(); }, 60) &&
               !pupil.Done()) {
            for (const Ref<Node>& row : pupil.At("CompleteSentence")->Children()) {
                // Inactive rows, and inactive pieces below, are passed over, so only what is on
                // show is dragged.
                if (!row->name.ends_with("Words") || !row->ActiveSelf()) continue;
                for (const Ref<Node>& piece : row->Children()) {
                    if (!piece->name.starts_with("Draggable") || !piece->ActiveSelf()) continue;
                    const std::string text = piece->Child("Text")->Get<ISimpleKaraokeTMP>()->Text();
                    if (!fathers.contains(text)) continue;
                    // The driver drags in screen coordinates, so the piece's world position goes
                    // through the camera. A short drag is enough to have the word said, and the
                    // wait lets its clip become the last one heard.
                    const Vec2 from = Camera::Main()->WorldToScreen(piece->Position());
                    driver->Drag(from, from + Vec2(20, 0), 0.3);
                    pupil.Wait(1.5);
                    // back() on an empty list is undefined, so this is asserted before the last
                    // clip is read.
                    ASSERT_FALSE(pupil.Heard().empty());
                    // The accent counts here: a clip whose words are "papa" would fail.
                    EXPECT_EQ(pupil.Heard().back().words, "papá") << text << " " << pupil.Heard().back().key;
                    heard.insert(text);
                }
            }
            // Plays out the turn so that the next sentence can come. The short wait after it gives
            // the state time to move on before the loop looks for GAME again.
            PlayerOf("W05R03A07").turn(pupil);
            pupil.Wait(0.2);
        }
    }
    EXPECT_EQ(heard, fathers) << "no seed drew both sentences with the father";
}

}  // namespace
}  // namespace quimbor
