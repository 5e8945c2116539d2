/*
 * Plays the jigsaws of slot W04R02A01 by dragging pieces into their sockets, and watches the
 * mascot that appears when a picture is finished. Whether dragging is enabled tells the tests when
 * the child may act: they wait for it before a puzzle and expect it off while the mascot is up.
 * The clips heard are compared by bare lower-cased names, which the helpers derive from keys and
 * clips alike. The last test reads the praise set on the score screen and then hears it after a
 * full game.
 */
#include "activity_frame/score_screen.h"
#include "engine/render/sprite.h"
#include "game/game_fixture.h"
#include "players/jigsaw_player.h"
#include "support/unicode.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {
namespace {

// The jigsaws of the movie's people and animals, after each of which the mascot comes up to name the picture.
class PictureJigsawsTest : public GameTest {
protected:
    static bool CanDrag() { return Scene::FindFirst<IDragDrop2dTK>()->enable; }

    static void Begin(Pupil& pupil) {
        pupil.Wait(0.5);
        // The game starts with a choice of difficulty, and pieces can be dragged only some time
        // after it.
        pupil.Tap(pupil.At("Difficulty/RectangleSprite/Low"));
        ASSERT_TRUE(pupil.WaitUntil(CanDrag, 40));
    }

    static Ref<Node> Mascot(Pupil& pupil) { return pupil.At("MascotPlace/Quimbor"); }

    // The picture on the board in play, and its number of pieces.
    static std::pair<std::string, int> OnTheBoard(Pupil& pupil) {
        // Both boards are in the scene, and the active one tells which is in play. The picture's
        // name is that of the sprite on its guide.
        const bool small = pupil.At("Puzzle4Pieces")->Active();
        const Ref<Node> board = pupil.At(small ? "Puzzle4Pieces" : "Puzzle6Pieces");
        return {board->Child("Guide")->Get<Sprite>()->Name(), small ? 4 : 6};
    }

    static void Place(Pupil& pupil, Ref<Node> piece) {
        pupil.Drag(piece, SocketOf(piece), 0.3);
        // Waits until the drop has been judged, so that the next piece is not picked up too early.
        pupil.Wait(1.1);
    }

    // The names of the clips heard since the `from`th, lower-cased.
    static Strings HeardSince(Pupil& pupil, size_t from) {
        Strings names;
        for (size_t i = from; i < pupil.Heard().size(); ++i) {
            const std::string& key = pupil.Heard().at(i).key;
            // Keeps what follows the last slash: "a/b/Alto_6" becomes "alto_6". A key without a
            // slash stays whole, because npos + 1 is 0.
            names.push_back(ToLower(key.substr(key.rfind('/') + 1)));
        }
        return names;
    }

    static Strings Names(const std::vector<AudioClipRef>& clips) {
        Strings names;
        for (const AudioClipRef& clip : clips) names.push_back(ToLower(clip->Name()));
        return names;
    }
};

TEST_F(PictureJigsawsTest, AMissOrAPieceThatLeavesTheBoardUnfinishedGoesOnWithoutTheMascot) {
    Pupil pupil = Open("W04R02A01");
    Begin(pupil);
    const Ref<Node> piece = TopPiece();
    const std::vector<Ref<Node>> sockets = Scene::FindAllWithTag("DropZone");
    // A socket other than the piece's own makes the drop a miss. The same piece is then placed
    // correctly, which still leaves the board unfinished.
    const auto other = std::ranges::find_if(sockets, [&](Ref<Node> socket) { return socket != SocketOf(piece); });
    pupil.Drag(piece, *other, 0.3);
    pupil.Wait(1.1);
    EXPECT_TRUE(CanDrag());
    EXPECT_FALSE(Mascot(pupil)->Active());

    Place(pupil, piece);
    EXPECT_TRUE(CanDrag());
    EXPECT_FALSE(Mascot(pupil)->Active());
    EXPECT_EQ(CountHeard(pupil.Heard(), "risas"), 0);
}

// The draw is random, so a few games are played until the tall man has come up; he is always cut into six.
TEST_F(PictureJigsawsTest, EachFinishedPictureIsNamedByTheMascotWhoRisesAndLaughsBeforeTheNext) {
    bool sawTheTallMan = false;
    // Stops after the first seed whose game showed the tall man, but plays the four puzzles of
    // that game to the end.
    for (unsigned seed = 1; seed <= 8 && !sawTheTallMan; ++seed) {
        Restart(seed);
        Pupil pupil = Open("W04R02A01");
        Begin(pupil);
        for (int puzzle = 0; puzzle < 4; ++puzzle) {
            ASSERT_TRUE(pupil.WaitUntil(CanDrag, 20));
            const auto [name, pieces] = OnTheBoard(pupil);
            if (name == "alto") {
                sawTheTallMan = true;
                EXPECT_EQ(pieces, 6);
            }
            // Marks where this puzzle's clips begin, so that names and laughs from earlier puzzles
            // do not count.
            const size_t before = pupil.Heard().size();
            while (const Ref<Node> piece = TopPiece()) Place(pupil, piece);

            ASSERT_TRUE(pupil.WaitUntil([&] { return Mascot(pupil)->Active(); }, 3)) << name;
            // Risen means within 1 of a height of -390. When the mascot has gone again it must be
            // lower than -660, well below that place.
            ASSERT_TRUE(pupil.WaitUntil([&] { return std::abs(Mascot(pupil)->Position().y + 390) <= 1; }, 3));
            EXPECT_FALSE(CanDrag());
            ASSERT_TRUE(pupil.WaitUntil([&] { return !Mascot(pupil)->Active(); }, 15));
            EXPECT_LT(Mascot(pupil)->Position().y, -360 - 300);
            EXPECT_THAT(HeardSince(pupil, before),
                        testing::IsSupersetOf({fmt::format("{}_{}", name, pieces), std::string("sfx_risas")}));
            const Strings heard = HeardSince(pupil, before);
            // Compares positions in the list: the picture's name, such as "alto_6", has to come
            // before the laugh. A missing laugh would be found at the end and pass here, but the
            // check above already fails for it.
            EXPECT_LT(std::ranges::find(heard, fmt::format("{}_{}", name, pieces)),
                      std::ranges::find(heard, "sfx_risas"));
        }
    }
    EXPECT_TRUE(sawTheTallMan);
}

TEST_F(PictureJigsawsTest, TwoAndThreeStarsHaveTheSamePraiseAndOneKeepsTheFramesOwn) {
    Pupil pupil = Open("W04R02A01");
    const Ref<ScoreScreenGameLogic> screen = Scene::FindFirst<ScoreScreenGameLogic>();
    const Strings praise{"excelentetrabajo", "sigamosjugando", "quib_press_flashing_arrow"};
    EXPECT_EQ(Names(screen->perfectScore), praise);
    EXPECT_EQ(Names(screen->goodScore), praise);
    EXPECT_EQ(Names(screen->badScore), Strings{"quib_bad_outro_01"});

    pupil.PlayToTheEnd();
    ASSERT_TRUE(pupil.WaitUntil([&] { return screen->ScoreComplete(); }, 20));
    // Leaves time for all three clips of the praise to be played before the list is taken.
    pupil.Wait(8);
    const Strings heard = HeardSince(pupil, 0);
    EXPECT_THAT(heard, testing::IsSupersetOf(praise));
    EXPECT_EQ(screen->Stars(), 3);
}

}  // namespace
}  // namespace quimbor
