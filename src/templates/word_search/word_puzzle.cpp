/*
 * Runs the word search board: it lays out the cells, fills them from a built grid, and judges the
 * runs that are picked. OnCreate puts the cells in order, and enabling the board positions them
 * and, outside the example, builds a new puzzle. Picker hands over one cell, CheckPair judges two,
 * and SetLine draws the stroke between them. `_Matches` holds the placed words and `_Found` the
 * accepted picks; the missing words are worked out by comparing their linked chips.
 */
#include "templates/word_search/word_puzzle.h"

#include <algorithm>

#include "core/input_b.h"
#include "core/tween/easer.h"
#include "core/utils/curves.h"
#include "core/utils/pointer.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "support/unicode.h"
#include "templates/word_search/word_aids.h"

namespace quimbor::W07Aids {
namespace {

constexpr Color kLetter = colors::kInk;
constexpr Color kFlash = colors::kRed;

// Name i is bound to `_Items[i]`, the same index by which a placed word later finds its chip.
constexpr std::array<std::string_view, WordPuzzle::kItems> kItemFields{"_Item1", "_Item2",  "_Item3",  "_Item4",
                                                                       "_Item5", "_Item6",  "_Item7",  "_Item8",
                                                                       "_Item9", "_Item10", "_Item11", "_Item12"};

std::u32string Upper(std::u32string text) {
    for (char32_t& character : text) character = ToUpper(character);
    return text;
}

}  // namespace

QUIMBOR_COMPONENT(WordPuzzleLetter);
QUIMBOR_COMPONENT(WordPuzzle);

void WordPuzzleLetter::Declare(Schema& schema) {
    schema.Field("_Index", _Index);
    schema.Field("_YIndex", _YIndex);
    schema.Field("_Bounds", _Bounds);
    schema.Field("_Text", _Text);
}

// Does nothing for a tuple without cells to flicker. The tweens hold the texts themselves, not
// this tuple, so the tuple may go away while they run.
void WordPuzzleTuple::GlowRow(float duration) const {
    if (!_Flickering) return;
    for (const Ref<WordPuzzleLetter>& cell : *_Flickering) {
        const Ref<RichText> text = cell->_Text;
        RueTween::Generic(
            duration,
            [text](float t) {
                // The list starts and ends on 0, the ink colour, and reaches 1, the red, four
                // times between.
                text->color = Utils::Lerp(kLetter, kFlash, Utils::MultiFloatHard(t, {0, 1, 0, 1, 0, 1, 0, 1, 0}));
            },
            cell->node)
            .OnComplete([text] { text->color = kLetter; });
    }
}

void WordPuzzle::Declare(Schema& schema) {
    schema.Field("_112Words", _112Words);
    for (size_t i = 0; i < kItemFields.size(); ++i) schema.Field(kItemFields[i], _Items[i]);
    schema.Field("_IsExample", _IsExample);
    schema.Field("_Tracker", _Tracker);
    schema.Field("StartX", StartX);
    schema.Field("StartY", StartY);
    schema.Field("DistanceX", DistanceX);
    schema.Field("DistanceY", DistanceY);
    schema.Field("FontS", FontS);
    schema.Field("LineWidth", LineWidth);
}

void WordPuzzle::OnCreate() {
    _Letters = node->GetAllInTree<WordPuzzleLetter>();
    // The tree may list the cells in another order, but ShowLetters gives character i to
    // `_Letters[i]`, so the list has to follow the cell numbers.
    std::ranges::sort(_Letters, {}, [](const Ref<WordPuzzleLetter>& letter) { return letter->Cell(); });
    if (_Letters.size() != CellCount) Log::Error("{} has {} cells, not {}", node->Path(), _Letters.size(), CellCount);
}

void WordPuzzle::OnEnable() {
    Position();
    if (!_IsExample) Build();
}

void WordPuzzle::Position() {
    const std::u32string shown = ToUtf32(_112Words);
    for (size_t i = 0; i < _Letters.size(); ++i) {
        const Ref<WordPuzzleLetter> letter = _Letters[i];
        // The example shows the scene's own text; a real puzzle stays blank here until Build
        // writes its letters.
        letter->_Text->text = _IsExample && i < shown.size() ? ToUtf8(shown.substr(i, 1)) : " ";
        letter->_Text->size = FontS;
        letter->_Text->color = kLetter;
        // Rows run downwards: a cell with `_Index` 2 and `_YIndex` 3 stands two steps right of the
        // start and three below it.
        letter->node->localPosition = {StartX + DistanceX * letter->_Index, StartY - DistanceY * letter->_YIndex, -1};
    }
}

void WordPuzzle::Build() {
    _Found.clear();
    _Matches.clear();
    std::vector<std::u32string> words;
    for (const Ref<WordListenAndShow>& item : _Items) words.push_back(ToUtf32(item->Word()));
    const WordGrid grid = BuildWordGrid(words);
    attempts = grid.attempts;
    Log::Info("{} built with {} crossings in {} attempts", node->Path(), grid.crossings, attempts);

    // All chips are hidden first, so that only those of the words placed this time come back in
    // the loop below.
    for (const Ref<WordListenAndShow>& item : _Items) item->node->SetActive(false);
    for (const Ref<WordPuzzleLetter>& letter : _Letters) letter->_Used = false;
    for (size_t slot = 0; slot < grid.placed.size(); ++slot) {
        const PlacedWord& placed = grid.placed[slot];
        const Ref<WordListenAndShow> chip = _Items.at(placed.word);
        chip->node->SetActive(true);
        // Words are placed longest first, so the longest takes the first position. A chip beyond
        // the last position stays where it was.
        if (slot < _Tracker->_Positions.size()) chip->node->SetPosition(_Tracker->_Positions[slot]->Position());
        std::vector<Ref<WordPuzzleLetter>> cells;
        for (const int cell : placed.run.Cells()) {
            cells.push_back(Letter(cell));
            Letter(cell)->_Used = true;
        }
        WordPuzzleTuple& match = _Matches.emplace_back(cells.front(), cells.back(), cells);
        // The link identifies the match from here on: WasFound compares chips, not cells.
        match._Linked = chip;
    }
    // Words and filler go to capitals together, so letter case does not give a word away.
    _112Words = ToUtf8(Upper(grid.cells));
    ShowLetters();
}

void WordPuzzle::ShowLetters() {
    const std::u32string shown = ToUtf32(_112Words);
    for (size_t i = 0; i < _Letters.size() && i < shown.size(); ++i)
        _Letters[i]->_Text->text = ToUtf8(shown.substr(i, 1));
}

Routine<> WordPuzzle::Picker(std::function<void(Ref<WordPuzzleLetter>)> Fishing, Ref<WordPuzzleLetter> Ignore) {
    Ref<WordPuzzleLetter> chosen;
    while (!chosen) {
        InputB::Stamp();
        for (const Ref<WordPuzzleLetter>& letter : _Letters) {
            // Passing the first pick as `Ignore` keeps the second from landing on the same cell.
            if (letter != Ignore && Utils::InputTouched(letter->_Bounds)) {
                chosen = letter;
                break;
            }
        }
        co_await NextFrame();
    }
    Fishing(chosen);
    // Lets a frame pass, so that a Picker started next does not look at the input in this same
    // frame.
    co_await NextFrame();
}

std::u32string WordPuzzle::Spelled(const Run& run) const {
    std::u32string spelled;
    // A run starts at its nearer cell, so picking a word from its end to its start spells it the
    // same: cells 5 and 2 are read as 2, 3, 4, 5.
    for (const int cell : run.Cells()) spelled += Upper(ToUtf32(Letter(cell)->_Text->text));
    return spelled;
}

bool WordPuzzle::WasFound(const WordPuzzleTuple& match) const {
    return std::ranges::any_of(_Found, [&](const WordPuzzleTuple& found) { return found._Linked == match._Linked; });
}

// Cells 0 and 30 lie on a diagonal and spell cells 0, 15 and 30; cells 0 and 16 share no straight
// run and are refused. The spelling decides, not the place, so a word that the filler happens to
// form elsewhere counts too.
bool WordPuzzle::CheckPair(WordPuzzleTuple& toCheck) {
    if (std::ranges::any_of(_Found, [&](const WordPuzzleTuple& found) { return found.Equals(toCheck); })) return false;
    const std::optional<Run> run = RunBetween(toCheck._One->Cell(), toCheck._Two->Cell());
    if (!run) return false;
    const std::u32string spelled = Spelled(*run);
    for (const WordPuzzleTuple& match : _Matches) {
        if (WasFound(match) || Upper(ToUtf32(match._Linked->Word())) != spelled) continue;
        // Linked before the copy is stored, since WasFound looks for the link in `_Found`; without
        // it the word would still count as missing.
        toCheck._Linked = match._Linked;
        _Found.push_back(toCheck);
        return true;
    }
    return false;
}

// The pointers lead into `_Matches`, so they hold only until Build clears it.
std::vector<const WordPuzzleTuple*> WordPuzzle::Missing() const {
    std::vector<const WordPuzzleTuple*> missing;
    for (const WordPuzzleTuple& match : _Matches) {
        if (!WasFound(match)) missing.push_back(&match);
    }
    return missing;
}

Ref<Node> WordPuzzle::SetLine(const WordPuzzleTuple& OnThese, const std::string& prefab, Color given) {
    const Ref<Node> copy = Instantiate(prefab, node);
    const Ref<LineRenderer> line = copy->Get<LineRenderer>();
    // Over the squares behind the letters, under the letters.
    copy->localPosition = {0, 0, -0.5f};
    // Read after the local position is set: the line's points are in world space and need the
    // depth that results from it.
    const float depth = copy->Position().z;
    line->worldSpace = true;
    line->points = {{Vec2(OnThese._One->node->Position()), depth}, {Vec2(OnThese._Two->node->Position()), depth}};
    line->width = 1;
    line->color = colors::kClear;
    copy->SetActive(true);
    const float widest = LineWidth;
    RueTween::Generic(
        0.9f,
        [line, given, widest](float t) {
            // Grows from 1 to `LineWidth`: with a width of 41, an eased value of 0.5 gives 21.
            line->width = 1 + (widest - 1) * Easer::EaseValue(EasingTypes::OutBounce, t);
            line->color = Utils::Lerp(colors::kClear, given, t);
        },
        copy);
    return copy;
}

Routine<> WordPuzzle::AutoCompleteMissing(std::string LinePrefab, int LineIndex, std::vector<Color> ColorLines,
                                          std::function<void()> OnCompleteSingle) {
    // The list is taken once, at the start. `_Found` is not added to, so Missing gives the same
    // words afterwards.
    for (const WordPuzzleTuple* match : Missing()) {
        // The colours repeat in turn: with three of them, index 4 takes colour 1 and the next word
        // colour 2. `ColorLines` must hold at least one, as its size is the divisor.
        SetLine(*match, LinePrefab, ColorLines.at(LineIndex % ColorLines.size()));
        ++LineIndex;
        match->_Linked->node->SetActive(false);
        if (OnCompleteSingle) OnCompleteSingle();
        co_await Seconds(1);
    }
}

}  // namespace quimbor::W07Aids
