#include <set>

#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "karaoke/simple_karaoke.h"
#include "players/letters/letter_player.h"
#include "players/world03/road03_spinners.h"
#include "support/unicode.h"
#include "templates/letters/letter_trace.h"
#include "templates/letters/play_with_consonant.h"
#include "templates/letters/syllable_spinner.h"
#include "worlds/world08/road03/spinner_tables.h"
#include "worlds/world08/road03/twister_board.h"

namespace quimbor {
namespace {

const std::string kFolder = "Sounds/World08/Road03/Silabas/";

// ch, v and ll end the chain after h: each link adds its row under the earlier ones and its syllables after theirs,
// said from this road's folder, while what came before keeps its clips.
TEST(DuckSpinnerTables, TheChVAndLlLinksGoOnFromTheH) {
    struct Case {
        std::function<std::unique_ptr<ResourcePathSpinners>()> make;
        std::string letter;
        Strings words;
        size_t rows, before, after;
        std::string consonant;
    };
    const Case cases[] = {
        {[] { return std::make_unique<RPW08R03A01>(); },
         "ch",
         {"chapa", "Chepa", "chimenea", "choza", "chupete"},
         21,
         89,
         94,
         "Ch"},
        {[] { return std::make_unique<RPW08R03A05>(); },
         "v",
         {"vaca", "vela", "visera", "voto", "vuelo"},
         22,
         94,
         99,
         "V"},
        {[] { return std::make_unique<RPW08R03A09>(); },
         "ll",
         {"llave", "lleva", "gallina", "llorar", "lluvia"},
         23,
         99,
         104,
         "Ll"},
    };
    const RPW07R03A09 h;
    for (const Case& link : cases) {
        SCOPED_TRACE(link.letter);
        const std::unique_ptr<ResourcePathSpinners> table = link.make();
        EXPECT_EQ(table->introLetter, link.letter);
        EXPECT_EQ(table->introWords, link.words);
        ASSERT_EQ(table->textMatrix.size(), link.rows);
        EXPECT_EQ(std::vector<Strings>(table->textMatrix.begin(), table->textMatrix.begin() + 20), h.textMatrix);
        EXPECT_EQ(table->textMatrix.at(20), ResourcePathSpinners::RowOf("Ch"));
        table->GenerateLastSyllableSet();
        EXPECT_EQ(table->lastSyllableSet, ResourcePathSpinners::RowOf(link.consonant));

        EXPECT_EQ(table->spinTextsPreload.size(), link.before);
        ASSERT_EQ(table->spinTexts.size(), link.after);
        EXPECT_EQ(std::set(table->spinTexts.begin(), table->spinTexts.end()).size(), link.after) << "each once";
        EXPECT_EQ(Strings(table->spinTexts.begin(), table->spinTexts.begin() + 89), h.spinTexts);
        EXPECT_EQ(table->spinInstAudios.size(), link.after);
        EXPECT_EQ(table->spinInstAudios, table->spinHintAudios);
        for (const auto& [syllable, clip] : h.spinInstAudios) EXPECT_EQ(table->spinInstAudios.at(syllable), clip);
        for (const std::string& syllable : table->lastSyllableSet) {
            EXPECT_EQ(table->spinInstAudios.at(syllable), kFolder + ToLower(syllable));
        }
        EXPECT_EQ(table->progressLimit, 8);
    }
}

class DuckLetters : public GameTest {};

// A syllable that nothing says is asked as another of its row that has clips; the ch spinner has substitutes of its
// own, and v and ll take others when the first is the model just asked.
TEST_F(DuckLetters, EachSpinnerAsksASaidSyllableOfTheSameRowInPlaceOfAnUnsaidOne) {
    using Row = std::array<std::string, 5>;  // for Il/Ol/Ul, Os, In/On, Ru, Rru
    const auto expand = [](const Row& by) {
        return StringMap{{"Il", by[0]}, {"Ol", by[0]}, {"Ul", by[0]}, {"Os", by[1]},
                         {"In", by[2]}, {"On", by[2]}, {"Ru", by[3]}, {"Rru", by[4]}};
    };
    const std::tuple<std::string, Row, Row> cases[] = {
        {"W08R03A01CH", {"El", "As", "En", "Ri", "Rre"}, {"El", "Es", "An", "Ro", "Rra"}},
        {"W08R03A05", {"El", "As", "En", "Re", "Rri"}, {"Al", "Is", "En", "Ra", "Rro"}},
        {"W08R03A09", {"El", "As", "En", "Re", "Rri"}, {"Al", "Is", "En", "Ra", "Rro"}},
    };
    const RPW08R03A09 grid;
    for (const auto& [slot, first, again] : cases) {
        SCOPED_TRACE(slot);
        Pupil pupil = Open(slot);
        const SpinnerRules& rules = pupil.Activity<SyllableSpinner>()->Rules();
        EXPECT_EQ(rules.firstDraw, expand(first));
        EXPECT_EQ(rules.redraw, expand(again));
        for (const StringMap* substitutes : {&rules.firstDraw, &rules.redraw}) {
            for (const auto& [unsaid, said] : *substitutes) {
                EXPECT_FALSE(grid.spinInstAudios.contains(unsaid)) << unsaid;
                EXPECT_TRUE(grid.spinInstAudios.contains(said)) << said;
                EXPECT_TRUE(std::ranges::any_of(grid.textMatrix, [&](const Strings& row) {
                    return Utils::ArrayContains(row, unsaid) && Utils::ArrayContains(row, said);
                })) << unsaid;
            }
        }
    }
}

// Every other exercise asks the spinner's own letter, said from this road's folder; no model is one that nothing
// says, none comes twice running, and right first presses make 16.
TEST_F(DuckLetters, TheSpinnersAskTheirOwnLetterEveryOtherTimeAndOnlyWhatTheyCanSay) {
    const std::pair<std::string, Strings> spinners[] = {{"W08R03A01CH", {"cha", "che", "chi", "cho", "chu"}},
                                                        {"W08R03A05", {"va", "ve", "vi", "vo", "vu"}},
                                                        {"W08R03A09", {"lla", "lle", "lli", "llo", "llu"}}};
    const Strings unsaid = {"il", "ol", "ul", "os", "in", "on", "ru", "rru"};
    for (const auto& [slot, own] : spinners) {
        for (const unsigned seed : {1, 2}) {
            SCOPED_TRACE(fmt::format("{}, seed {}", slot, seed));
            Restart(seed);
            Pupil pupil = Open(slot);
            std::string previous;
            for (int exercise = 0; exercise < 8; ++exercise) {
                AwaitOpenTurn(pupil);
                const std::string model = ShownSyllable(pupil.At("Spinner/Center"));
                if (exercise % 2 == 0) {
                    ASSERT_TRUE(Utils::ArrayContains(own, model)) << model;
                    const auto said = std::ranges::find_if(pupil.Heard() | std::views::reverse, [](const auto& clip) {
                        return ToLower(clip.key).find("/silabas/") != std::string::npos;
                    });
                    ASSERT_NE(said, (pupil.Heard() | std::views::reverse).end());
                    EXPECT_EQ(ToLower(said->key), ToLower(kFolder + model));
                }
                EXPECT_FALSE(Utils::ArrayContains(unsaid, model)) << model;
                EXPECT_NE(model, previous);
                previous = model;
                PressTheSameSyllable(pupil);
                pupil.Wait(0.1);
            }
            ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 30));
            EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
        }
    }
}

