/*
 * Opens a story book and checks how its pages turn, what is read aloud, and the geometry and cost
 * of the page curl. Some tests drag a corner with the finger through TurnForward; others call the
 * book's drag methods directly, where a Drag call must come first, any number of Update calls
 * follow and ReleasePage ends it. Most begin with AwaitSilence, so that the reading of the first
 * page does not mix with what they check. Pages are counted from 0, and the first spread shows
 * page 0 alone.
 */
#include "templates/stories/book.h"

#include <chrono>

#include "engine/text/rich_text.h"
#include "game/game_fixture.h"

namespace quimbor {
namespace {

using testing::ElementsAre;

class BookTest : public GameTest {
protected:
    BookTest() : pupil(Open("W01R01A00Book")), book(Scene::FindFirst<Book>()) {}

    // The pages' words that are shown, by page.
    std::vector<int> ShownParagraphs() const {
        std::vector<int> shown;
        for (int i = 0; i < std::ssize(book->bookParagraphs); ++i) {
            if (book->bookParagraphs[i]->Get<RichText>()->visible) shown.push_back(i);
        }
        return shown;
    }
    // The clips of the story read since the book opened, by page.
    std::vector<std::string> Narrated() const {
        std::vector<std::string> pages;
        for (const HeardClip& clip : pupil.Heard()) {
            // Keeps what follows "/page", five characters long, so a key ending in "/page2" gives
            // "2". Clips without it are not part of the story.
            if (const auto at = clip.key.find("/page"); at != std::string::npos)
                pages.push_back(clip.key.substr(at + 5));
        }
        return pages;
    }
    // Waits only for the narration to end; other sounds may still be playing.
    void AwaitSilence() {
        ASSERT_TRUE(pupil.WaitUntil([&] { return !book->Narrating(); }, 30));
    }
    // A drag of the right page's corner, by the finger.
    void TurnForward(Vec3 to) {
        // Takes hold 40 inside the page's corner, not on its very edge. Points are given in the
        // panel's own space and turned into world space for the finger.
        const Vec2 corner(book->BookPanel->ToWorld(book->EndBottomRight() + Vec3(-40, 40, 0)));
        pupil.Swipe(corner, Vec2(book->BookPanel->ToWorld(to)), 0.7);
        pupil.Wait(0.4);
    }

