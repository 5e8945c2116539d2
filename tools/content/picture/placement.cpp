/*
 * Applies a layer's settings to its drawing by chaining effects. Adjusted takes the fields in a
 * fixed order and passes the result of one step to the next; the helpers check the values, and
 * report a bad one through the value it came from.
 */
#include "content/picture/placement.h"

#include "content/picture/jigsaw.h"
#include "content/picture/svg.h"

namespace quimbor::content {
namespace {

Size PairOf(const Value& value) {
    if (!value.IsList()) return {value.Number(), value.Number()};
    if (value.Items().size() != 2) value.Fail("expected one number or two, not " + value.Dump());
    return {value.Items()[0].Number(), value.Items()[1].Number()};
}

Drawing Cropped(const Drawing& drawing, const Value& crop) {
    const std::vector<Value>& box = crop.Items();
    if (box.size() != 4) crop.Fail("expected [centre x, centre y, width, height], not " + crop.Dump());
    // Built as a value with the crop's location, so that SizeOf can report a bad size there.
    const Size size = SizeOf(Value(std::vector{box[2], box[3]}, crop.Where()));
    // The crop's y counts upwards while the canvas's points down, hence the different signs:
    // centre [10, 20] shifts the drawing by (-10, 20). Stacking only moves it; Clipped cuts off
    // the rest.
    return Clipped(Stacked({{drawing, -box[0].Number(), box[1].Number()}}, size));
}

Drawing Cut(const Drawing& drawing, const Value& grid, const Value& piece) {
    const Size size = SizeOf(grid);
    // A fraction of a cell counts as a whole one: 2.5 columns become 3. Sizes are above zero, so
    // there is at least one cell.
    const Jigsaw jigsaw{static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height))};
    if (!piece) return JigsawBoard(drawing, jigsaw);
    const int count = jigsaw.columns * jigsaw.rows;
    if (piece.Number() < 1 || piece.Number() > count) piece.Fail(fmt::format("the pieces are 1 to {}", count));
    // Pieces are numbered from 1 in the layer and from 0 in the jigsaw.
    return JigsawPiece(drawing, jigsaw, static_cast<int>(piece.Number()) - 1);
}

Drawing Flipped(const Drawing& drawing, const Value& flip) {
    if (flip.Text() == "y") return Scaled(drawing, 1, -1);
    if (flip.Text() == "xy") return Scaled(drawing, -1, -1);
    return flip.Text() == "x" || flip.Flag() ? Scaled(drawing, -1, 1) : drawing;
}

Drawing Filtered(const Drawing& drawing, const Value& layer) {
    const std::string filter = layer["filter"].Text("none");
    if (filter == "none") return drawing;
    if (filter == "grey") return Grey(drawing);
    // A text layer's colour is not used for the filter, which then takes ink.
    const Colour colour = layer["colour"] && !layer["text"] ? ColourOf(layer["colour"]) : *ParseColour("ink");
    if (filter == "shadow") return Silhouette(drawing, colour);
    if (filter == "outline") return Outline(drawing, colour, layer["thickness"].Number(4));
    layer["filter"].Fail("the filters are grey, shadow and outline");
}

}  // namespace

Size SizeOf(const Value& value) {
    const Size size = PairOf(value);
    if (size.width <= 0 || size.height <= 0) value.Fail("a size is above zero");
    return size;
}

// The order shapes the result. Rounding and cutting work on the cropped box, scaling goes along
// the drawing's own axes because it precedes turning, an outline keeps its thickness whatever the
// scale, and opacity covers the outline too.
Drawing Adjusted(Drawing drawing, const Value& layer) {
    if (layer["crop"]) drawing = Cropped(drawing, layer["crop"]);
    if (layer["round"]) drawing = Clipped(drawing, layer["round"].Number());
    if (layer["jigsaw"] || layer["piece"]) drawing = Cut(drawing, layer.Required("jigsaw"), layer["piece"]);
    if (layer["scale"]) {
        const auto [x, y] = PairOf(layer["scale"]);
        drawing = Scaled(drawing, x, y);
    }
    if (layer["flip"]) drawing = Flipped(drawing, layer["flip"]);
    if (layer["rotate"]) drawing = Rotated(drawing, layer["rotate"].Number());
    drawing = Filtered(drawing, layer);
    if (layer["opacity"]) drawing = Faded(drawing, layer["opacity"].Number());
    return drawing;
}

}  // namespace quimbor::content
