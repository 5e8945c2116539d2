#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/game_fixture.h"
#include "support/unicode.h"
#include "templates/word_search/word_aids.h"

namespace quimbor {
namespace {

using namespace W07Aids;

// The child finds words by tapping their first and last letters, against a clock of 140 seconds, twice.
class TimedWordSearch : public GameTest {
protected:
    static Ref<WordPuzzle> Puzzle(const Pupil& pupil) { return pupil.At("Puzzle")->Get<WordPuzzle>(); }

    // Until the grid waits for a first letter, or the game is over.
    static void AwaitSearch(Pupil& pupil) {
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME || pupil.Done(); }, 90));
    }

    static void TapCell(Pupil& pupil, Ref<WordPuzzleLetter> cell) {
        pupil.TapAt(cell->node->Position());
        pupil.Wait(0.15);
    }
    static void Guess(Pupil& pupil, Ref<WordPuzzleLetter> one, Ref<WordPuzzleLetter> two) {
        TapCell(pupil, one);
        TapCell(pupil, two);
    }
    // The first word still missing, tapped last letter first; then until she may look again.
    static void FindOne(Pupil& pupil) {
        const WordPuzzleTuple word = *Puzzle(pupil)->Missing().front();
        Guess(pupil, word._Two, word._One);
        AwaitSearch(pupil);
    }
    static int Lines(const Pupil& pupil) {
        return static_cast<int>(std::ranges::count_if(
            pupil.At("Puzzle")->Children(), [](Ref<Node> child) { return child->TryGet<LineRenderer>() != nullptr; }));
    }
    static bool AnyRed(const Pupil& pupil) {
        return std::ranges::any_of(Puzzle(pupil)->_Letters, [](const Ref<WordPuzzleLetter>& cell) {
            return cell->_Text->color == colors::kRed;
        });
    }
};

TEST_F(TimedWordSearch, AllEightWordsInTheFirstTryEndTheGameWithSixteenAndNoSecondTry) {
    Pupil pupil = Open("W07R01A03");
    AwaitSearch(pupil);
    const Ref<WordPuzzle> puzzle = Puzzle(pupil);
    EXPECT_EQ(puzzle->_Matches.size(), 8u);
    EXPECT_EQ(std::ranges::count(ToUtf32(puzzle->_112Words), U' '), 0) << "every cell holds a letter";
    for (int found = 0; found < 8; ++found) FindOne(pupil);
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 10));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
    EXPECT_EQ(Lines(pupil), 8);
    EXPECT_EQ(CountHeard(pupil.Heard(), "timeout_first"), 0);
    for (const Ref<WordListenAndShow>& chip :
         pupil.At("Puzzle/Board")->Get<WordPuzzleSoundBoardAndTracker>()->Chips()) {
        EXPECT_FALSE(chip->node->ActiveSelf()) << chip->Word();
    }
}

// Words count in either try; after the second time-out the rest are filled in, one a second, for nothing.
TEST_F(TimedWordSearch, WordsOfBothTriesCountAndTheMissingAreFilledInForNothing) {
    struct Case {
        int first, second;
    };
    for (const Case c : {Case{5, 3}, Case{2, 1}}) {
        Restart();
        Pupil pupil = Open("W07R01A03");
        AwaitSearch(pupil);
        for (int i = 0; i < c.first; ++i) FindOne(pupil);
        // A wrong guess and a word found before cost nothing.
        Guess(pupil, Puzzle(pupil)->Letter(0), Puzzle(pupil)->Letter(16));
        const WordPuzzleTuple again = Puzzle(pupil)->_Found.front();
        Guess(pupil, again._One, again._Two);
        AwaitSearch(pupil);
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2 * c.first);
        // A guess half made when the clock runs out is dropped, and its letter is no longer red.
        TapCell(pupil, Puzzle(pupil)->Letter(0));
        EXPECT_TRUE(AnyRed(pupil));
        ASSERT_TRUE(pupil.WaitUntil([&] { return CountHeard(pupil.Heard(), "timeout_first") == 1; }, 145));
        // Then the letters of the missing words flash red, and only theirs.
        const Ref<WordPuzzleLetter> missing = Puzzle(pupil)->Missing().front()->_One;
        EXPECT_TRUE(pupil.WaitUntil([&] { return missing->_Text->color.r > 0.8f; }, 8));
        EXPECT_EQ(Puzzle(pupil)->_Found.front()._One->_Text->color, colors::kInk);
        AwaitSearch(pupil);
        EXPECT_FALSE(AnyRed(pupil));
        EXPECT_EQ(Puzzle(pupil)->_Found.size(), static_cast<size_t>(c.first)) << "what was found stays found";
        for (int i = 0; i < c.second; ++i) FindOne(pupil);
        if (c.first + c.second == 8) {
            ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 10));
            EXPECT_EQ(CountHeard(pupil.Heard(), "timeout_final"), 0);
        } else {
            ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 160));
            EXPECT_EQ(CountHeard(pupil.Heard(), "timeout_final"), 1);
        }
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2 * (c.first + c.second));
        EXPECT_EQ(Lines(pupil), 8);
    }
}

