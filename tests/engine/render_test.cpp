/*
 * Draws small scenes and compares the pixels, covering draw order, sprites, masks, lines, effects,
 * animation, partial redrawing and the decoding of pictures. The fixture writes plain PNG files
 * into a temporary folder that the engine uses as its data, builds nodes from JSON through Prefab,
 * and reads colours at world points from a screen capture. Tests of redrawing submit a frame after
 * a change and hold it against a full capture, which must match exactly. Tests of decoding change
 * a picture's file under the engine, or restart it with decoding ahead on or off, and compare what
 * is then drawn.
 */
#include <nlohmann/json.hpp>
#include <png.h>

#include "engine/engine_fixture.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/draw_commands.h"
#include "engine/render/effects.h"
#include "engine/render/frame.h"
#include "engine/render/particles.h"
#include "engine/scene/prefab.h"

namespace quimbor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Json = nlohmann::ordered_json;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kWhite{255, 255, 255, 255};

// A catalogue of a few plain pictures, 100 units square, seen against white.
class RenderTest : private TemporaryFolder, public EngineTest {
protected:
    // The folder is the first base, so it exists before EngineTest is given its path and outlives
    // the engine at the end.
    RenderTest() : EngineTest(Path()) {
        Paint("red", [](int, int) { return kRed; });
        Paint("blue", [](int, int) { return kBlue; });
        Paint("halves", [](int x, int) { return x < 75 ? kRed : kBlue; });
        Paint("disc", [](int x, int y) { return std::hypot(x - 75, y - 75) < 70 ? kWhite : Pixel{}; });
        MakeCamera();
    }

