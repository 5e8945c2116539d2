#include "templates/word_search/word_grid.h"

#include <algorithm>
#include <numeric>

#include "engine/log.h"
#include "engine/random.h"

namespace quimbor::W07Aids {
namespace {

constexpr char32_t kEmpty = U' ';
constexpr std::u32string_view kFiller = U"abcdefghijklmnopqrstuvwxyz";
// After this many grids without two crossings and a diagonal, the next grid that holds every word will do: a list of
// words that can never cross must not stop the game.
constexpr int kMostDullAttempts = 5000;

int Length(const std::u32string& word) {
    return static_cast<int>(word.size());
}

// One attempt: a blank grid, and the cells still worth trying as a word's first.
class Attempt {
public:
    std::u32string cells = std::u32string(CellCount, kEmpty);
    std::vector<PlacedWord> placed;
    int crossings = 0;
    bool diagonal = false;

    Attempt() {
        OpenIndexes.resize(CellCount);
        std::iota(OpenIndexes.begin(), OpenIndexes.end(), 0);
    }

    // Tries first cells at random until the word fits one of the directions open from there.
    bool InsertWord(int index, const std::u32string& word) {
        const int n = Length(word);
        std::vector<int> setAside;
        while (!OpenIndexes.empty()) {
            const int pick = Random::Range(0, static_cast<int>(OpenIndexes.size()));
            const int start = OpenIndexes[pick];
            // A word never begins on another's letter; it may cross one after its first.
            if (cells[start] != kEmpty) {
                OpenIndexes.erase(OpenIndexes.begin() + pick);
                continue;
            }
            std::vector<Direction> directions = Candidates(start, n);
            while (!directions.empty()) {
                const int choice = Random::Range(0, static_cast<int>(directions.size()));
                if (const std::optional<int> crossed = Fits(start, directions[choice], word)) {
                    Write(index, start, directions[choice], word, *crossed);
                    OpenIndexes.insert(OpenIndexes.end(), setAside.begin(), setAside.end());
                    return true;
                }
                directions.erase(directions.begin() + choice);
            }
            // Unsuitable for this word only: a later word may start here.
            setAside.push_back(start);
            OpenIndexes.erase(OpenIndexes.begin() + pick);
        }
        return false;
    }

private:
    static std::vector<Direction> Candidates(int start, int n) {
        const int row = start / RowSize, column = start % RowSize;
        if (row + n <= ColumnSize) {
            if (column + n <= ColumnLimit) return {Direction::Down, Direction::Diagonal, Direction::Right};
            return {Direction::Down};
        }
        if (column + n <= ColumnLimit) return {Direction::Right};
        return {};
    }

    // The crossings that the word would make that way, or none when a letter of another word is in its way.
    std::optional<int> Fits(int start, Direction direction, const std::u32string& word) const {
        int crossed = 0;
        for (int i = 0; i < Length(word); ++i) {
            const char32_t there = cells[start + i * static_cast<int>(direction)];
            if (there == kEmpty) continue;
            if (there != word[i]) return std::nullopt;
            ++crossed;
        }
        return crossed;
    }

    void Write(int index, int start, Direction direction, const std::u32string& word, int crossed) {
        const int step = static_cast<int>(direction);
        for (int i = 0; i < Length(word); ++i) cells[start + i * step] = word[i];
        diagonal = diagonal || direction == Direction::Diagonal;
        crossings += crossed;
        placed.push_back({index, {start, start + (Length(word) - 1) * step, direction}});
    }

    std::vector<int> OpenIndexes;
};

// `count` of the candidates at random, longest first; words of one length keep the list's order.
std::vector<int> Choose(const std::vector<std::u32string>& candidates, const std::vector<int>& usable, int count) {
    std::vector<int> chosen = usable;
    std::ranges::stable_sort(chosen, {}, [&](int i) { return Length(candidates[i]); });
    while (static_cast<int>(chosen.size()) > count) {
        chosen.erase(chosen.begin() + Random::Range(0, static_cast<int>(chosen.size())));
    }
    std::ranges::reverse(chosen);
    return chosen;
}

}  // namespace

char32_t RandomChar() {
    return kFiller[Random::Range(0, static_cast<int>(kFiller.size()))];
}

std::vector<int> Run::Cells() const {
    std::vector<int> cells;
    for (int cell = first; cell <= last; cell += static_cast<int>(direction)) cells.push_back(cell);
    return cells;
}

std::optional<Run> RunBetween(int one, int other) {
    if (one == other || std::min(one, other) < 0 || std::max(one, other) >= CellCount) return std::nullopt;
    const int first = std::min(one, other), last = std::max(one, other);
    const int rows = last / RowSize - first / RowSize, columns = last % RowSize - first % RowSize;
    if (rows == 0) return Run{first, last, Direction::Right};
    if (columns == 0) return Run{first, last, Direction::Down};
    if (columns == rows) return Run{first, last, Direction::Diagonal};
    return std::nullopt;
}

WordGrid BuildWordGrid(const std::vector<std::u32string>& candidates, int count) {
    std::vector<int> usable;
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
        if (!candidates[i].empty() && Length(candidates[i]) <= ColumnLimit) {
            usable.push_back(i);
        } else {
            Log::Error("the word search cannot place the word {} of {} letters", i, Length(candidates[i]));
        }
    }
    for (int attempts = 1;; ++attempts) {
        Attempt attempt;
        const std::vector<int> chosen = Choose(candidates, usable, count);
        const bool complete =
            std::ranges::all_of(chosen, [&](int word) { return attempt.InsertWord(word, candidates[word]); });
        if (!complete) continue;
        if ((attempt.crossings < 2 || !attempt.diagonal) && attempts <= kMostDullAttempts) continue;
        for (char32_t& cell : attempt.cells) {
            if (cell == kEmpty) cell = RandomChar();
        }
        return {std::move(attempt.cells), chosen, std::move(attempt.placed), attempt.crossings, attempts};
    }
}

}  // namespace quimbor::W07Aids