// The clock runs out while the good sound of the last word plays: the game ends, with nothing left for a second try.
TEST_F(TimedWordSearch, TheLastWordFoundAsTheClockEndsEndsTheGame) {
    Pupil pupil = Open("W07R01A03");
    AwaitSearch(pupil);
    const double began = Time::Now();
    for (int found = 0; found < 7; ++found) FindOne(pupil);
    pupil.WaitUntil([&] { return Time::Now() >= began + 139.5; }, 140);
    const WordPuzzleTuple last = *Puzzle(pupil)->Missing().front();
    Guess(pupil, last._One, last._Two);
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 10));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
    EXPECT_EQ(CountHeard(pupil.Heard(), "timeout_first"), 0);
}

// A word inside another counts for itself, from any straight run that spells it ("año" at the end of "castaño").
TEST_F(TimedWordSearch, AWordInsideAnotherIsCreditedWhereverItIsSpelled) {
    for (unsigned seed = 1;; ++seed) {
        ASSERT_LT(seed, 40u) << "no grid held both castaño and año";
        Restart(seed);
        Pupil pupil = Open("W07R01A03");
        AwaitSearch(pupil);
        const Ref<WordPuzzle> puzzle = Puzzle(pupil);
        const auto placed = [&](const std::string& word) {
            return std::ranges::find_if(puzzle->_Matches,
                                        [&](const WordPuzzleTuple& m) { return m._Linked->Word() == word; });
        };
        if (placed("castaño") == puzzle->_Matches.end() || placed("año") == puzzle->_Matches.end()) continue;
        const std::vector<Ref<WordPuzzleLetter>> castano = *placed("castaño")->_Flickering;
        Guess(pupil, castano.at(4), castano.at(6));
        AwaitSearch(pupil);
        ASSERT_EQ(puzzle->_Found.size(), 1u);
        EXPECT_EQ(puzzle->_Found.front()._Linked->Word(), "año");
        EXPECT_FALSE(placed("año")->_Linked->node->ActiveSelf());
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2);
        // The placed año is now a word found before, and castaño still counts.
        Guess(pupil, placed("año")->_One, placed("año")->_Two);
        Guess(pupil, castano.front(), castano.back());
        AwaitSearch(pupil);
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 4);
        // Only the two end cells count, and only along the ways the words are written.
        Guess(pupil, castano.at(1), castano.back());
        AwaitSearch(pupil);
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 4);
        break;
    }
}

// Nothing that is pressed while the exit dialog is open reaches the grid, not even the press that closes it.
TEST_F(TimedWordSearch, TheExitDialogTakesNoTapNotEvenTheOneThatClosesIt) {
    Pupil pupil = Open("W07R01A03");
    AwaitSearch(pupil);
    const WordPuzzleTuple word = *Puzzle(pupil)->Missing().front();
    pupil.Tap(pupil.At("MapButton"));
    ASSERT_EQ(pupil.State(), IBaseGameLogic::PAUSE);
    for (const Ref<Node>& place : {word._One->node, word._Two->node, word._Linked->node}) {
        driver->Tap(Camera::Main()->WorldToScreen(place->Position()));
    }
    pupil.Wait(1);
    pupil.Tap(pupil.At("CancelBttn"));
    AwaitSearch(pupil);
    EXPECT_FALSE(AnyRed(pupil));
    EXPECT_EQ(CountHeard(pupil.Heard(), word._Linked->_Clip->Key()), 0) << "the chip under the dialog kept quiet";
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
    Guess(pupil, word._One, word._Two);
    AwaitSearch(pupil);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2);
}

// A chip says its word and is no guess; once its word is found it is hidden and silent.
TEST_F(TimedWordSearch, AChipSaysItsWordUntilItIsFound) {
    Pupil pupil = Open("W07R01A03");
    AwaitSearch(pupil);
    const WordPuzzleTuple word = *Puzzle(pupil)->Missing().front();
    const Vec2 chip = word._Linked->node->Position();
    const std::string clip = word._Linked->_Clip->Key();
    pupil.TapAt(chip);
    pupil.Wait(0.3);
    EXPECT_EQ(CountHeard(pupil.Heard(), clip), 1);
    EXPECT_FALSE(AnyRed(pupil));
    Guess(pupil, word._One, word._Two);
    AwaitSearch(pupil);
    pupil.TapAt(chip);
    pupil.Wait(0.3);
    EXPECT_EQ(CountHeard(pupil.Heard(), clip), 1);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2);
}

}  // namespace
}  // namespace quimbor