    // Apart from the constructor because tests that call Restart need a new camera afterwards.
    void MakeCamera() {
        camera = Make(R"({"Camera": {"background": "#FFFFFF"}, "ScreenAspect": {}})")->Get<Camera>();
        camera->node->tag = "MainCamera";
    }

    std::filesystem::path FileOf(const std::string& name) const { return Path() / "sprites/t" / (name + ".png"); }

    void Paint(const std::string& name, const auto& pixelAt, int width = 150, int height = 150) {
        Bitmap bitmap(width, height);
        for (int i = 0; i < width * height; ++i) bitmap.Pixels()[i] = pixelAt(i % width, i / width);
        bitmap.WritePng(FileOf(name));
    }

    // A node from its components' fields, by type.
    static Ref<Node> Make(std::string_view components, Vec3 position = {}, Ref<Node> parent = nullptr) {
        Json tree{{"name", "Node"}};
        // The ordered kind of JSON keeps the components in the order written, so they go into the
        // prefab in that order.
        const Json fieldsByType = Json::parse(components);
        for (const auto& [type, fields] : fieldsByType.items()) {
            tree["components"].push_back({{"type", type}, {"fields", fields}, {"source", "test.yaml:7"}});
        }
        const Ref<Node> node = Prefab(tree).Instantiate(parent);
        node->localPosition = position;
        return node;
    }

    static Ref<Sprite> Show(const std::string& name, Vec3 position = {}, Ref<Node> parent = nullptr) {
        return Make(Json{{"Sprite", {{"image", "T/" + name}}}}.dump(), position, parent)->Get<Sprite>();
    }

    // What is drawn at each point of the world: R, B, W, or ? for any other colour.
    std::string Seen(const std::vector<Vec2>& points) {
        const Bitmap screen = Screen::Capture();
        std::string seen;
        for (Vec2 point : points) {
            // WorldToScreen counts y upwards and the bitmap's rows go down, hence the flip.
            // Colours must match exactly, so a blended pixel is a ?.
            const glm::ivec2 at = Screen::FlipY(camera->WorldToScreen({point, 0}));
            const Pixel pixel = screen.At(at.x, at.y);
            seen += pixel == kRed ? 'R' : pixel == kBlue ? 'B' : pixel == kWhite ? 'W' : '?';
        }
        return seen;
    }

    Ref<Camera> camera;
};

TEST_F(RenderTest, DrawsByLayerThenOrderThenDepthWithinThePlanes) {
    const Ref<Sprite> red = Show("red");
    const Ref<Sprite> blue = Show("blue");
    // With layer, order and depth equal, the one made later is on top. Each change below overrules
    // the last: depth, then order, then layer, and beyond the far plane the sprite is not drawn.
    EXPECT_EQ(Seen({{0, 0}, {49, 49}, {52, 0}}), "BBW");
    red->node->localPosition.z = -1;
    EXPECT_EQ(Seen({{0, 0}}), "R");
    blue->order = 1;
    EXPECT_EQ(Seen({{0, 0}}), "B");
    red->layer = 1;
    EXPECT_EQ(Seen({{0, 0}}), "R");
    red->node->localPosition.z = camera->farPlane + 1;
    EXPECT_EQ(Seen({{0, 0}}), "B");
    blue->visible = false;
    EXPECT_EQ(Seen({{0, 0}}), "W");
}

TEST_F(RenderTest, SpritesTurnFlipSliceAndScroll) {
    const Ref<Sprite> card = Show("halves");
    card->node->localRotation = FromEuler({0, 120, 0});
    // Turned by 120 degrees the card shows its back, mirrored, and 50 * |cos 120| = 25 to each
    // side, so 20 is on it and 30 is off.
    EXPECT_EQ(Seen({{-30, 0}, {-20, 0}, {20, 0}, {30, 0}}), "WBRW");
    card->node->localRotation = FromEuler({});
    // The pivot is now on the left edge, so flipping throws the card to the left of its node, red
    // half nearest.
    card->pivot = {0, 0.5f};
    card->flipX = true;
    EXPECT_EQ(Seen({{-90, 0}, {-10, 0}, {10, 0}}), "BRW");
    card->flipX = false;
    card->size = {400, 100};
    card->border = {{60, 0}, {10, 0}};
    // The left 60 units keep their size, so the colour still changes at 50; stretched evenly to
    // 400 it would change at 200.
    EXPECT_EQ(Seen({{45, 0}, {55, 0}, {395, 0}}), "RBB");
    card->tiled = true;
    card->offset.x = 2.25f;
    // Tiled, the whole picture repeats every 100 units, and an offset of 2.25 pictures moves it by
    // a quarter: the point at 10 is 35 into a picture, red, and the one at 40 is 65 into it, blue.
    EXPECT_EQ(Seen({{10, 0}, {40, 0}, {90, 0}, {140, 0}, {405, 0}}), "RBRBW");
    // Repeated every 150 units, with nothing between, and scrolled by a third of that.
    card->period = Vec2(150, 100);
    card->offset.x = 1.0f / 3;
    // A third of 150 is 50: the point at 10 is 60 into the picture, blue; the one at 60 is at 110,
    // in the gap; the one at 110 is at 160, which is 10 into the next, red.
    EXPECT_EQ(Seen({{10, 0}, {60, 0}, {110, 0}, {160, 0}, {220, 0}, {260, 0}}), "BWRBWR");
}

TEST_F(RenderTest, ScaledEdgesHaveNoDarkFringeAndNoBleeding) {
    Show("red", {-2000, 0, 0});
    float x = -500;
    for (float scale : {0.07f, 0.3f, 1.0f, 3.3f}) Show("disc", {x += 220, 0.3f, 0})->node->localScale = Vec3(scale);
    const Bitmap screen = Screen::Capture();
    // White discs on white must leave nothing else to see: green falls below 253 where the clear
    // black around a disc, or the red of another picture, gets into an edge.
    EXPECT_TRUE(std::ranges::all_of(screen.Pixels(), [](Pixel pixel) { return pixel.g >= 253 && pixel.a == 255; }));
}

TEST_F(RenderTest, TheDesignScreenFitsEveryShape) {
    for (const auto& [pixels, view] :
         {std::pair<Vec2, Vec2>{{1920, 1200}, {1280, 800}}, {{1024, 768}, {1280, 960}}, {{2400, 1080}, {1600, 720}}}) {
        // The design screen is 1280 by 720. A taller screen keeps the width and sees more height,
        // 1280 * 1200 / 1920 = 800; a wider one keeps the height, 720 * 2400 / 1080 = 1600.
        Screen::Resize(pixels.x, pixels.y);
        Step();
        EXPECT_LT(glm::distance(camera->View().Size(), view), 0.01f);
        EXPECT_LT(glm::distance(Vec2(camera->ScreenToWorld(pixels)), view / 2.0f), 0.01f);
    }
}

TEST_F(RenderTest, MasksCutWhatIsBelowThem) {
    const Ref<Node> window = Make(R"({"Mask": {"size": [200, 40]}})");
    const Ref<Node> hole = Make(R"({"Mask": {"image": "T/disc"}})", {300, 0, 0});
    // Larger than either mask, so that where the red ends is the mask's doing.
    for (const Ref<Node>& mask : {window, hole}) Show("red", {}, mask)->size = {300, 300};
    Show("blue", {0, 200, 0});
    // The disc's radius is 70 pixels, about 47 units: (300, 40) is inside it, while (342, 42) is
    // outside the circle though within its square.
    EXPECT_EQ(Seen({{95, 15}, {105, 0}, {0, 25}, {300, 40}, {342, 42}, {300, 60}, {0, 200}}), "RWWRWWB");
    // A mask of no width hides what is below it rather than letting it through.
    window->localScale.x = 0;
    EXPECT_EQ(Seen({{0, 0}}), "W");
}

TEST_F(RenderTest, LinesHaveRoundEndsAndBends) {
    Make(R"({"LineRenderer": {"points": [[0, 0], [0, 0], [200, 0], [200, 200]], "width": 40, "color": "#FF0000"}})");
    // Half the width is 20. At the end, (-17, 17) is about 24 away and clear; at the bend, (212,
    // -12) is about 17 away and drawn, and (218, -18) is about 25 away and clear. The doubled
    // first point changes nothing.
    EXPECT_EQ(Seen({{100, 17}, {100, 23}, {-17, 0}, {-17, 17}, {212, -12}, {218, -18}, {200, 217}}), "RWRWRWR");
}

TEST_F(RenderTest, EffectsStayWithinTheirRenderer) {
    const Ref<Sprite> disc = Show("disc");
    disc->color = kRed.ToColor();
    Show("blue", {0, 0, 1});
    const Ref<Shine> shine = disc->node->Add<Shine>();
    shine->factor = 0.5f;
    // (24, 48) is within the disc picture's square but outside the disc, so the shine must leave
    // the blue there alone.
    EXPECT_EQ(Seen({{0, 0}, {-40, 0}, {24, 48}}), "?RB");
    disc->node->Add<Dissolve>()->factor = 1;
    EXPECT_EQ(Seen({{0, 0}, {-40, 0}}), "BB");
}

TEST_F(RenderTest, TexturesAreRewrittenDrawnIntoAndReadBack) {
    const auto painting = std::make_shared<Texture>(64, 64, kRed);
    // A camera of size 32 sees 32 units above and below its middle, so each pixel of the target is
    // one unit.
    const Ref<Camera> easel = Make(R"({"Camera": {"size": 32}})", {5000, 0, 0})->Get<Camera>();
    easel->target = std::make_shared<Texture>(64, 64);
    Make(R"({"Sprite": {}})", {5000, 0, 0})->Get<Sprite>()->texture = painting;
    Make(R"({"Sprite": {}})")->Get<Sprite>()->texture = easel->target;
    EXPECT_EQ(Seen({{-29.5f, 26.5f}}), "R");

    // Column 2, row 5 of a 64-unit sprite lies at x = -32 + 2.5 and y = 32 - 5.5, the point looked
    // at. The mirrored point below stays red, so the target is not upside down.
    painting->Edit({2, 5, 1, 1}).At(2, 5) = kBlue;
    EXPECT_EQ(Seen({{-29.5f, 26.5f}, {-29.5f, -26.5f}}), "BR");
    EXPECT_TRUE(easel->Capture().Pixels() == painting->Pixels().Pixels());
}

TEST_F(RenderTest, AFrameGoesToTheCardOnlyWhenWhatItShowsHasChanged) {
    const auto painting = std::make_shared<Texture>(64, 64, kRed);
    const Ref<Sprite> sprite = Make(R"({"Sprite": {}})")->Get<Sprite>();
    sprite->texture = painting;
    const Ref<Camera> easel = Make(R"({"Camera": {"size": 32}})", {5000, 0, 0})->Get<Camera>();
    easel->target = std::make_shared<Texture>(64, 64);
    const Ref<Sprite> seenByEasel = Show("blue", {5000, 0, 0});
    Make(R"({"Sprite": {}})", {300, 0, 0})->Get<Sprite>()->texture = easel->target;
    EXPECT_TRUE(SubmitFrame());
    EXPECT_FALSE(SubmitFrame());

    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"a move", [&] { sprite->node->localPosition.x += 0.5f; }},
        {"a move over another", [&] { sprite->node->localPosition = {250, 10, -1}; }},
        {"a colour", [&] { sprite->color.a = 0.5f; }},
        {"a picture edited", [&] { painting->Edit({0, 0, 1, 1}).At(0, 0) = kBlue; }},
        {"a move seen through a target", [&] { seenByEasel->node->localPosition.y = 10; }},
        {"a picture swapped", [&] { sprite->texture = easel->target; }},
        {"a new sprite", [&] { Show("halves", {-300, 0, 0}); }},
        {"a sprite hidden", [&] { sprite->visible = false; }},
        {"the background", [&] { camera->background = kRed.ToColor(); }},
        {"a window that lost its picture", [] { RedrawFrame(); }},
    };
    // Where only a part changed, only that part is drawn again.
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_TRUE(SubmitFrame()) << change;
        // A partly redrawn frame must equal one drawn whole. The changes add up, each starting
        // from the scene the last one left.
        EXPECT_TRUE(ShownFrame().Pixels() == Screen::Capture().Pixels()) << change;
        EXPECT_FALSE(SubmitFrame()) << change;
    }
}

