/*
 * Plays the jigsaw of W01R03A04 as a simulated child and checks how puzzles are drawn, pieces
 * dealt and dropped, and the clock run. The fixture opens the activity for each test; Begin then
 * picks a level and waits until pieces can be dragged, which has to come before any drop. TopPiece
 * gives a loose piece and SocketOf its place, so a loop over both until no piece is left solves a
 * puzzle.
 */
#include <set>

#include "engine/collision/collider.h"
#include "engine/render/camera.h"
#include "game/game_fixture.h"
#include "players/jigsaw_player.h"
#include "templates/stories/jigsaw_puzzle.h"

namespace quimbor {
namespace {

class JigsawTest : public GameTest {
protected:
    void Begin(std::string_view level) {
        pupil.Wait(0.5);
        pupil.Tap(pupil.At("Difficulty/RectangleSprite")->Child(level));
        ASSERT_TRUE(pupil.WaitUntil(CanDrag, 30));
    }

    // Tells whether the game takes drags at the moment; the tests use it as the sign that a puzzle
    // has started or is over.
    static bool CanDrag() { return Scene::FindFirst<IDragDrop2dTK>()->enable; }

    // How far from `expected` the piece comes to rest.
    float Drop(Ref<Node> piece, Vec2 place, Vec2 expected) {
        pupil.Drag(piece, place, 0.3);
        // The piece may still be gliding back or snapping, so its position is read only after this
        // wait. Callers that just want the piece placed pass {} as `expected` and ignore the
        // result.
        pupil.Wait(1.1);
        return glm::distance(Vec2(piece->Position()), expected);
    }

    // Looks at the last clip only, so ask before anything else is heard, and only after at least
    // one clip.
    bool JustHeardAMiss() const { return pupil.Heard().back().key.ends_with("sfx_bad"); }

    static Rect Area(std::string_view path) { return Scene::Get(path)->Get<Renderer>()->WorldBounds().Flat(); }

    // Each loose piece wholly on the screen below the menu bar's 110 units, and over no other, nor the board, the clock
    // or the menu's buttons.
    static void ExpectDealtApart(Ref<Node> board) {
        // Starts with five fixed areas and grows by each piece checked, so every pair is compared
        // once: the fourth piece is tested against these five and three pieces.
        std::vector<Rect> taken{Area("Timer"), Area("Timer/Time"), Area("QuibButton"), Area("MapButton"),
                                board->Get<Renderer>()->WorldBounds().Flat()};
        const Rect view = Camera::Main()->View();
        for (const Ref<Node>& piece : Scene::FindAllWithTag("Draggable")) {
            const Rect area = piece->Get<Renderer>()->WorldBounds().Flat();
            EXPECT_TRUE(view.Contains(area.min) && view.Contains(area.max)) << piece->name;
            EXPECT_LE(area.max.y, view.max.y - 110) << piece->name;
            for (const Rect& other : taken) {
                EXPECT_FALSE(area.Overlaps(other))
                    << piece->name << " " << area.min.x << "," << area.min.y << " " << other.min.x << "," << other.min.y
                    << " " << other.max.x << "," << other.max.y;
            }
            taken.push_back(area);
        }
    }

    static int SocketsAnswering() {
        return std::ranges::count_if(Scene::FindAllWithTag("DropZone"),
                                     [](Ref<Node> socket) { return socket->Get<Collider>()->Enabled(); });
    }

