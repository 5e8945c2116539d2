/*
 * Plays the game of finding eight differences between two halves of a picture, and checks both the
 * drawings and the rules. Each difference is a node with its mark on one half and a child,
 * SubCollider, with the mark on the other; a tap on either finds it for two points. The drawings
 * are compared point by point on a screenshot, while the other tests tap, wait and read the marks
 * and the score. Each test starts from an open turn, with one of three pictures showing.
 */
#include "engine/audio/audio_source.h"
#include "engine/collision/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"

namespace quimbor {
namespace {

class SpotTheDifferencesTest : public GameTest {
protected:
    Pupil pupil = Open("W04R02A02");

    void SetUp() override { AwaitOpenTurn(pupil); }

    Ref<Node> Picture(int n) const { return pupil.At("GameType" + std::to_string(n)); }
    // Returns the first active picture, or null if none is; Difference builds on it, so its
    // numbers always refer to the picture now shown.
    Ref<Node> Shown() const {
        for (int n = 1; n <= 3; ++n) {
            if (Picture(n)->Active()) return Picture(n);
        }
        return nullptr;
    }
    Ref<Node> Difference(int n) const { return Shown()->Child("Difference" + std::to_string(n)); }
    // Its mark on the first half and on the second.
    static bool Marked(Ref<Node> difference) {
        return difference->Get<Renderer>()->visible && difference->Child("SubCollider")->Get<Renderer>()->visible;
    }
    // Not the opposite of Marked: with the mark on one half only, both are false. A test can
    // therefore wait for !Unmarked to catch the first sign of a mark on either half.
    static bool Unmarked(Ref<Node> difference) {
        return !difference->Get<Renderer>()->visible && !difference->Child("SubCollider")->Get<Renderer>()->visible;
    }
    int Score() const { return pupil.Activity()->ScoreEncapsulation(); }
};

// Pixels of a screenshot, by the world's coordinates.
struct Shot {
    // The capture is taken when the Shot is made, and At asks the camera afresh, so the camera
    // must not move between the two.
    Bitmap bitmap = Screen::Capture();
    Pixel At(Vec2 world) const {
        const Vec3 point = Camera::Main()->WorldToScreen({world, 0});
        // The bitmap may be larger or smaller than the screen: at twice the width the scale is 2,
        // and a point at x 300 is read from column 600.
        const float scale = static_cast<float>(bitmap.Width()) / Screen::Width();
        // The screen's y grows upwards, the bitmap's rows downwards.
        return bitmap.At(static_cast<int>(point.x * scale), bitmap.Height() - 1 - static_cast<int>(point.y * scale));
    }
};

bool Differ(Pixel a, Pixel b) {
    // The largest gap in one colour channel decides, and up to 24 is let pass: gaps of 24, 10 and
    // 0 count as equal, 25 in a single channel does not.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 24;
}

// The two halves of each picture, as the child sees them, match everywhere but in the eight circles that she taps,
// and in each circle they plainly differ.
TEST_F(SpotTheDifferencesTest, ThePairsDifferInExactlyTheirEightPlaces) {
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("picture " + std::to_string(n));
        // The pictures are shown one at a time, whichever the game had chosen, so that the
        // screenshot holds only the pair under test.
        for (int other = 1; other <= 3; ++other) Picture(other)->SetActive(other == n);
        pupil.Wait(0.1);
        const Shot shot;
        const Ref<Node> left = Picture(n)->Child("Left"), right = Picture(n)->Child("Right");
        // Leads from a point on the left half to its twin on the right; the mark on the second
        // half must lie at this same distance from its difference.
        const Vec2 offset = Vec2(right->Position() - left->Position());

        std::vector<Ref<CircleCollider2D>> circles;
        for (int d = 1; d <= 8; ++d) {
            const Ref<Node> difference = Picture(n)->Child("Difference" + std::to_string(d));
            const Ref<CircleCollider2D> circle = difference->Get<CircleCollider2D>();
            // The radius is doubled to give the width, so a circle must be at least 80 units
            // across for a child's finger.
            EXPECT_GE(2 * circle->radius, 80) << difference->Path();
            EXPECT_EQ(Vec2(difference->Child("SubCollider")->Position() - difference->Position()), offset);
            circles.push_back(circle);
        }
        std::vector<int> inside(8);
        int outside = 0;
        const Rect half = left->Get<Renderer>()->WorldBounds().Flat();
        // One sample per world unit, starting a unit inside the edges so that the border of the
        // picture is not compared.
        for (float y = half.min.y + 1; y < half.max.y - 1; y += 1) {
            for (float x = half.min.x + 1; x < half.max.x - 1; x += 1) {
                const Vec2 point(x, y);
                if (!Differ(shot.At(point), shot.At(point + offset))) continue;
                // The first circle holding the point takes it, so a point where two overlap is
                // counted once.
                const auto circle = std::ranges::find_if(circles, [&](const Ref<CircleCollider2D>& c) {
                    return glm::distance(point, Vec2(c->node->Position())) <= c->radius;
                });
                circle == circles.end() ? ++outside : ++inside.at(circle - circles.begin());
            }
        }
        EXPECT_EQ(outside, 0);
        // A circle of radius 40 holds about 5,000 sample points, so more than 600 differing ones
        // is roughly an eighth of the smallest circle allowed.
        EXPECT_THAT(inside, testing::Each(testing::Gt(600)));
    }
}

TEST_F(SpotTheDifferencesTest, EachDifferenceCountsOnceOnEitherHalfAndIsMarkedOnBoth) {
    pupil.TapAt(Difference(1)->Position());
    pupil.Wait(0.5);
    EXPECT_TRUE(Marked(Difference(1)));
    // The first difference is tapped again, now on its other half, and must add nothing: two found
    // at two points each make the 4 below.
    pupil.TapAt(Difference(1)->Child("SubCollider")->Position());
    pupil.TapAt(Difference(2)->Child("SubCollider")->Position());
    pupil.Wait(0.5);
    EXPECT_EQ(Score(), 4);
    EXPECT_TRUE(Marked(Difference(2)));
    EXPECT_EQ(pupil.At("DifCounter/Count")->Get<RichText>()->text, "2");
}

// The clue makes the first difference not yet found flicker; found then, it keeps its marks when the flicker ends.
TEST_F(SpotTheDifferencesTest, ADifferenceFoundWhileItsClueFlickersStaysMarked) {
    // Nothing is tapped until the clue comes by itself, and a mark on either half is enough to
    // show that the flicker has begun.
    ASSERT_TRUE(pupil.WaitUntil([&] { return !Unmarked(Difference(1)); }, 50));
    EXPECT_GT(CountHeard(pupil.Heard(), "pista"), 0);
    pupil.TapAt(Difference(1)->Position());
    pupil.Wait(0.3);
    // The second difference was never tapped, so a mark on it comes from the clue. The first is
    // checked only after that, when a flicker still switching its marks off would show.
    EXPECT_TRUE(pupil.WaitUntil([&] { return !Unmarked(Difference(2)); }, 3));
    EXPECT_TRUE(Marked(Difference(1)));
    EXPECT_EQ(Score(), 2);
}

TEST_F(SpotTheDifferencesTest, TapsUnderTheExitDialogAreNotJudged) {
    pupil.Tap(pupil.At("MapButton"));
    ASSERT_EQ(pupil.State(), IBaseGameLogic::PAUSE);
    pupil.TapAt(Difference(1)->Position());
    pupil.Wait(2);
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(Unmarked(Difference(1)));
    pupil.Tap(pupil.At("CancelBttn"));
    pupil.Wait(1);
    // The same spot that gave nothing under the dialog now scores, which shows that the dialog
    // held the first tap back and not a poor aim.
    pupil.TapAt(Difference(1)->Position());
    pupil.Wait(0.5);
    EXPECT_EQ(Score(), 2);
    EXPECT_TRUE(Marked(Difference(1)));
}

// The clock sweeps once in a minute, its tick rising only in its last quarter; then the child hears that time is up
// and the game ends with what was found.
TEST_F(SpotTheDifferencesTest, WhenTheClockRunsOutFiveFoundGiveTen) {
    const Ref<Sprite> face = pupil.At("Timer/TimerFill")->Get<Sprite>();
    EXPECT_EQ(face->Name(), "clock1");
    // Five of the eight are found at once and the rest left, so that the clock and not the last
    // find ends the game.
    for (int d = 1; d <= 5; ++d) pupil.TapAt(Difference(d)->Position());
    const Ref<AudioSource> tick = pupil.At("Timer")->Get<AudioSource>();
    ASSERT_TRUE(pupil.WaitUntil([&] { return face->Name() == "clock35"; }, 60));
    // At face 35 the tick must still have its plain pitch; by face 47 it must have risen by more
    // than a tenth.
    EXPECT_EQ(tick->pitch, 1);
    ASSERT_TRUE(pupil.WaitUntil([&] { return face->Name() == "clock47"; }, 30));
    EXPECT_GT(tick->pitch, 1.1f);
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 10));
    // Five found at two points each; the three left over neither add nor take away.
    EXPECT_EQ(Score(), 10);
    EXPECT_EQ(CountHeard(pupil.Heard(), "se_acabo_el_tiempo"), 1);
}

}  // namespace
}  // namespace quimbor