TEST_F(RenderTest, ChangesFarApartAreDrawnAgainApart) {
    const CardTexture canvas = TheService<Graphics>().MakeTexture(1280, 720, SDL_TEXTUREACCESS_TARGET);
    const CardTexture layer = TheService<Graphics>().MakeTexture(1280, 720, SDL_TEXTUREACCESS_TARGET);
    // Squares at the top left, in the middle and at the bottom right, or on a layer, moved by `moved`.
    const auto draw = [&](std::array<float, 4> moved) {
        DrawCommands commands;
        commands.Target(canvas);
        commands.Clear({255, 255, 255, 255});
        const std::array<Vec2, 4> corners{Vec2(10, 10), Vec2(500, 300), Vec2(1200, 640), Vec2(600, 20)};
        for (size_t i = 0; i < corners.size(); ++i) {
            // From here on the drawing goes to the layer, so the fourth square is not on the
            // canvas.
            if (i == 3) commands.Target(layer);
            const Vec2 at = corners[i] + moved[i];
            const SDL_Color red{255, 0, 0, 255};
            const std::array<SDL_Vertex, 4> square{SDL_Vertex{{at.x, at.y}, red},
                                                   {{at.x + 40, at.y}, red},
                                                   {{at.x + 40, at.y + 40}, red},
                                                   {{at.x, at.y + 40}, red}};
            commands.Geometry(nullptr, SDL_BLENDMODE_BLEND, square, std::array{0, 1, 2, 0, 2, 3});
        }
        return commands;
    };
    const DrawCommands before = draw({});
    // An empty list and no list differ: the first means that nothing needs drawing again, the
    // second that the changes cannot be narrowed down to areas.
    const auto changes = [&](std::array<float, 4> moved) { return draw(moved).Changes(before, canvas, {1280, 720}); };
    const auto touches = [](const std::vector<SDL_Rect>& rects, SDL_Rect area) {
        return std::ranges::any_of(rects, [&](const SDL_Rect& rect) { return SDL_HasIntersection(&rect, &area); });
    };
    const SDL_Rect middle{500, 300, 40, 40};

    const auto apart = changes({0.5f, 0, 0.5f, 0});
    ASSERT_TRUE(apart);
    EXPECT_EQ(apart->size(), 2u);
    EXPECT_FALSE(touches(*apart, middle)) << "what lies between them stays";
    // Moved by half a pixel, a 40-pixel square reaches from 10 to 50.5 and so touches 41 columns
    // and rows.
    EXPECT_TRUE(touches(*apart, {10, 10, 41, 41}) && touches(*apart, {1200, 640, 41, 41}));
    EXPECT_TRUE(touches(*changes({0, 0.5f, 0, 0}), middle));
    EXPECT_FALSE(changes({0, 0, 0, 0.5f})) << "a layer may show anywhere";
    EXPECT_EQ(changes({})->size(), 0u);
}