    Pupil pupil = Open("W01R03A04");
};

TEST_F(JigsawTest, TheDrawTakesEverySplitAndNoNameTwiceOrRefusesTheTable) {
    RPJigsawPuzzle table;
    table.puzzle4Pieces = {"a", "b", "c"};
    // Upper case marks the six-piece names. Capitals sort before "a", so the count of names from
    // "a" upward is the number of four-piece puzzles drawn.
    table.puzzle6Pieces = {"V", "W", "X", "Y", "Z"};
    table.puzzlesToSolve = 4;
    std::set<long> smallCounts;
    for (int game = 0; game < 50; ++game) {
        const Strings drawn = DrawPuzzles(table);
        EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 4);
        smallCounts.insert(std::ranges::count_if(drawn, [](const std::string& name) { return name >= "a"; }));
    }
    // Fifty draws must show 0, 1 and 2 small puzzles among the four, and never 3, although the
    // table has three.
    EXPECT_THAT(smallCounts, testing::ElementsAre(0, 1, 2));
    // Seven is refused though the lists hold 3 + 5 = 8 names: a draw without small puzzles would
    // need seven of the five large ones.
    table.puzzlesToSolve = 7;
    EXPECT_THROW(DrawPuzzles(table), std::invalid_argument);
}

TEST_F(JigsawTest, APieceStaysOnTheTableReturnsFromAMissAndSnapsWhenNear) {
    Begin("Low");
    const Ref<Node> piece = TopPiece();
    const Vec2 table{-420, -20}, socket = SocketOf(piece)->Position();
    EXPECT_LT(Drop(piece, table, table), 2);
    // At 45 units from its socket the piece goes back to where it last lay, without the sound of a
    // miss. Over a wrong socket, below, it goes back with that sound.
    EXPECT_LT(Drop(piece, socket + Vec2(45, 0), table), 2);
    EXPECT_FALSE(JustHeardAMiss());
    EXPECT_LT(Drop(piece, Scene::Get("SocketPiece1")->Position(), table), 2);
    EXPECT_TRUE(JustHeardAMiss());
    // An offset of (20, 10) is about 22 units, near enough to snap; the distance is then exactly
    // 0.
    EXPECT_EQ(Drop(piece, socket + Vec2(20, 10), socket), 0);
    // A placed piece can no longer be dragged away.
    EXPECT_EQ(Drop(piece, table, socket), 0);
}

TEST_F(JigsawTest, ThePiecesAreDealtApartInSightAndClearOfTheClock) {
    Begin("High");
    std::set<size_t> sizes;
    // The size of a puzzle depends on the draw, so puzzles are solved one after another until both
    // sizes were seen, eight at most.
    for (int puzzle = 0; puzzle < 8 && sizes.size() < 2; ++puzzle) {
        ASSERT_TRUE(pupil.WaitUntil(CanDrag, 30));
        sizes.insert(Scene::FindAllWithTag("Draggable").size());
        ExpectDealtApart(TopPiece()->Parent());
        while (const Ref<Node> piece = TopPiece()) Drop(piece, SocketOf(piece)->Position(), {});
    }
    EXPECT_THAT(sizes, testing::ElementsAre(4, 6));
}

TEST_F(JigsawTest, TheSocketsAnswerOnlyWhileAPieceIsHeld) {
    Begin("Low");
    EXPECT_EQ(SocketsAnswering(), 0);
    const Ref<Node> piece = TopPiece();
    pupil.Press(piece->Position());
    // The small move makes the press a drag before the sockets are counted.
    pupil.Move(Vec2(piece->Position()) + Vec2(0, 30));
    pupil.Wait(0.1);
    EXPECT_EQ(SocketsAnswering(), std::ssize(Scene::FindAllWithTag("DropZone")));
    pupil.Release();
    EXPECT_EQ(SocketsAnswering(), 0);
    Drop(piece, SocketOf(piece)->Position(), SocketOf(piece)->Position());
    // Placing the piece must leave the sockets off too, not just letting it go in the open.
    EXPECT_EQ(SocketsAnswering(), 0);
}

TEST_F(JigsawTest, TheClockStandsAboveTheBoardAndShowsOneFaceASecond) {
    Begin("High");
    const Ref<Node> clock = pupil.At("Timer");
    EXPECT_GT(clock->Position().y, TopPiece()->Parent()->Get<Renderer>()->WorldBounds().max.y);
    const Ref<Sprite> face = clock->Get<Sprite>();
    // Checked as soon as dragging opens, because the face changes with each second that passes.
    EXPECT_EQ(face->Name(), "reloj0");
    for (const int second : {1, 2, 3}) {
        pupil.Wait(1);
        EXPECT_EQ(face->Name(), fmt::format("reloj{}", second));
    }
}

TEST_F(JigsawTest, EachPuzzleHasAFreshClockAndADropAtTheLastMomentReopensNothing) {
    Begin("High");
    pupil.Wait(15);
    while (const Ref<Node> piece = TopPiece()) Drop(piece, SocketOf(piece)->Position(), {});
    ASSERT_TRUE(pupil.WaitUntil(CanDrag, 20));

    // With the 15 seconds spent on the first puzzle, a clock that ran on would have passed 44 by
    // now. The full 16 points show that it started again.
    pupil.Wait(29.2);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
    // Time runs out during this drop and its wait, so the score falls to 9 and dragging stays off.
    Drop(TopPiece(), SocketOf(TopPiece())->Position(), {});
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 9);
    EXPECT_FALSE(CanDrag());
}

// A child who lets the clock run out is told so before the stars, and nothing is said over it.
TEST_F(JigsawTest, WhenTheClockRunsOutTheChildHearsThatTimeIsUp) {
    Begin("High");
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 60));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 9);
    EXPECT_EQ(CountHeard(pupil.Heard(), "se_acabo_el_tiempo"), 1);
    // More is said after the activity is done, and the checks below need those clips as well.
    pupil.Wait(8);
    const std::vector<HeardClip> heard = pupil.Heard();
    const auto timeUp = std::ranges::find_if(heard, [](const HeardClip& clip) { return clip.key.ends_with("tiempo"); });
    EXPECT_EQ(SpokenOver({timeUp, heard.end()}), Strings{});
    // Also guards the check above: if the clip were missing, the range would be empty and nothing
    // could be spoken over it, but this count would fail.
    EXPECT_EQ(CountHeard({timeUp, heard.end()}, "quib_bad_outro"), 1);
}

}  // namespace
}  // namespace quimbor
