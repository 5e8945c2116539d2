/*
 * Checks the drawable canvas, the portrait and the clipped text by what ends up on the screen, in
 * a texture or in a sprite's bounds. The canvas test paints at screen points and reads pixels back
 * through SeenAt(), while the drawing test skips the scene and compares small textures as text
 * through Marks(). The other two build a node inline, drive its widget and look at the child
 * sprites.
 */
#include "widgets/clipping_text.h"
#include "widgets/drawable_canvas.h"
#include "widgets/expresions.h"
#include "widgets/widget_fixture.h"

namespace quimbor {
namespace {

using PictureWidgetsTest = WidgetTest;

Pixel SeenAt(Vec2 place) {
    // The captured picture counts y from the opposite edge to the camera's screen points, hence
    // the flip.
    const Vec2 point = Screen::FlipY(Camera::Main()->WorldToScreen({place, 0}));
    return Screen::Capture().At(point.x, point.y);
}

// The texture's rows, with "#" for each painted pixel.
std::string Marks(const Texture& texture) {
    std::string rows;
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) rows += texture.Pixels().At(x, y).a ? '#' : '.';
        // A blank closes each row, the last one too, so expected strings end in a space.
        rows += ' ';
    }
    return rows;
}

TEST_F(PictureWidgetsTest, PaintShowsUnderTheFingerAndOutlastsItsStamp) {
    const Ref<DrawableCanvas> canvas = Instantiate("Prefabs/UI/Painting/DrawableCanvas")->Get<DrawableCanvas>();
    Step();
    canvas->color = colors::kRed;
    canvas->PaintAt(OnScreen({-200, 150}));
    EXPECT_EQ(SeenAt({-200, 150}), Pixel::From(colors::kRed));

    canvas->color = colors::kBlue;
    // More stamps than kBrushLimit, so the red mark must survive after its own stamp can no longer
    // be there. The stamps lie one unit apart from x = -250, which puts i = 50 on x = -200.
    for (int i = 0; i < DrawableCanvas::kBrushLimit + 20; ++i) {
        canvas->PaintAt(OnScreen({i - 250, -100}));
        Step();
    }
    EXPECT_EQ(SeenAt({-200, 150}), Pixel::From(colors::kRed));
    EXPECT_EQ(SeenAt({-200, -100}), Pixel::From(colors::kBlue));
    EXPECT_EQ(SeenAt({275, -100}), Pixel::From(colors::kBlue));

    canvas->Clear();
    EXPECT_EQ(SeenAt({-200, 150}), Pixel::From(colors::kWhite));
    EXPECT_EQ(SeenAt({275, -100}), Pixel::From(colors::kWhite));
}

TEST_F(PictureWidgetsTest, PixelDrawingStopsAtTheEdgeAndBeforeTheLinesEnd) {
    Texture dot(4, 3), line(8, 5);
    DrawableCanvas::PaintCircle(dot, 0, 1, 1, colors::kBlack);
    // The circle of radius 1 about (0, 1) loses its left pixel to the edge and must not wrap into
    // another row.
    EXPECT_EQ(Marks(dot), "#... ##.. #... ");
    DrawableCanvas::PaintLine(line, 7, 4, 1, 1, colors::kBlack);
    // The mark about (1, 1) is whole, but (7, 3), which a circle about (7, 4) would paint, stays
    // blank.
    EXPECT_EQ(Marks(line), ".#...... ####.... .#####.. ..#####. ....#### ");
}

TEST_F(PictureWidgetsTest, APortraitStandsOnItsFrameAndReturnsToItsFirstScale) {
    const Ref<IExpresions> portrait = Build(R"(
    scale: 0.6
    IExpresions: {}
    children:
      Enigma: {Sprite: {image: Sprites/Kit/card_back}}
      Expresions: {Sprite: {collection: Sprites/Kit}, SpriteAnimator: {clips: {happy: [star, key, disc]}}})")
                                          ->Get<IExpresions>();
    portrait->SetClip("happy");
    // Frames count from 0, so 2 is the third name of the clip, "disc".
    portrait->SetFrame(2);
    // A scale left over from elsewhere: ShowPortrait() must go back to the 0.6 the node was built
    // with, not to this one.
    portrait->node->localScale = Vec3(0.1f);
    portrait->ShowPortrait();
    Pass(1);
    EXPECT_EQ(Scene::Get("Expresions")->Get<Sprite>()->Name(), "disc");
    EXPECT_FALSE(Scene::Get("Enigma")->Get<Sprite>()->visible);
    EXPECT_EQ(portrait->node->localScale, Vec3(0.6f, 0.6f, 1));
}

TEST_F(PictureWidgetsTest, TheClippedTextsBarGrowsFromTheLeftToTheEndOfItsBox) {
    const Ref<ClippingText> text = Build(R"(
    RichText: {text: hola, box: [200, 60]}
    ClippingText: {}
    children: {MaskedImage: {Sprite: {}}})")
                                       ->Get<ClippingText>();
    // The box is 200 wide about 0, so 0.25 puts the right edge at -100 + 50 = -50. Progress below
    // 0 or above 1 is held to the box's ends.
    for (const auto [progress, right] : {std::pair{-0.2f, -100}, {0.25f, -50}, {1.7f, 100}}) {
        text->SetProgress(progress);
        EXPECT_EQ(Scene::Get("MaskedImage")->Get<Sprite>()->WorldBounds().Flat(), (Rect{{-100, -30}, {right, 30}}));
    }
}

}  // namespace
}  // namespace quimbor
