/*
 * Builds small picture projects and checks single pixels of the PNG files that come out. Most
 * tests write YAML and drawings through a Checkout, call Update and only then read the result with
 * Picture, since a picture exists in the catalogue only after a build. Places are given in units
 * from the picture's middle with y upward, at 1.5 pixels to a unit, so a picture's width in pixels
 * divided by 3 is half its width in units. The test of word forms calls its functions directly and
 * builds nothing.
 */
#include "content/checkout.h"
#include "content/picture/word_forms.h"

namespace quimbor::content {
namespace {

// Values are compared exactly as premultiplied ARGB, so the places tested must lie clear of
// softened edges. Red is the flag's own default, while blue and ink are what the colour names
// `blue` and `ink` give.
constexpr uint32_t kClear = 0;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF2F8FD8;
constexpr uint32_t kInk = 0xFF3B2F4A;

// Each point is chosen to tell a right placement from a near miss. With `size: 80` the flag
// becomes 80 x 40, so (38, 18) is just inside its corner; `[80, 80]` keeps that shape, so (38, 22)
// stays clear. The crop counts in viewBox coordinates: x from 10 to 20 is blue, and scale 2 makes
// it reach 10 units each way. Turning is anticlockwise: a circle at 30 turned by 135 degrees lands
// at 30 * cos 135 = -21 and 30 * sin 135 = 21.
TEST(Pictures, LayersLandWhereTheySay) {
    struct Case {
        std::string layer;
        double x, y;
        uint32_t pixel;
    };
    // The flag is 40 x 20, red on the left and blue on the right.
    const std::vector<Case> cases = {
        {"{use: flag, at: [20, 30]}", 10, 30, kRed},
        {"{use: flag, at: [20, 30]}", 10, -30, kClear},
        {"{use: flag, size: 80}", 38, 18, kBlue},
        {"{use: flag, size: [80, 80]}", 38, 22, kClear},
        {"{use: flag, rotate: 90}", 0, 15, kBlue},
        {"{use: flag, flip: x}", 10, 0, kRed},
        {"{use: flag, crop: [10, 0, 10, 10], scale: 2}", -9, 9, kBlue},
        {"{use: flag, crop: [10, 0, 10, 10], scale: 2}", 12, 0, kClear},
        {"{use: flag, with: {left: ink}}", -10, 0, kInk},
        {"{use: flag, recolour: {'#FF0000': blue, blue: ink}}", -10, 0, kBlue},
        {"{use: flag, filter: grey}", -10, 0, 0xFF4C4C4C},
        {"{use: flag, filter: shadow}", 10, 0, kInk},
        {"{use: flag, filter: outline}", 22, 0, kInk},
        {"{use: flag, filter: outline}", 10, 0, kClear},
        {"{use: flag, if: false}", 10, 0, kClear},
        {"{svg: '<rect width=\"9\" height=\"9\" fill=\"blue\"/>'}", -45, 45, kBlue},
        {"{draw: '<g opacity=\".999\"><circle cx=\"30\" r=\"9\" fill=\"blue\"/></g>', rotate: 135}", -21, 21, kBlue},
    };
    Checkout checkout;
    // The right half names no fill and takes the root's blue, while the left half reads the
    // parameter `left` and falls back to red. The `with` case sets that parameter; the `recolour`
    // case changes the finished colours instead.
    checkout.Write("kit/parts/flag.svg", R"(<?xml version="1.0"?><svg viewBox="-20 0 40 20" fill="blue">
        <rect x="-20" width="20" height="20" fill="${left ?? '#f00'}"/><rect width="20" height="20"/></svg>)");
    std::string yaml = "pictures:\n";
    for (size_t i = 0; i < cases.size(); ++i)
        yaml += fmt::format("  p{}: {{size: 100, layers: [{}]}}\n", i, cases[i].layer);
    checkout.Write("pictures.yaml", yaml);

    // One picture is made for each case, so a smaller count means that some picture was not
    // written.
    ASSERT_EQ(checkout.Update(), cases.size());
    EXPECT_EQ(PixelSize(checkout.Picture("p0")), std::pair(150, 150));
    for (size_t i = 0; i < cases.size(); ++i) {
        const Surface picture = checkout.Picture(fmt::format("p{}", i));
        EXPECT_EQ(PixelAt(picture, cases[i].x, cases[i].y), cases[i].pixel) << cases[i].layer;
    }
}

// Adds up the opacity of the six pieces at a grid of points, each piece shifted back to its place
// in the whole. A gap would give about 0 and an overlap about 510, both outside the tolerance
// around 255, which leaves room for softened edges along the cuts.
TEST(Pictures, JigsawPiecesCoverThePictureExactlyOnce) {
    Checkout checkout;
    checkout.Write("pictures.yaml", R"(pictures:
        p${n}: {for: {n: 1..6}, emoji: house, size: [300, 200], jigsaw: [3, 2], piece: "${n}"})");
    checkout.Update();
    std::vector<Surface> pieces;
    for (int n = 1; n <= 6; ++n) pieces.push_back(checkout.Picture(fmt::format("p{}", n)));

    // Half a piece's picture in units. It is more than half a cell, because the picture has to
    // hold the knobs too.
    const double reach = PixelSize(pieces[0]).first / 3.0;
    for (double x = -147.9; x < 150; x += 4) {
        for (double y = -97.9; y < 100; y += 4) {
            int cover = 0;
            for (int piece = 0; piece < 6; ++piece) {
                // Cells are 100 x 100, so the first piece's middle is at (-100, 50) and the fifth
                // one's, in column 1 of row 1, at (0, -50). Subtracting that middle gives the
                // place within the piece.
                const glm::dvec2 at(x + 100 - piece % 3 * 100, y - 50 + piece / 3 * 100);
                // PixelAt does no range check, so places beyond the piece's picture must be left
                // out here.
                if (std::abs(at.x) < reach && std::abs(at.y) < reach) cover += PixelAt(pieces[piece], at.x, at.y) >> 24;
            }
            ASSERT_NEAR(cover, 255, 140) << x << ", " << y;
        }
    }
    EXPECT_NE(PixelAt(pieces[0], 62, 0), kClear) << "the first piece has a knob on its right";
}

TEST(Pictures, CursiveLettersJoin) {
    Checkout checkout;
    checkout.Write("pictures.yaml",
                   R"(pictures: {"${font}": {for: {font: [print, cursive]}, text: bola, font: "${font}"}})");
    checkout.Update();
    // Counts the groups of neighbouring columns that hold ink: four separate letters give 4, one
    // joined stroke gives 1.
    const auto countRunsOfInk = [&](const std::string& name) {
        const Surface word = checkout.Picture(name);
        const auto [width, height] = PixelSize(word);
        int runs = 0;
        bool wasInked = false;
        // The 0.1 keeps the first samples inside the picture: a y of exactly -height / 3 would
        // give the row after the last one. Steps of 0.5 are 0.75 pixels, so no column is skipped.
        for (double x = -width / 3.0 + 0.1; x < width / 3.0; x += 0.5) {
            bool inked = false;
            for (double y = -height / 3.0 + 0.1; y < height / 3.0; y += 0.5) inked |= PixelAt(word, x, y) != kClear;
            // The exchange runs only for an inked column, so the line after it is what clears the
            // flag at a gap.
            runs += inked && !std::exchange(wasInked, inked);
            wasInked = inked;
        }
        return runs;
    };
    EXPECT_EQ(countRunsOfInk("print"), 4);
    EXPECT_EQ(countRunsOfInk("cursive"), 1);
}

TEST(Pictures, APaintingReplacesAWordEverywhereAtItsSize) {
    Checkout checkout;
    checkout.Write("words/words.yaml", "words: {gato: {emoji: cat}}");
    checkout.Write("farm/pictures.yaml", "pictures: {pet: {word: gato, size: 100}}");
    // This first build makes everything, so that the next count shows only what the painting
    // changes.
    checkout.Update();
    const Surface painting = MakeSurface(20, 20);
    const Canvas canvas = MakeCanvas(painting);
    cairo_set_source_rgb(canvas.get(), 1, 0, 0);
    cairo_paint(canvas.get());
    checkout.Write("words/Gato.png", EncodePng(painting));

    // Both the word's own picture and the pet that uses the word must be made again, though the
    // pet's YAML is untouched.
    EXPECT_EQ(checkout.Update(), 2u);
    EXPECT_EQ(PixelSize(checkout.Picture("words/gato")), std::pair(300, 300));
    EXPECT_EQ(PixelAt(checkout.Picture("words/gato"), 0, 0), kRed);
    EXPECT_EQ(PixelAt(checkout.Picture("farm/pet"), 0, 0), kRed);

    // With the painting gone the word must go back to its emoji.
    checkout.Remove("words/Gato.png");
    checkout.Update();
    EXPECT_NE(PixelAt(checkout.Picture("words/gato"), 0, 0), kRed);
}

// Marks are pairs of start and length, counted in characters and not bytes. An accent does not
// matter to the match, so `u` finds the Ú, but ñ is a letter of its own that `n` passes over. `ch`
// is marked as one letter of length 2, at 0 and 4 in "Chancho".
TEST(Pictures, AWrittenWordTakesItsFormAndMarksItsLetter) {
    struct Case {
        std::string word;
        WordForm form;
        std::string mark;
        std::u32string written;
        std::vector<std::pair<size_t, size_t>> marks;
    };
    const std::vector<Case> cases = {
        {"último", WordForm::PrintCapital, "u", U"ÚLTIMO", {{0, 1}}},
        {"niño", WordForm::PrintSmall, "ñ", U"niño", {{2, 1}}},
        {"niño", WordForm::CursiveSmall, "n", U"niño", {{0, 1}}},
        {"chancho", WordForm::CursiveCapital, "ch", U"Chancho", {{0, 2}, {4, 2}}},
        {"ají", WordForm::CursiveSmall, "i", U"ají", {{2, 1}}},
    };
    for (const Case& c : cases) {
        const std::u32string written = InForm(c.word, c.form);
        EXPECT_EQ(written, c.written) << c.word;
        EXPECT_EQ(Marks(written, c.mark), c.marks) << c.word;
    }
}

// The letter stands on the picture's middle line, so that words of any letters stand on one line.
TEST(Pictures, AWrittenWordIsBlueWhereItsLetterIsAndStandsOnTheMiddle) {
    Checkout checkout;
    checkout.Write("pictures.yaml", "pictures: {oso: {written: oso, form: BR, mark: s}}");
    checkout.Update();
    const Surface word = checkout.Picture("oso");
    const auto [width, height] = PixelSize(word);
    // Starts above any y in the picture, so the first inked pixel replaces it.
    double lowest = height;
    int blueOutside = 0, blue = 0, ink = 0;
    for (double x = -width / 3.0 + 0.1; x < width / 3.0; x += 0.5) {
        for (double y = -height / 3.0 + 0.1; y < height / 3.0; y += 0.5) {
            const uint32_t pixel = PixelAt(word, x, y);
            if (pixel == kClear) continue;
            lowest = std::min(lowest, y);
            blue += pixel == kBlue;
            ink += pixel == kInk;
            // Half the width is width / 3 units, so width / 9 bounds the middle third, where the s
            // stands.
            blueOutside += pixel == kBlue && std::abs(x) > width / 9.0;
        }
    }
    EXPECT_GT(blue, 0);
    EXPECT_GT(ink, blue);
    EXPECT_EQ(blueOutside, 0) << "only the s in the middle";
    EXPECT_NEAR(lowest, 0, 1.5);
}

}  // namespace
}  // namespace quimbor::content
