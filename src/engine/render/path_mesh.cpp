/*
 * Lays a picture end to end along the node's spline, as a band of quads. Rebuild makes the mesh
 * and its rectangle, and LocalRect and Draw call it only while the mesh is empty. A later change
 * of curve, width or image therefore shows after another Rebuild, whereas Draw applies color each
 * time.
 */
#include "engine/render/path_mesh.h"

#include "engine/render/line_renderer.h"
#include "engine/tween/spline.h"

namespace quimbor {

QUIMBOR_COMPONENT(PathMesh);

void PathMesh::Rebuild() {
    constexpr float kLongestPiece = 10;
    const Curve curve = node->Get<BezierSpline>()->LocalCurve();
    _mesh = {};
    _rect = {};
    if (curve.Length() <= 0 || width <= 0) return;

    // A whole number of pictures, each cut into a whole number of pieces.
    const float pictureLength = image ? width * image->Size().x / image->Size().y : width;
    const int piecesEach = static_cast<int>(std::ceil(pictureLength / kLongestPiece));
    // A picture 50 long is cut into 5 pieces. A curve of 120 takes round(2.4) = 2 pictures, so 10
    // pieces, with each picture stretched to 60.
    const int pieces = piecesEach * std::max(1, static_cast<int>(std::round(curve.Length() / pictureLength)));
    const auto edge = [&](int cut, float side) {
        const float along = static_cast<float>(cut) / pieces;
        const Vec2 heading = curve.DirectionAt(along);
        return Vec3(curve.At(along) + Vec2(-heading.y, heading.x) * side * width / 2.0f, 0);
    };

    for (int piece = 0; piece < pieces; ++piece) {
        const float part = piece % piecesEach;
        // The quad supplies colours, uv and indices; its empty place is overwritten below. The
        // picture's top lies left of the heading.
        _mesh.AddQuad({}, color, {{part / piecesEach, 0}, {(part + 1) / piecesEach, 1}});
        const std::span corners = std::span(_mesh.vertices).last(4);
        corners[0].position = edge(piece, -1);
        corners[1].position = edge(piece, 1);
        corners[2].position = edge(piece + 1, 1);
        corners[3].position = edge(piece + 1, -1);
    }
    std::vector<Vec3> middle;
    for (Vec2 point : curve.Points()) middle.emplace_back(point, 0);
    _rect = RectAround(middle, width / 2);
}

void PathMesh::Declare(Schema& schema) {
    Renderer::Declare(schema);
    schema.Field("image", image);
    schema.Field("width", width);
    schema.Field("color", color);
}

Rect PathMesh::LocalRect() {
    if (_mesh.vertices.empty()) Rebuild();
    return _rect;
}

void PathMesh::Draw(Painter& painter) {
    if (_mesh.vertices.empty()) Rebuild();
    for (Vertex& vertex : _mesh.vertices) vertex.color = color;
    painter.Draw(_mesh, image ? &image->texture : nullptr);
}

}  // namespace quimbor
