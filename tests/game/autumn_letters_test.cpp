/*
 * Checks the spinners and letter boards of the road that teaches g, ñ and h. The first test builds
 * the syllable tables directly, without a game; the others open a slot, wait for an open turn and
 * look at the activity's rules, board or heard clips. The tables grow in a chain from RPW06R03A09,
 * and the spinners draw from that grid while replacing the syllables that have no recording.
 * Syllables are capitalised in the tables and in lower case on the spinner, so each test spells
 * them as its source does.
 */
#include <set>

#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "players/letters/letter_player.h"
#include "players/world03/road03_spinners.h"
#include "support/unicode.h"
#include "templates/letters/letter_trace.h"
#include "templates/letters/play_with_consonant.h"
#include "templates/letters/spinner_chain/g_n_h.h"
#include "templates/letters/syllable_spinner.h"

namespace quimbor {
namespace {

// Recordings of this road's own syllables; those inherited from earlier links stay in their old
// folders. Heard clips are compared with it in lower case on both sides.
const std::string kFolder = "Sounds/World07/Road03/Silabas/";

// g, ñ and h go on from j: each link adds its rows under the earlier ones and its syllables after theirs, said from
// this road's folder; what came before keeps its clips, and "Ru" and "Rru", which nothing says, are never offered.
TEST(AutumnSpinnerTables, TheGNyeAndHLinksGoOnFromTheJ) {
    // One link of the chain. The counts are cumulative: rows is the height of the whole grid,
    // before the number of syllables taken over from the earlier link, after the number with this
    // link's own. So 72 grows to 79 with the g, to 84 with the ñ and to 89 with the h. The g
    // brings two rows but only seven new syllables, because a syllable standing in both is listed
    // once.
    struct Case {
        std::function<std::unique_ptr<ResourcePathSpinners>()> make;
        std::string letter;
        Strings words;
        size_t rows, before, after;
        Strings last;
        std::map<std::string, std::string> clips;
    };
    const Case cases[] = {
        {[] { return std::make_unique<RPW07R03A01>(); },
         "j",
         {"jarrón", "jefe", "jirafa", "joya", "jugar"},
         18,
         72,
         79,
         {"Ga", "Gue", "Gui", "Go", "Gu"},
         {{"Ga", "ga"}, {"Ge", "ge"}, {"Gue", "gue"}, {"Gui", "gui"}}},
        {[] { return std::make_unique<RPW07R03A05>(); },
         "ñ",
         {"caña", "muñeca", "meñique", "moño", "añañuca"},
         19,
         79,
         84,
         ResourcePathSpinners::RowOf("Ñ"),
         {{"Ña", "nha"}, {"Ñi", "nhi"}, {"Ñu", "nhu"}}},
        {[] { return std::make_unique<RPW07R03A09>(); },
         "h",
         {"hada", "helado", "hilo", "hojas", "humo"},
         20,
         84,
         89,
         ResourcePathSpinners::RowOf("H"),
         {{"Ha", "ha"}, {"Hu", "hu"}, {"Ño", "nho"}, {"Gui", "gui"}}},
    };
    for (const Case& link : cases) {
        // A failure is labelled with the link's last syllable, which differs from link to link.
        SCOPED_TRACE(link.last.back());
        const std::unique_ptr<ResourcePathSpinners> table = link.make();
        EXPECT_EQ(table->introLetter, link.letter);
        EXPECT_EQ(table->introWords, link.words);
        ASSERT_EQ(table->textMatrix.size(), link.rows);
        // The first 16 rows must be those of the table the chain starts from; rows 16 and 17 are
        // the two of the g, present in all three links.
        EXPECT_EQ(std::vector<Strings>(table->textMatrix.begin(), table->textMatrix.begin() + 16),
                  RPW06R03A09().textMatrix);
        EXPECT_EQ(table->textMatrix.at(16), ResourcePathSpinners::RowOf("G"));
        EXPECT_EQ(table->textMatrix.at(17), (Strings{"Ga", "Gue", "Gui", "Go", "Gu"}));
        table->GenerateLastSyllableSet();
        // The newest letter's syllables come from the bottom row of the grid. For the first link
        // that is the row with "Gue" and "Gui", not the plain g row above it.
        EXPECT_EQ(table->lastSyllableSet, link.last);

        EXPECT_EQ(table->spinTextsPreload.size(), link.before);
        ASSERT_EQ(table->spinTexts.size(), link.after);
        // A set drops duplicates, so equal sizes prove that no syllable is listed twice.
        EXPECT_EQ(std::set(table->spinTexts.begin(), table->spinTexts.end()).size(), link.after) << "each once";
        // Earlier syllables keep their places at the front, in the same order; a link may only
        // append.
        EXPECT_EQ(Strings(table->spinTexts.begin(), table->spinTexts.begin() + 72), RPW06R03A09().spinTexts);
        EXPECT_EQ(table->spinInstAudios.size(), link.after);
        EXPECT_EQ(table->spinInstAudios, table->spinHintAudios);
        // Two inherited samples from different worlds: a link must not move older clips to its own
        // folder.
        EXPECT_EQ(table->spinInstAudios.at("Ba"), "Sounds/World05/Road03/Silabas/ba");
        EXPECT_EQ(table->spinInstAudios.at("Ja"), "Sounds/World06/Road03/Silabas/ja");
        // File names are plain ASCII, so "Ña" is looked up with its ñ but points to "nha".
        for (const auto& [syllable, clip] : link.clips) EXPECT_EQ(table->spinInstAudios.at(syllable), kFolder + clip);
        // Only the rows added on this road are walked, and each cell in them must have a
        // recording.
        for (const Strings& row : table->textMatrix | std::views::drop(16)) {
            for (const std::string& syllable : row) EXPECT_TRUE(table->spinInstAudios.contains(syllable)) << syllable;
        }
        // Both syllables stand in the grid but have no clip, which is why the spinners need the
        // substitutes checked in the next test.
        EXPECT_FALSE(table->spinInstAudios.contains("Ru"));
        EXPECT_FALSE(table->spinInstAudios.contains("Rru"));
        EXPECT_EQ(table->progressLimit, 8);
        EXPECT_EQ(table->spinInstTexts, "Presiona la sílaba que es igual al modelo.");
    }
}

class AutumnLetters : public GameTest {};

// What each spinner asks in place of a grid syllable that nothing says, when first drawn and when drawn again.
TEST_F(AutumnLetters, EachSpinnerAsksItsOwnSubstitutes) {
    // Each map leads from a syllable that has no recording to the one asked instead: first for the
    // first draw, again for a redraw.
    struct Case {
        std::string slot;
        StringMap first, again;
    };
    // Within a spinner the two maps differ only in "Ru": "Ri" then "Ro" for the g, "Ra" then "Re"
    // for the ñ, "Re" then "Ro" for the h.
    const Case cases[] = {
        {"W07R03A01G",
         {{"Il", "El"},
          {"Ol", "El"},
          {"Ul", "El"},
          {"Os", "As"},
          {"In", "Un"},
          {"On", "Un"},
          {"Ru", "Ri"},
          {"Rru", "Rra"}},
         {{"Il", "El"},
          {"Ol", "El"},
          {"Ul", "El"},
          {"Os", "As"},
          {"In", "Un"},
          {"On", "Un"},
          {"Ru", "Ro"},
          {"Rru", "Rra"}}},
        {"W07R03A05",
         {{"Il", "Al"},
          {"Ol", "Al"},
          {"Ul", "Al"},
          {"Os", "Es"},
          {"In", "An"},
          {"On", "An"},
          {"Ru", "Ra"},
          {"Rru", "Rri"}},
         {{"Il", "Al"},
          {"Ol", "Al"},
          {"Ul", "Al"},
          {"Os", "Es"},
          {"In", "An"},
          {"On", "An"},
          {"Ru", "Re"},
          {"Rru", "Rri"}}},
        {"W07R03A09",
         {{"Il", "Al"},
          {"Ol", "Al"},
          {"Ul", "Al"},
          {"Os", "Es"},
          {"In", "An"},
          {"On", "An"},
          {"Ru", "Re"},
          {"Rru", "Rri"}},
         {{"Il", "Al"},
          {"Ol", "Al"},
          {"Ul", "Al"},
          {"Os", "Es"},
          {"In", "An"},
          {"On", "An"},
          {"Ru", "Ro"},
          {"Rru", "Rri"}}},
    };
    for (const Case& spinner : cases) {
        SCOPED_TRACE(spinner.slot);
        Pupil pupil = Open(spinner.slot);
        const SpinnerRules& rules = pupil.Activity<SyllableSpinner>()->Rules();
        EXPECT_EQ(rules.firstDraw, spinner.first);
        EXPECT_EQ(rules.redraw, spinner.again);
        // Each substitute is said, and stands in the row of the syllable it replaces.
        const RPW07R03A09 grid;
        // The last link's grid serves all three spinners, since it also holds the rows of the
        // links before it.
        for (const auto& [unsaid, said] : spinner.first) {
            EXPECT_TRUE(grid.spinInstAudios.contains(said)) << said;
            EXPECT_TRUE(std::ranges::any_of(grid.textMatrix, [&](const Strings& row) {
                return Utils::ArrayContains(row, unsaid) && Utils::ArrayContains(row, said);
            })) << unsaid;
        }
    }
}

// Every other exercise asks the newest letter's row; no model is one that nothing says, none comes twice running, and
// the ñ's syllables, shown with their ñ, are said by the recordings named with "nh".
TEST_F(AutumnLetters, TheSpinnersAskOnlyWhatTheyCanSayAndTheNyeByItsOwnRecording) {
    const std::pair<std::string, Strings> spinners[] = {{"W07R03A01G", {"ga", "gue", "gui", "go", "gu"}},
                                                        {"W07R03A05", {"ña", "ñe", "ñi", "ño", "ñu"}},
                                                        {"W07R03A09", {"ha", "he", "hi", "ho", "hu"}}};
    // The keys of the substitute maps above, in the lower case the spinner shows.
    const Strings unsaid = {"il", "ol", "ul", "os", "in", "on", "ru", "rru"};
    int withNye = 0;
    for (const auto& [slot, newest] : spinners) {
        for (const unsigned seed : {1, 2, 3}) {
            SCOPED_TRACE(fmt::format("{}, seed {}", slot, seed));
            // The seed is set before the slot is opened, so that it governs the draws and a
            // failure can be repeated.
            Restart(seed);
            Pupil pupil = Open(slot);
            std::string previous;
            for (int exercise = 0; exercise < 8; ++exercise) {
                AwaitOpenTurn(pupil);
                const std::string model = ShownSyllable(pupil.At("Spinner/Center"));
                // Exercises 0, 2, 4 and 6 must show the newest letter; the odd ones may show any
                // syllable that has a recording.
                if (exercise % 2 == 0) EXPECT_TRUE(Utils::ArrayContains(newest, model)) << model;
                EXPECT_FALSE(Utils::ArrayContains(unsaid, model)) << model;
                EXPECT_NE(model, previous);
                previous = model;
                if (model.starts_with("ñ")) {
                    ++withNye;
                    // Searches backwards for the latest clip from a syllable folder, passing over
                    // other things said since. The result points into the pupil's log, so it is
                    // used before the next press can add to it.
                    const auto said = std::ranges::find_if(pupil.Heard() | std::views::reverse, [](const auto& clip) {
                        return ToLower(clip.key).find("/silabas/") != std::string::npos;
                    });
                    ASSERT_NE(said, (pupil.Heard() | std::views::reverse).end());
                    // The vowel is the last byte of the model, while ñ takes two bytes in UTF-8.
                    // Taking one byte from the end turns "ña" into "nha".
                    EXPECT_EQ(ToLower(said->key), ToLower(kFolder + "nh" + model.substr(model.size() - 1)));
                }
                PressTheSameSyllable(pupil);
                pupil.Wait(0.1);
            }
            ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 30));
            // Eight right answers at two points each.
            EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
        }
    }
    // Three seeds with four even exercises each give at least 12 models with ñ. It also shows that
    // the recording check above really ran.
    EXPECT_GE(withNye, 12) << "the ñ spinner asks its row every other time";
}