TEST_F(RenderTest, ManyChangesAreDrawnAgainInAFewRectanglesThatHoldThemAll) {
    // Marks drifting over the whole screen, as a sea's ripples do, and two pictures moving far apart.
    Paint("mark", [](int x, int y) { return std::hypot(x - 30, y - 15) < 12 ? kBlue : Pixel{}; }, 60, 30);
    const Ref<Sprite> marks = Make(R"({"Sprite": {"image": "T/mark", "size": [1400, 800], "tiled": true,
                                       "period": [160, 120]}})")
                                  ->Get<Sprite>();
    const Ref<Sprite> left = Show("red", {-500, 250, 0}), right = Show("halves", {500, -250, 0});
    EXPECT_TRUE(SubmitFrame());
    for (int step = 1; step <= 4; ++step) {
        // Each step scrolls by 0.07 of the 160-unit period, about 11 units, so marks change all
        // over the screen at once.
        marks->offset.x = 0.07f * static_cast<float>(step);
        left->node->localPosition.y -= 0.3f;
        right->node->localPosition.x += 0.3f;
        EXPECT_TRUE(SubmitFrame()) << step;
        EXPECT_TRUE(ShownFrame().Pixels() == Screen::Capture().Pixels()) << step;
    }
}

TEST_F(RenderTest, WhatALargeOpaquePictureHidesCostsNoFrame) {
    Paint("wall", [](int, int) { return kRed; }, 400, 400);
    Paint("ring", [](int x, int y) { return std::hypot(x - 200, y - 200) < 190 ? kRed : Pixel{}; }, 400, 400);
    const Ref<Sprite> wall = Show("wall");
    Show("ring", {-400, 0, 0});
    // Deeper than the wall and well within it: 50 to each side against the wall's 133, since 400
    // pixels are about 267 units.
    const Ref<Sprite> behind = Show("blue", {0, 0, 10});
    // Each is gathered in turn on the same layer, which the second clears after the first was laid down.
    for (const float x : {-400, 400}) Show("wall", {}, Make(R"({"Mask": {"image": "T/disc"}})", {x, 260, 0}));
    EXPECT_TRUE(SubmitFrame());
    EXPECT_EQ(Seen({{0, 0}, {-400, 0}, {-400, 260}, {400, 260}}), "RRRR");

    // At 30 it still reaches no further than 80, short of the wall's edge.
    behind->node->localPosition.x = 30;
    EXPECT_FALSE(SubmitFrame()) << "hidden whole";
    // Each shows in part, where it is drawn as it would be without the others.
    const std::vector<std::tuple<std::string, std::function<void()>, Vec2>> seen = {
        {"out from behind", [&] { behind->node->localPosition.x = 180; }, {200, 0}},
        {"behind a clear corner", [&] { behind->node->localPosition = {-530, 120, 10}; }, {-530, 120}},
        {"behind a picture seen through",
         [&] {
             behind->node->localPosition = {0, 0, 10};
             wall->color.a = 0.5f;
         },
         {0, 0}},
    };
    // At 180 the blue square spans 130 to 230 and passes the wall's edge at 133. At (-530, 120) it
    // is behind the ring picture's square, but about 177 from its middle, where the ring reaches
    // about 127.
    for (const auto& [change, make, shows] : seen) {
        make();
        EXPECT_TRUE(SubmitFrame()) << change;
        EXPECT_TRUE(ShownFrame().Pixels() == Screen::Capture().Pixels()) << change;
        EXPECT_NE(Seen({shows}), "R") << change;
    }
}

