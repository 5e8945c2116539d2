#include "templates/word_search/word_grid.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <iostream>

#include "engine/log.h"
#include "engine/random.h"
#include "support/unicode.h"

namespace quimbor::W07Aids {
namespace {

const std::vector<std::u32string> kAutumnWords{U"hojas",   U"castaño",    U"verano", U"otoño",
                                               U"manzano", U"doradas",    U"rojas",  U"viento",
                                               U"moño",    U"despeinada", U"año",    U"plazoleta"};

std::u32string Along(const std::u32string& cells, const W07Aids::Run& run) {
    std::u32string spelled;
    for (const int cell : run.Cells()) spelled += cells.at(cell);
    return spelled;
}

TEST(WordGridTest, RunsGoOnlyTheWaysTheWordsAreWritten) {
    struct Case {
        int one, other;
        std::optional<Direction> direction;
        int length;
    };
    const std::vector<Case> cases{
        {3, 9, Direction::Right, 7},  // along a row, either way round
        {9, 3, Direction::Right, 7},
        {5, 5 + 14 * 7, Direction::Down, 8},  // a whole column
        {0, 15 * 7, Direction::Diagonal, 8},  // down and to the right
        {13, 13 + 13 * 7, std::nullopt, 0},   // down and to the left: no word runs that way
        {0, 16, std::nullopt, 0},             // a knight's move
        {12, 14, std::nullopt, 0},            // the end of a row and the start of the next
        {7, 7, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const std::optional<W07Aids::Run> run = RunBetween(c.one, c.other);
        ASSERT_EQ(run.has_value(), c.direction.has_value()) << c.one << " to " << c.other;
        if (!run) continue;
        EXPECT_EQ(run->direction, *c.direction) << c.one << " to " << c.other;
        EXPECT_EQ(run->Length(), c.length) << c.one << " to " << c.other;
        EXPECT_EQ(run->first, std::min(c.one, c.other));
    }
}

// Over many seeds with the game's twelve words: every grid is complete and as the game needs it, and it never takes
// more than a few attempts.
TEST(WordGridTest, EveryGridIsCompleteWithItsEightWordsCrossedAndOneDiagonal) {
    constexpr int kSeeds = 5000;
    std::vector<int> attempts;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        Random::Seed(seed);
        const WordGrid grid = BuildWordGrid(kAutumnWords);
        ASSERT_EQ(grid.cells.size(), CellCount);
        ASSERT_EQ(grid.placed.size(), 8u) << "seed " << seed;
        ASSERT_EQ(grid.chosen.size(), 8u);
        EXPECT_TRUE(std::ranges::is_sorted(grid.chosen, std::greater{}, [](int w) { return kAutumnWords[w].size(); }))
            << "the longest word comes first, seed " << seed;
        EXPECT_GE(grid.crossings, 2) << "seed " << seed;
        EXPECT_TRUE(std::ranges::any_of(grid.placed,
                                        [](const PlacedWord& p) { return p.run.direction == Direction::Diagonal; }))
            << "seed " << seed;
        std::vector<bool> covered(CellCount);
        for (const PlacedWord& placed : grid.placed) {
            // Every word reads forward where it was placed, so each crossing is one identical letter.
            EXPECT_EQ(Along(grid.cells, placed.run), kAutumnWords[placed.word]) << "seed " << seed;
            if (placed.run.direction != Direction::Down) EXPECT_LT(placed.run.last % RowSize, ColumnLimit);
            for (const int cell : placed.run.Cells()) covered[cell] = true;
        }
        for (int cell = 0; cell < CellCount; ++cell) {
            const char32_t letter = grid.cells[cell];
            // The filler is a to z only: an ñ always belongs to a word.
            if (!covered[cell]) EXPECT_TRUE(letter >= U'a' && letter <= U'z') << "seed " << seed << " cell " << cell;
        }
        attempts.push_back(grid.attempts);
    }
    std::ranges::sort(attempts);
    const int median = attempts[attempts.size() / 2];
    std::cout << "attempts over " << kSeeds << " seeds: min " << attempts.front() << ", median " << median << ", max "
              << attempts.back() << '\n';
    testing::Test::RecordProperty("attempts_min", attempts.front());
    testing::Test::RecordProperty("attempts_median", median);
    testing::Test::RecordProperty("attempts_max", attempts.back());
    EXPECT_LT(attempts.back(), 1000);
}

// A word too long for any row is left out, and the grid is still made of the others.
TEST(WordGridTest, AWordThatCannotFitIsNeverChosenAndTheGridIsStillFull) {
    std::vector<std::u32string> words = kAutumnWords;
    words[0] = U"otorrinolaringólogo";
    for (unsigned seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        const WordGrid grid = BuildWordGrid(words);
        EXPECT_EQ(std::ranges::count(grid.chosen, 0), 0);
        EXPECT_EQ(grid.placed.size(), 8u);
        EXPECT_EQ(std::ranges::count(grid.cells, U' '), 0);
    }
    EXPECT_THAT(Log::TakeErrors(), testing::Each(testing::HasSubstr("cannot place")));
}

// Words with no letter in common can never cross: the builder settles for a full grid rather than trying for ever.
TEST(WordGridTest, WordsThatCanNeverCrossStillGiveAFullGrid) {
    Random::Seed(1);
    const WordGrid grid = BuildWordGrid({U"bc", U"dfg", U"hjk", U"lm", U"pq", U"rst", U"vw", U"xyz"});
    EXPECT_EQ(grid.crossings, 0);
    EXPECT_EQ(grid.placed.size(), 8u);
    EXPECT_EQ(std::ranges::count(grid.cells, U' '), 0);
    EXPECT_GT(grid.attempts, 1);
}

}  // namespace
}  // namespace quimbor::W07Aids