// The ñ forgives a finger that falls further behind once its board has begun; the h and the g keep the usual reach.
TEST_F(AutumnLetters, OnlyTheNyeTracesMoreKindly) {
    const std::pair<std::string, float> boards[] = {{"W07R03A04", 3}, {"W07R03A08", 2.4f}, {"W07R03A00G", 2.4f}};
    for (const auto& [slot, factor] : boards) {
        SCOPED_TRACE(slot);
        Pupil pupil = Open(slot);
        // A trace built on its own starts at 2.4, so the 3 found on the ñ board was set for that
        // slot.
        EXPECT_FLOAT_EQ(LetterTrace().distanceFactor, 2.4f) << "the board's own";
        // The factor is read only after the board has begun, because the kinder value is not there
        // from the start.
        AwaitOpenTurn(pupil, 0.1, 90);
        EXPECT_FLOAT_EQ(pupil.Activity<PlayWithConsonant>()->Board()->Trace()->distanceFactor, factor);
    }
}

// The general opening says a letter always sounds the same: not true of the g of gato and gigante, nor of the mute
// h, whose boards say their own.
TEST_F(AutumnLetters, TheGAndTheHOpenWithTheirOwnWords) {
    const std::pair<std::string, std::string> boards[] = {{"W07R03A04", "sounds/characters/generals/fijate"},
                                                          {"W07R03A08", "sounds/characters/h/fijate"},
                                                          {"W07R03A00G", "sounds/characters/g/fijate"}};
    for (const auto& [slot, intro] : boards) {
        SCOPED_TRACE(slot);
        Pupil pupil = Open(slot);
        AwaitOpenTurn(pupil, 0.1, 90);
        // Exactly one: the opening must be heard, and it must not be repeated before the first
        // turn.
        EXPECT_EQ(CountHeard(pupil.Heard(), intro), 1);
    }
}