    // Declared before book on purpose: members are built in this order, and the scene must be open
    // before the constructor looks for the book in it.
    Pupil pupil;
    Ref<Book> book;
};

TEST_F(BookTest, ItOpensOnTheFirstPageAndReadsEachNewSpreadLeftPageFirst) {
    EXPECT_EQ(book->currentPage, 0);
    AwaitSilence();
    EXPECT_THAT(ShownParagraphs(), ElementsAre(0));
    EXPECT_THAT(Narrated(), ElementsAre("0"));
    // The paint is undone a second after the last narration.
    EXPECT_EQ(book->bookParagraphs[0]->Get<RichText>()->text.find("<#"), std::string::npos);

    TurnForward(book->EndBottomLeft() + Vec3(60, 60, 0));
    // A turn moves on by two pages, and currentPage names the right one: at 2 the spread shows
    // pages 1 and 2.
    EXPECT_EQ(book->currentPage, 2);
    EXPECT_THAT(ShownParagraphs(), ElementsAre(1, 2));
    AwaitSilence();
    EXPECT_THAT(Narrated(), ElementsAre("0", "1", "2"));
}

TEST_F(BookTest, APageLetGoNearItsPlaceFallsBackUnreadAndOneDraggedBackReturns) {
    AwaitSilence();
    TurnForward(book->EndBottomRight() + Vec3(-200, 80, 0));
    EXPECT_EQ(book->currentPage, 0);
    EXPECT_FALSE(book->PageDragging());
    EXPECT_THAT(ShownParagraphs(), ElementsAre(0));
    // Long enough for a narration to begin, had the fallen page wrongly started one.
    pupil.Wait(3);
    EXPECT_THAT(Narrated(), ElementsAre("0"));

    TurnForward(book->EndBottomLeft());
    AwaitSilence();
    const Vec2 leftCorner(book->BookPanel->ToWorld(book->EndBottomLeft() + Vec3(40, 40, 0)));
    pupil.Swipe(leftCorner, Vec2(book->BookPanel->ToWorld(book->EndBottomRight())), 0.7);
    pupil.Wait(0.4);
    EXPECT_EQ(book->currentPage, 0);
    EXPECT_THAT(ShownParagraphs(), ElementsAre(0));
}

TEST_F(BookTest, TheCornerStaysOnThePageAndTheFoldNeverCrossesTheSpine) {
    AwaitSilence();
    // Half the distance between the outer bottom corners, since the spread is two pages wide.
    const float pageWidth = glm::length(Vec2(book->EndBottomRight()) - Vec2(book->EndBottomLeft())) / 2;
    const Vec3 spineBottom = (book->EndBottomLeft() + book->EndBottomRight()) / 2.0f;
    const Vec3 spineTop = spineBottom + Vec3(0, book->Height(), 0);
    // The updates below move a page that is already being dragged, so the drag has to be started
    // first.
    book->DragRightPageToPoint(book->EndBottomRight());
    for (const Vec3 far : {Vec3(3000, -900, 0), Vec3(-3000, 2000, 0), Vec3(0, 4000, 0), Vec3(-200, -3000, 0),
                           Vec3(300, 100, 0), Vec3(-500, 250, 0)}) {
        book->UpdateBookRTLToPoint(far);
        // Paper does not stretch: the loose corner can be no farther from the foot of the spine
        // than the page's width, and no farther from its top than the page's diagonal. Half a unit
        // is left for rounding.
        EXPECT_LE(glm::length(Vec2(book->Corner() - spineBottom)), pageWidth + 0.5f) << far.x << " " << far.y;
        EXPECT_LE(glm::length(Vec2(book->Corner() - spineTop)), std::hypot(pageWidth, book->Height()) + 0.5f);
        EXPECT_GE(book->FoldFoot().x, spineBottom.x) << far.x << " " << far.y;
    }
    // Brings the corner home before letting go, so that the page falls back and the book stays on
    // its first spread.
    book->UpdateBookRTLToPoint(book->EndBottomRight());
    book->ReleasePage();
    pupil.Wait(0.5);
    EXPECT_EQ(book->currentPage, 0);
    book->DragLeftPageToPoint(book->EndBottomLeft());
    EXPECT_FALSE(book->PageDragging()) << "the first spread has no page on the left";
}

TEST_F(BookTest, WithoutItsSwitchesItNeitherTurnsNorReads) {
    AwaitSilence();
    // Switches off the turning itself, so the drag never starts. Below, with autoKaraoke off
    // instead, the page turns but nobody reads it.
    book->interactable = false;
    TurnForward(book->EndBottomLeft());
    EXPECT_EQ(book->currentPage, 0);
    EXPECT_FALSE(book->PageDragging());

    book->interactable = true;
    book->autoKaraoke = false;
    TurnForward(book->EndBottomLeft());
    EXPECT_EQ(book->currentPage, 2);
    pupil.Wait(4);
    EXPECT_THAT(Narrated(), ElementsAre("0"));
}

// Wherever the finger takes the corner, the clips leave no hole in the book: each point of it shows some page.
TEST_F(BookTest, TheClipsOfTheCurlLeaveNoHoleInTheBook) {
    AwaitSilence();
    const Ref<PageSpread> spread = book->BookPanel->Get<PageSpread>();
    // Tells whether an opaque, textured piece lies under the point. The corners run
    // counterclockwise, so a point is inside a convex piece when it is to the left of every edge.
    // The small negative limit lets a point on the seam between two pieces count.
    const auto covered = [&](Vec2 point) {
        for (const PageSpread::Piece& piece : spread->Pieces()) {
            if (!piece.texture || piece.corners.size() < 3 || piece.corners[0].color.a < 1) continue;
            bool inside = true;
            for (size_t i = 0; i < piece.corners.size() && inside; ++i) {
                const Vec2 a(piece.corners[i].position), b(piece.corners[(i + 1) % piece.corners.size()].position);
                inside = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x) >= -0.5f;
            }
            if (inside) return true;
        }
        return false;
    };
    // One unit less on each side keeps the sampled points off the rim of the book.
    const Vec2 half = spread->size / 2.0f - Vec2(1);
    for (const bool forward : {true, false}) {
        // The first spread has no left page to pull, so the backward pass starts from the second.
        if (!forward) book->currentPage = 2;
        const Vec3 corner = forward ? book->EndBottomRight() : book->EndBottomLeft();
        forward ? book->DragRightPageToPoint(corner) : book->DragLeftPageToPoint(corner);
        for (float fx = -1; fx <= 1; fx += 0.125f) {
            for (float fy = -0.5f; fy <= 0.5f; fy += 0.125f) {
                // The finger goes beyond the book: up to 1.2 times its half width and 1.5 times
                // its half height.
                const Vec3 finger(fx * half.x * 1.2f, fy * half.y * 3, 0);
                forward ? book->UpdateBookRTLToPoint(finger) : book->UpdateBookLTRToPoint(finger);
                // About 33 by 17 points are tested for each of the 153 finger positions.
                for (float x = -half.x; x <= half.x; x += half.x / 16) {
                    for (float y = -half.y; y <= half.y; y += half.y / 8) {
                        EXPECT_TRUE(covered({x, y}))
                            << forward << " finger " << finger.x << " " << finger.y << " point " << x << " " << y;
                    }
                }
            }
        }
        book->ReleasePage();
        pupil.Wait(0.5);
    }
}

// The fold is laid out and drawn at every frame of a drag: it must cost little of a frame's 16.7 ms.
TEST_F(BookTest, LayingTheFoldOutAndDrawingItTakesAFractionOfAFrame) {
    AwaitSilence();
    // Stands in for the screen and only counts triangles, three indices each, so the time measured
    // is that of laying out and building the meshes.
    struct Counter : Painter {
        void Draw(const Mesh& mesh, const Texture*) override { triangles += mesh.indices.size() / 3; }
        float PixelsPerUnit() const override { return 1.5f; }
        size_t triangles = 0;
    } painter;
    const Ref<PageSpread> spread = book->BookPanel->Get<PageSpread>();
    book->DragRightPageToPoint(book->EndBottomRight());
    constexpr int kFrames = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
        const float t = static_cast<float>(i) / kFrames;
        // The corner travels from right to left and rises by up to 200, so each frame has a new
        // fold to lay out.
        book->UpdateBookRTLToPoint(Lerp(book->EndBottomRight(), book->EndBottomLeft(), t) + Vec3(0, 200 * t, 0));
        spread->Draw(painter);
    }
    const double each =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kFrames;
    RecordProperty("microseconds_per_frame", std::to_string(each));
    std::printf("The fold costs %.1f us a frame, in %zu triangles\n", each, painter.triangles / kFrames);
    // The limit of 1000 microseconds is 1 ms, about 6% of a frame.
    EXPECT_LT(each, 1000);
    // Guards the measurement: a spread that drew nothing would also be fast.
    EXPECT_GT(painter.triangles, 0u);
    book->ReleasePage();
    pupil.Wait(0.5);
}

}  // namespace
}  // namespace quimbor
