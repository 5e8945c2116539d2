#pragma once

#include <array>

#include "core/tween/rue_tween.h"
#include "engine/collision/collider.h"
#include "engine/text/rich_text.h"
#include "templates/word_search/word_grid.h"

namespace quimbor::W07Aids {

class WordListenAndShow;
class WordPuzzleSoundBoardAndTracker;

// One cell of the grid; the scene gives its column and row, its tap area and its text.
class WordPuzzleLetter : public Component {
public:
    int _Index = 0;
    int _YIndex = 0;
    Ref<BoxCollider2D> _Bounds;
    Ref<RichText> _Text;
    // Covered by a placed word.
    bool _Used = false;

    int Cell() const { return _Index + RowSize * _YIndex; }
    void Declare(Schema& schema) override;
};

// Two cells: a placed word from its first letter to its last, or the child's guess as she tapped it.
class WordPuzzleTuple {
public:
    Ref<WordPuzzleLetter> _One, _Two;
    // The chip whose word it is.
    Ref<WordListenAndShow> _Linked;
    // A placed word's cells, first to last; a guess has none.
    std::optional<std::vector<Ref<WordPuzzleLetter>>> _Flickering;

    WordPuzzleTuple(Ref<WordPuzzleLetter> one, Ref<WordPuzzleLetter> two) : _One(one), _Two(two) {}
    WordPuzzleTuple(Ref<WordPuzzleLetter> one, Ref<WordPuzzleLetter> two, std::vector<Ref<WordPuzzleLetter>> cells)
        : _One(one), _Two(two), _Flickering(std::move(cells)) {}

    // The same two cells, in either order.
    bool Equals(const WordPuzzleTuple& other) const {
        return (_One == other._One && _Two == other._Two) || (_One == other._Two && _Two == other._One);
    }
    // The letters flash red four times over `duration`, and end in ink. Only a placed word has letters to flash.
    void GlowRow(float duration) const;
};

// The letter grid of the word search. Each time it is switched on it places eight of its twelve chips' words with at
// least two crossings and one diagonal word, fills the rest with letters and moves those chips onto the board; in
// example mode it only shows `_112Words`. While the game runs it turns taps on cells into guesses.
class WordPuzzle : public Component {
public:
    static constexpr int kItems = 12;

    std::string _112Words;
    std::vector<Ref<WordPuzzleLetter>> _Letters;
    std::vector<WordPuzzleTuple> _Matches;
    std::vector<WordPuzzleTuple> _Found;
    std::array<Ref<WordListenAndShow>, kItems> _Items;
    bool _IsExample = false;
    Ref<WordPuzzleSoundBoardAndTracker> _Tracker;
    float StartX = -425, StartY = 230;
    float DistanceX = 65, DistanceY = 65;
    float FontS = 50;
    // The band's width over a found word, once it has grown.
    float LineWidth = 35;
    // The attempts that the last build took.
    int attempts = 0;

    // Lays every cell out and gives it its text.
    void Position();
    // Waits for a tap on a cell other than `Ignore`, which may be none, and hands the cell over.
    Routine<> Picker(std::function<void(Ref<WordPuzzleLetter>)> Fishing, Ref<WordPuzzleLetter> Ignore);
    // Takes the guess when its cells run straight, in a direction the words are written, over a word still to be
    // found; the word may be another than the one placed there ("año" inside "castaño"). Each word counts once.
    bool CheckPair(WordPuzzleTuple& toCheck);
    bool IsDone() const { return _Found.size() >= _Matches.size(); }
    // The band over a found word, in `given`; it grows over 0.9 s.
    Ref<Node> SetLine(const WordPuzzleTuple& OnThese, const std::string& prefab, Color given);
    // Draws the band over each word not found, a second apart, hiding its chip; adds nothing to `_Found`.
    Routine<> AutoCompleteMissing(std::string LinePrefab, int LineIndex, std::vector<Color> ColorLines,
                                  std::function<void()> OnCompleteSingle);
    // The placed words not found yet.
    std::vector<const WordPuzzleTuple*> Missing() const;
    Ref<WordPuzzleLetter> Letter(int cell) const { return _Letters.at(cell); }

    void Declare(Schema& schema) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Build();
    void ShowLetters();
    // The grid's letters along the run, as shown.
    std::u32string Spelled(const Run& run) const;
    bool WasFound(const WordPuzzleTuple& match) const;
};

}  // namespace quimbor::W07Aids