TEST_F(RenderTest, AClearOrATriangleHiddenWhereItIsSeenIsLeftOut) {
    const CardTexture canvas = TheService<Graphics>().MakeTexture(200, 100, SDL_TEXTUREACCESS_TARGET);
    const SDL_Color red{255, 0, 0, 255};
    const auto quad = [&](DrawCommands& commands, Rect at) {
        const std::array<SDL_Vertex, 4> corners{SDL_Vertex{{at.min.x, at.min.y}, red},
                                                {{at.max.x, at.min.y}, red},
                                                {{at.max.x, at.max.y}, red},
                                                {{at.min.x, at.max.y}, red}};
        commands.Geometry(nullptr, SDL_BLENDMODE_NONE, corners, std::array{0, 1, 2, 0, 2, 3});
    };
    // Drawn before an opaque wall over `wall`, with and without what may be left out.
    const auto same = [&](bool clear, std::optional<Rect> before, Rect wall) {
        // The list with the extras and the list without come out equal when LeaveOutHidden has
        // removed them.
        DrawCommands with, without;
        for (DrawCommands* commands : {&with, &without}) {
            commands->Target(canvas);
            if (commands == &with && clear) commands->Clear({255, 255, 255, 255});
            if (commands == &with && before) quad(*commands, *before);
            quad(*commands, wall);
            commands->LeaveOutHidden();
        }
        return with == without;
    };
    const Rect whole{Vec2(0), Vec2(200, 100)}, allButAStrip{Vec2(0), Vec2(200, 90)};
    EXPECT_TRUE(same(true, std::nullopt, whole)) << "a clear under a wall over everything";
    EXPECT_FALSE(same(true, std::nullopt, allButAStrip)) << "a clear that shows below the wall";
    // Outside the canvas altogether, the square is kept. One that is partly inside is judged by
    // that part, as the next two show: 0 to 150 across counts, -300 to 0 does not.
    EXPECT_FALSE(same(false, Rect{Vec2(-300, 20), Vec2(-250, 60)}, allButAStrip)) << "beyond the edge, for the card";
    EXPECT_TRUE(same(false, Rect{Vec2(-300, 20), Vec2(150, 60)}, allButAStrip)) << "under the wall where seen";
    EXPECT_FALSE(same(false, Rect{Vec2(-300, 20), Vec2(150, 95)}, allButAStrip)) << "seen below the wall";
}

TEST_F(RenderTest, APictureAtItsOwnPixelsIsSharpAndOneMovedByLessStaysSmooth) {
    // Large and opaque, so that it has a texture of its own at the size it is drawn, two thirds of its file's.
    Paint("wide_halves", [](int x, int) { return x < 201 ? kRed : kBlue; }, 402, 402);
    // Drawn 268 units wide, with the line between the halves on the sprite's middle.
    const Ref<Sprite> sprite = Show("wide_halves");
    // Just left and right of the line between the halves.
    const auto seen = [&](float x) {
        sprite->node->localPosition.x = x;
        return Seen({{x - 0.5f, 0}, {x + 0.5f, 0}});
    };
    EXPECT_EQ(seen(0), "RB");
    // The left of the two points comes out blended: between pixels, the edge is smoothed instead
    // of jumping to the nearest one.
    EXPECT_EQ(seen(40.5f).find('?'), 0u) << "moved by half a pixel";
    EXPECT_EQ(seen(-40.25f).find('?'), 0u) << "moved by a quarter";
    EXPECT_EQ(seen(-40), "RB");
}