// Each section of a letter's strokes has the clip that describes it: two for v, four for ll and for ch.
TEST_F(DuckLetters, EveryStrokeOfVLlAndChIsDescribed) {
    const std::pair<std::string, size_t> boards[] = {{"W08R03A04", 2}, {"W08R03A08", 4}, {"W08R03A00CH", 4}};
    for (const auto& [slot, sections] : boards) {
        SCOPED_TRACE(slot);
        Pupil pupil = Open(slot);
        AwaitOpenTurn(pupil, 0.1, 90);
        const Ref<PlayWithCharacterBoard> board = BoardOf(pupil);
        EXPECT_EQ(board->Trace()->Sections().size(), sections);
    }
}

// The long tongue twisters of v and ll get the whole panel each time the karaoke mode begins, the ch board keeps the
// usual room; each twister fits, and the timed game asks for every v, ll and ch in it, capitals too.
TEST_F(DuckLetters, EachTwisterFitsAndEveryLetterOfItIsToBeFound) {
    struct Case {
        std::string slot, letter;
        Vec2 box;
    };
    const Case boards[] = {{"W08R03A04", "v", {TwisterBoard::kVerseWidth, TwisterBoard::kVerseHeight}},
                           {"W08R03A08", "ll", {TwisterBoard::kVerseWidth, TwisterBoard::kVerseHeight}},
                           {"W08R03A00CH", "ch", {1060, 340}}};
    for (const Case& board : boards) {
        SCOPED_TRACE(board.slot);
        Pupil pupil = Open(board.slot);
        AwaitOpenTurn(pupil, 0.1, 90);
        ChooseMode(pupil, LetterMode::KARAOKE);
        AwaitOpenTurn(pupil, 0.1, 90);
        const Ref<RichText> verse = BoardOf(pupil)->GetKaraoke()->node->Get<RichText>();
        EXPECT_EQ(verse->box, board.box);
        EXPECT_FALSE(verse->Overflows());
        pupil.Tap(pupil.At("ActionButton"));
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Activity<PlayWithConsonant>()->KaraokeGameRunning(); }, 60));
        const std::string text = ToLower(verse->PlainText());
        size_t occurrences = 0;
        for (size_t at = text.find(board.letter); at != text.npos; at = text.find(board.letter, at + 1)) ++occurrences;
        EXPECT_GE(occurrences, 8u) << "a twister full of its letter";
        EXPECT_EQ(BoardOf(pupil)->GetKaraokeCharacterSelector()->ColoredCharacters().size(),
                  occurrences * ToUtf32(board.letter).size());
    }
}

}  // namespace
}  // namespace quimbor