// The timed game asks for every one of its verse's letters, capitals too.
TEST_F(AutumnLetters, EveryLetterOfTheVerseIsToBeFound) {
    // The letters are char32_t because ñ does not fit in one char of UTF-8.
    const std::pair<std::string, char32_t> boards[] = {{"W07R03A04", U'ñ'}, {"W07R03A08", U'h'}, {"W07R03A00G", U'g'}};
    for (const auto& [slot, letter] : boards) {
        SCOPED_TRACE(slot);
        Pupil pupil = Open(slot);
        AwaitOpenTurn(pupil, 0.1, 90);
        // The order matters: the board first opens in another mode, the timed one is chosen at an
        // open turn, and after the next open turn the button starts it. The marker is read once
        // the game is running.
        ChooseMode(pupil, LetterMode::KARAOKE);
        AwaitOpenTurn(pupil, 0.1, 90);
        pupil.Tap(pupil.At("ActionButton"));
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Activity<PlayWithConsonant>()->KaraokeGameRunning(); }, 60));
        const Ref<ITMPMarkCharacterSelector> marker = BoardOf(pupil)->GetKaraokeCharacterSelector();
        // In UTF-32 each letter is one element, so ñ and Ñ can be compared and counted singly.
        // Plain text keeps markup out of the count.
        const std::u32string verse = ToUtf32(marker->node->Get<RichText>()->PlainText());
        const auto isLetter = [letter](char32_t c) { return c == letter || c == ToUpper(letter); };
        // A verse with two ñ and one Ñ must have three marked characters.
        EXPECT_EQ(std::ssize(marker->ColoredCharacters()), std::ranges::count_if(verse, isLetter));
    }
}

}  // namespace
}  // namespace quimbor