TEST_F(RenderTest, BadPicturesAreNamedAndNothingIsDecodedUnseen) {
    // The error names where the component was written, which is the source that Make gives each
    // component.
    EXPECT_THAT([] { Make(R"({"Sprite": {"sprite": "green", "collection": "T"}})"); },
                ThrowsMessage<std::exception>(testing::AllOf(HasSubstr("test.yaml:7"), HasSubstr("T/green"))));
    EXPECT_THAT([] { Make(R"({"SpriteAnimator": {"clips": {"A": "pink"}}, "Sprite": {"image": "T/red"}})"); },
                ThrowsMessage<std::exception>(HasSubstr("pink")));
    WriteFile(FileOf("text"), "no picture");
    EXPECT_THAT([] { Show("text"); }, ThrowsMessage<std::exception>(HasSubstr("T/text")));

    // A PNG's signature and header take 33 bytes, so 40 leave the size readable but not the
    // picture. Hence the sprite has its size, 150 pixels or 100 units, and no error comes until it
    // is drawn.
    WriteFile(FileOf("cut"), ReadFile(FileOf("red")).substr(0, 40));
    EXPECT_EQ(Show("cut")->Size(), Vec2(100));
    Step();
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
    // Drawn twice, the failing picture is reported once.
    EXPECT_EQ(Seen({{0, 0}}) + Seen({{0, 0}}), "WW");
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(HasSubstr("cut.png")));
}

TEST_F(RenderTest, PicturesDecodedAheadLookTheSameAtEverySize) {
    // Large enough to be held alone, at the sizes it is drawn at.
    Paint(
        "stripes",
        [](int x, int y) { return Pixel{uint8_t(x * 7), uint8_t(y * 3), uint8_t(x ^ y), uint8_t(128 + x % 128)}; },
        1200, 720);
    const auto frames = [&](bool ahead) {
        // A restart before each run keeps one from using what the other decoded.
        Restart(ahead);
        MakeCamera();
        const Ref<Sprite> stripes = Show("stripes");
        std::vector<Bitmap> seen;
        for (const float scale : {0.05f, 0.3f, 1.0f, 0.5f, 1.7f}) {
            stripes->node->localScale = Vec3(scale);
            seen.push_back(Screen::Capture());
        }
        return seen;
    };
    const std::vector<Bitmap> whenDrawn = frames(false);
    const std::vector<Bitmap> ahead = frames(true);
    for (size_t i = 0; i < ahead.size(); ++i) EXPECT_TRUE(ahead[i].Pixels() == whenDrawn[i].Pixels()) << i;
}

// More pictures than are decoded ahead at once, as a tale's pages: those whose turn has not come, and those drawn
// before it, look the same as the others.
TEST_F(RenderTest, ManyPicturesDecodedAheadAllLookTheSame) {
    constexpr int kPages = 12;
    for (int page = 0; page < kPages; ++page) {
        Paint(
            "page" + std::to_string(page),
            [=](int x, int y) { return Pixel{uint8_t(x + page * 20), uint8_t(y), uint8_t(page * 20), 255}; }, 1200,
            720);
    }
    const auto frames = [&](bool ahead) {
        Restart(ahead);
        MakeCamera();
        std::vector<Ref<Sprite>> pages;
        for (int page = 0; page < kPages; ++page) {
            pages.push_back(Show("page" + std::to_string(page)));
            pages.back()->visible = page == kPages - 1;
        }
        std::vector<Bitmap> seen = {Screen::Capture()};
        for (const Ref<Sprite>& page : pages) {
            // The last page is hidden first and the current one shown after, in that order, so
            // that the final round, where both are the same sprite, still shows it.
            pages.back()->visible = false;
            page->visible = true;
            seen.push_back(Screen::Capture());
            page->visible = false;
        }
        return seen;
    };
    const std::vector<Bitmap> whenDrawn = frames(false);
    const std::vector<Bitmap> ahead = frames(true);
    for (size_t i = 0; i < ahead.size(); ++i) EXPECT_TRUE(ahead[i].Pixels() == whenDrawn[i].Pixels()) << i;
}

// A scene's first frame shows every picture it has, although most are still waiting their turn to be decoded ahead:
// those not decoded yet are decoded side by side and the frame is gathered again with them.
TEST_F(RenderTest, TheFirstFrameShowsEveryPictureDecodedAhead) {
    for (int tile = 0; tile < 16; ++tile) {
        // Large and small pictures take turns, and the scale of 1/6 below brings 900 pixels down
        // to the 100 units that 150 pixels take.
        const int side = tile % 2 ? 150 : 900;
        Paint(
            "tile" + std::to_string(tile),
            [=](int x, int y) {
                return Pixel{uint8_t(tile * 15), uint8_t(x * 255 / side), uint8_t(y * 255 / side), 255};
            },
            side, side);
    }
    const auto firstFrame = [&](bool ahead) {
        Restart(ahead);
        MakeCamera();
        for (int tile = 0; tile < 16; ++tile) {
            const Ref<Sprite> sprite =
                Show("tile" + std::to_string(tile), {tile % 4 * 110 - 165, tile / 4 * 110 - 165, 0});
            sprite->node->localScale = Vec3(tile % 2 ? 1.0f : 1 / 6.0f);
        }
        // The test draws and steps nothing before this, so ShownFrame holds the scene's first
        // frame.
        EXPECT_TRUE(SubmitFrame());
        return ShownFrame();
    };
    const Bitmap whenDrawn = firstFrame(false);
    EXPECT_TRUE(firstFrame(true).Pixels() == whenDrawn.Pixels());
}

