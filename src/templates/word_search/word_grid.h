#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quimbor::W07Aids {

// The word search's grid: 14 columns by 8 rows. A cell's index is column + 14 × row.
inline constexpr int RowSize = 14;
inline constexpr int ColumnSize = 8;
inline constexpr int CellCount = RowSize * ColumnSize;
// A word running right or diagonally ends before this column; the last two columns take only downward words.
inline constexpr int ColumnLimit = 12;

// Words are only ever written forward. The value is the step from one cell to the next.
enum class Direction { Down = RowSize, Diagonal = RowSize + 1, Right = 1 };

// Whether the two cells lie on one straight run in a builder's direction, and which, with the nearer cell first.
struct Run {
    int first = 0, last = 0;
    Direction direction = Direction::Right;

    int Length() const { return (last - first) / static_cast<int>(direction) + 1; }
    std::vector<int> Cells() const;
};
// None unless the cells differ and stand in one row, one column or one down-right diagonal.
std::optional<Run> RunBetween(int one, int other);

// One word of a finished puzzle.
struct PlacedWord {
    // Its place among the candidates.
    int word = 0;
    Run run;
};

// A finished puzzle: every cell holds a letter.
struct WordGrid {
    // 112 characters, the words as written and the filler in small letters.
    std::u32string cells;
    // The candidates chosen, longest first, in the order they were placed.
    std::vector<int> chosen;
    std::vector<PlacedWord> placed;
    int crossings = 0;
    // Build attempts, this one included.
    int attempts = 0;
};

// A filler letter, a to z.
char32_t RandomChar();

// Places `count` of the candidate words, chosen at random, with at least two crossings and one diagonal word, and
// fills the rest with random letters. It tries again from a blank grid until it succeeds, so it never leaves a cell
// empty; a word that cannot fit a row is never chosen. The chance is the engine's, so a seed gives one grid.
WordGrid BuildWordGrid(const std::vector<std::u32string>& candidates, int count = 8);

}  // namespace quimbor::W07Aids
