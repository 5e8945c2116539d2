/*
 * Cuts a picture into interlocking pieces, and draws either one piece or the whole board with its
 * cuts. Both work around the picture's centre. TracePiece adds an outline to the canvas's path by
 * four calls to TraceSide, and StrokeCuts draws and clears whatever path has gathered, so the
 * order of tracing, stroking and filling matters.
 */
#include "content/picture/jigsaw.h"

#include "content/picture/effects.h"

namespace quimbor::content {
namespace {

Size CellOf(const Drawing& picture, Jigsaw jigsaw) {
    return {picture.width / jigsaw.columns, picture.height / jigsaw.rows};
}

double KnobHeight(Size cell) {
    return 0.22 * std::min(cell.width, cell.height);
}

// Offsets from the picture's centre: in a row of 4 cells 100 wide, the centres are at -150, -50,
// 50 and 150.
glm::dvec2 CentreOf(int piece, Jigsaw jigsaw, Size cell) {
    return {(piece % jigsaw.columns - (jigsaw.columns - 1) / 2.0) * cell.width,
            (piece / jigsaw.columns - (jigsaw.rows - 1) / 2.0) * cell.height};
}

// One side of a piece, going clockwise: `knob` is how far it bulges out, or in if negative.
void TraceSide(cairo_t* canvas, glm::dvec2 from, glm::dvec2 to, double knob) {
    // Four curves of three points, in knob heights along and across the side. It is symmetrical, so neighbours match.
    static const std::vector<glm::dvec2> kShape = {{-0.3, 0},    {-0.25, 0.12}, {-0.36, 0.28}, {-0.62, 0.66},
                                                   {-0.36, 1},   {0, 1},        {0.36, 1},     {0.62, 0.66},
                                                   {0.36, 0.28}, {0.25, 0.12},  {0.3, 0},      {0.55, 0}};
    const glm::dvec2 along = glm::normalize(to - from);
    // With y down and the outline going clockwise, this points out of the piece: along the top
    // side, (1, 0) gives (0, -1).
    const glm::dvec2 outwards(along.y, -along.x);
    const auto place = [&](glm::dvec2 p) {
        // The knob's sign acts across the side but not along it, so a neighbour tracing the side
        // backwards with the opposite sign gets the same curve. A knob of 0 folds the points into
        // the middle and leaves a straight line.
        return (from + to) / 2.0 + along * p.x * std::abs(knob) + outwards * p.y * knob;
    };
    const glm::dvec2 start = place({-kShape.back().x, 0});
    cairo_line_to(canvas, start.x, start.y);
    for (size_t point = 0; point < kShape.size(); point += 3) {
        const glm::dvec2 a = place(kShape[point]);
        const glm::dvec2 b = place(kShape[point + 1]);
        const glm::dvec2 c = place(kShape[point + 2]);
        cairo_curve_to(canvas, a.x, a.y, b.x, b.y, c.x, c.y);
    }
    cairo_line_to(canvas, to.x, to.y);
}

void TracePiece(cairo_t* canvas, int piece, Jigsaw jigsaw, Size cell) {
    const int column = piece % jigsaw.columns;
    const int row = piece / jigsaw.columns;
    const glm::dvec2 low = CentreOf(piece, jigsaw, cell) - glm::dvec2(cell.width, cell.height) / 2.0;
    const glm::dvec2 high = low + glm::dvec2(cell.width, cell.height);
    // As on a chessboard, every other piece has knobs at its sides and holes above and below.
    const double knob = (column + row) % 2 == 0 ? KnobHeight(cell) : -KnobHeight(cell);
    cairo_move_to(canvas, low.x, low.y);
    // Upright and level sides take opposite signs, and so do neighbouring pieces, so a knob meets
    // a hole. Sides on the picture's rim stay straight.
    TraceSide(canvas, low, {high.x, low.y}, row == 0 ? 0 : -knob);
    TraceSide(canvas, {high.x, low.y}, high, column == jigsaw.columns - 1 ? 0 : knob);
    TraceSide(canvas, high, {low.x, high.y}, row == jigsaw.rows - 1 ? 0 : -knob);
    TraceSide(canvas, {low.x, high.y}, low, column == 0 ? 0 : knob);
    cairo_close_path(canvas);
}

void StrokeCuts(cairo_t* canvas) {
    SetColour(canvas, *ParseColour("ink"), 0.4);
    cairo_set_line_width(canvas, 3);
    cairo_stroke(canvas);
}

}  // namespace

Drawing JigsawPiece(const Drawing& picture, Jigsaw jigsaw, int piece) {
    const Size cell = CellOf(picture, jigsaw);
    // For a cell of 100 x 80 the knob is 17.6 high; with a unit to spare and rounding up that is
    // 19 a side, so the box is 138 x 118.
    const double margin = 2 * std::ceil(KnobHeight(cell) + 1);
    const Size size{cell.width + margin, cell.height + margin};
    const std::string recipe = fmt::format("piece {} {} {}", jigsaw.columns, jigsaw.rows, piece);
    return Derived(picture, recipe, size, [=](cairo_t* canvas, const Drawing& source) {
        const glm::dvec2 centre = CentreOf(piece, jigsaw, cell);
        cairo_translate(canvas, -centre.x, -centre.y);
        cairo_push_group(canvas);
        // Paper goes under the picture, so that its transparent parts still give a solid piece.
        SetColour(canvas, *ParseColour("paper"));
        cairo_paint(canvas);
        source.paint(canvas);
        TracePiece(canvas, piece, jigsaw, cell);
        StrokeCuts(canvas);
        cairo_pop_group_to_source(canvas);
        // Stroking cleared the path, so it is traced again. The fill cuts off the outer half of
        // the stroke.
        TracePiece(canvas, piece, jigsaw, cell);
        cairo_fill(canvas);
    });
}

Drawing JigsawBoard(const Drawing& picture, Jigsaw jigsaw) {
    const std::string recipe = fmt::format("board {} {}", jigsaw.columns, jigsaw.rows);
    return Derived(picture, recipe, {picture.width, picture.height}, [=](cairo_t* canvas, const Drawing& source) {
        source.paint(canvas);
        for (int piece = 0; piece < jigsaw.columns * jigsaw.rows; ++piece) {
            TracePiece(canvas, piece, jigsaw, CellOf(source, jigsaw));
        }
        // The outlines are stroked together as one path; one by one, a side shared by two pieces
        // would be drawn twice and come out darker.
        StrokeCuts(canvas);
    });
}

}  // namespace quimbor::content