TEST_F(RenderTest, AHeavyPictureNotDrawnForAWhileIsLetGoAndALightOneStays) {
    // One of a few hundred pixels a side stays, since it weighs little and may come back often.
    for (const auto& [width, height, letGo] : {std::tuple{1800, 1200, true}, {540, 330, false}}) {
        const std::string name = fmt::format("sky{}", width);
        const auto paint = [&](uint8_t blue) {
            Paint(name, [=](int x, int y) { return Pixel{uint8_t(x), uint8_t(y), blue, 255}; }, width, height);
        };
        paint(0);
        const Ref<Sprite> sky = Show(name);
        const Bitmap first = Screen::Capture();
        // The file changes under it, so that what is drawn shows whether it was decoded again.
        paint(200);
        const auto away = [&](double seconds) {
            sky->visible = false;
            // Draws a frame without the picture, so that it is out of use while the time passes.
            Screen::Capture();
            Pass(seconds);
            sky->visible = true;
            return Screen::Capture();
        };
        EXPECT_TRUE(away(5).Pixels() == first.Pixels()) << width;
        // The file now has 200 for blue, so a changed capture means that the picture was let go
        // and decoded again.
        EXPECT_EQ(!(away(20).Pixels() == first.Pixels()), letGo) << width;
        paint(0);
        // With the file as it was, both cases match the first capture: the heavy one by being read
        // again, the light one by never having gone.
        EXPECT_TRUE(away(20).Pixels() == first.Pixels()) << width;
        sky->visible = false;
    }
}

// Once another heavy picture comes to the card, one put away for a few seconds goes at once: the screen has moved on,
// as to the next season, and the two would be held together. One put away for less stays.
TEST_F(RenderTest, AHeavyPicturePutAwayIsLetGoSoonerWhenAnotherComes) {
    const auto paint = [&](const std::string& name, uint8_t blue) {
        Paint(name, [=](int x, int y) { return Pixel{uint8_t(x), uint8_t(y), blue, 255}; }, 1800, 1200);
    };
    for (const auto& [seconds, letGo] : {std::pair{2, false}, {7, true}}) {
        // Names differ between the rounds, so the second does not begin with pictures the first
        // has left behind.
        const std::string summerName = fmt::format("summer{}", seconds), autumnName = fmt::format("autumn{}", seconds);
        paint(summerName, 0);
        paint(autumnName, 0);
        const Ref<Sprite> summer = Show(summerName);
        const Bitmap first = Screen::Capture();
        paint(summerName, 200);
        summer->visible = false;
        Screen::Capture();
        Pass(seconds);
        // The 2 or 7 seconds are over when autumn is first drawn, and it is that drawing which
        // sends summer off in the second case.
        const Ref<Sprite> autumn = Show(autumnName);
        Screen::Capture();
        autumn->visible = false;
        summer->visible = true;
        EXPECT_EQ(!(Screen::Capture().Pixels() == first.Pixels()), letGo) << seconds;
        summer->visible = false;
    }
}

TEST_F(RenderTest, PicturesReadRowByRowAreThoseReadWhole) {
    Paint(
        "source", [](int x, int y) { return Pixel{uint8_t(x * 40), uint8_t(y * 50), uint8_t(x * y), uint8_t(x * 17)}; },
        37, 5);
    for (const png_uint_32 format : std::initializer_list<png_uint_32>{PNG_FORMAT_RGBA, PNG_FORMAT_RGB, PNG_FORMAT_GRAY,
                                                                       PNG_FORMAT_GA, PNG_FORMAT_RGBA_COLORMAP}) {
        png_image image{.version = PNG_IMAGE_VERSION};
        ASSERT_TRUE(png_image_begin_read_from_file(&image, FileOf("source").c_str()));
        // Set before the buffers are sized, because libpng's size macros work from the format. The
        // picture is then converted to that format and written back as a file of that kind.
        image.format = format;
        std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image)), colours(PNG_IMAGE_COLORMAP_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, colours.data()));
        ASSERT_TRUE(png_image_write_to_file(&image, FileOf("kind").c_str(), 0, pixels.data(), 0, colours.data()));

        std::vector<Pixel> rows;
        Bitmap::ReadPngRows(FileOf("kind"), [&](int y, std::span<const Pixel> row) {
            // Rows must come from the top down with none left out: before row y, y * 37 pixels
            // have been gathered.
            EXPECT_EQ(y * 37, static_cast<int>(rows.size()));
            rows.insert(rows.end(), row.begin(), row.end());
        });
        EXPECT_TRUE(rows == Bitmap::ReadPng(FileOf("kind")).Pixels()) << format;
    }
    // Sixty bytes go past the header, so the size can still be read and it is the picture data
    // that ends early.
    WriteFile(FileOf("cut"), ReadFile(FileOf("source")).substr(0, 60));
    EXPECT_THAT([&] { Bitmap::ReadPngRows(FileOf("cut"), [](int, std::span<const Pixel>) {}); },
                ThrowsMessage<std::exception>(HasSubstr("cut.png")));
}

TEST_F(RenderTest, FrameAnimationsPlayByName) {
    // It is a clone that plays, so the clips have to come through the cloning.
    const Ref<Node> node = Clone(Make(R"({"Sprite": {"collection": "T"}, "SpriteAnimator": {"clips": {
        "Loop": ["red", "Blue"],
        "Swing": {"frames": ["red", "Blue", "disc"], "wrap": "pingPong"},
        "Once": {"frames": ["red", "Blue"], "wrap": "once"}}}})"));
    const Ref<SpriteAnimator> animator = node->Get<SpriteAnimator>();
    int completions = 0;
    animator->onCompleted = [&] { ++completions; };

    // There is no clip called Halves: a picture's own name plays as a clip of that one picture.
    for (const auto& [clip, expected] :
         {std::pair{"Loop", "rBrBr"}, {"Swing", "rBdBr"}, {"Once", "rBBBB"}, {"Halves", "HHHHH"}}) {
        std::string initials;
        // The first letter is read before time passes, then each 0.1 seconds moves on a frame.
        // Names keep the spelling used in the clip, so Blue gives B and red gives r.
        for (animator->Play(clip); initials.size() < 5; Pass(0.1)) initials += node->Get<Sprite>()->Name().front();
        EXPECT_EQ(initials, expected);
    }
    EXPECT_EQ(completions, 2);
    EXPECT_THROW(animator->Play("Nothing"), std::out_of_range);
}

TEST_F(RenderTest, KeyedAnimationsGlideAndEndOnTheirLastKey) {
    const Ref<Node> node = Make(R"({"Sprite": {"image": "T/red"}, "Animation": {"clips": {"Go": {"smooth": false,
        "tracks": {".": {"position": {"0": [0, 0], "2": [100, 40]}, "sprite": {"0": "red", "1.5": "blue"}}}}}}})",
                                {0, 0, 7});
    const Ref<Animation> animation = node->Get<Animation>();
    EXPECT_EQ(animation->Play(), 2);
    Pass(0.5);
    // A quarter of the way from (0, 0) to (100, 40) is (25, 10). The keys have two coordinates, so
    // the depth of 7 stays.
    EXPECT_LT(glm::distance(node->localPosition, Vec3(25, 10, 7)), 0.01f);
    EXPECT_EQ(node->Get<Sprite>()->Name(), "red");
    // Makes 2 seconds together, the clip's length: playing has stopped and the position is exactly
    // the last key's.
    Pass(1.5);
    EXPECT_FALSE(animation->Playing());
    EXPECT_EQ(node->localPosition, Vec3(100, 40, 7));
    EXPECT_EQ(node->Get<Sprite>()->Name(), "blue");
}

TEST_F(RenderTest, ParticlesLoopUntilToldNotTo) {
    const Ref<Particles> sparks =
        Make(R"({"Particles": {"burst": 5, "lifetime": 0.5, "loop": true}})")->Get<Particles>();
    sparks->Play();
    // More than six lifetimes of 0.5 have passed, so the five counted are from a later burst.
    Pass(3.25);
    EXPECT_EQ(sparks->Count(), 5);
    sparks->loop = false;
    // Longer than one lifetime, so the last burst has died out too.
    Pass(1);
    EXPECT_FALSE(sparks->Playing());
}

// Where the window keeps its drawing from frame to frame, a frame is drawn on it again only where it changed: around
// a masked layer too, which is drawn on a texture of its own in the middle of the frame.
TEST_F(RenderTest, AWindowThatKeepsItsDrawingShowsWhatTheFrameHolds) {
    Paint("wall", [](int, int) { return kRed; }, 400, 400);
    const Ref<Sprite> seenThroughTheMask = Show("halves", {}, Make(R"({"Mask": {"image": "T/disc"}})", {-300, 0, 10}));
    const Ref<Sprite> face = Show("red", {200, 150, 0});
    Show("wall", {300, -150, 20});
    const Ref<Sprite> overTheWall = Show("disc", {300, -150, 0});
    EXPECT_FALSE(ShowFrameChecked());
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"a picture that changes after the layer", [&] { face->SetImage("T/blue"); }},
        {"a move over an opaque picture", [&] { overTheWall->node->localPosition.x += 7.5f; }},
        {"a move under the mask", [&] { seenThroughTheMask->node->localPosition.x += 20; }},
        {"a picture that changes under the mask", [&] { seenThroughTheMask->SetImage("T/blue"); }},
        {"nothing", [] {}},
    };
    for (const auto& [change, make] : changes) {
        make();
        const std::optional<FrameDifference> difference = ShowFrameChecked();
        // The message is built only when the check fails, so an empty difference is not
        // dereferenced when it passes.
        EXPECT_FALSE(difference) << change << " at " << difference->area.x << ", " << difference->area.y;
    }
}

}  // namespace
}  // namespace quimbor
