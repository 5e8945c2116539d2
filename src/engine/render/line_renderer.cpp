/*
 * Turns points into a band of triangles with round ends, whose edges fade to clear over a thin
 * rim. LocalStroke brings the points and radius into the node's space, Draw adds the rim, and
 * StrokeBuilder makes the mesh, which is kept until the stroke differs from the one last drawn.
 */
#include "engine/render/line_renderer.h"

namespace quimbor {
namespace {

// The cosine of the sharpest bend that one band can take. At a sharper one it ends in a cap and another begins.
constexpr float kSharpestBend = 0.94f;
constexpr int kCapSteps = 10;

// The points must differ in x or y, or a zero length would be normalised. LocalStroke sees to that
// by dropping points too close together.
Vec2 Heading(Vec3 from, Vec3 to) {
    return glm::normalize(Vec2(to - from));
}

Vec2 LeftOf(Vec2 heading) {
    return {-heading.y, heading.x};
}

// Builds a line from cross-sections, each of four vertices: clear, solid, solid, clear.
class StrokeBuilder {
public:
    // The rim straddles the edge: radius 5 and rim 1 give 4.5 solid and 5.5 at the outside. A line
    // thinner than its rim has no solid core.
    StrokeBuilder(float radius, float rim, Color color)
        : _inner(std::max(0.0f, radius - rim / 2)), _outer(radius + rim / 2), _color(color) {}

    // Needs at least one point. With just one, the two caps meet as half circles and form the dot.
    Mesh Build(std::span<const Vec3> points) && {
        Vec2 heading = points.size() > 1 ? Heading(points[0], points[1]) : Vec2(1, 0);
        OpenCap(points.front(), heading);
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            const Vec2 next = Heading(points[i], points[i + 1]);
            Bend(points[i], std::exchange(heading, next), next);
        }
        CloseCap(points.back(), heading);
        return std::move(_mesh);
    }

private:
    void Bend(Vec3 point, Vec2 before, Vec2 after) {
        const float cosine = glm::dot(before, after);
        // A cosine of 0.94 is a bend of about 20 degrees.
        if (cosine < kSharpestBend) {
            CloseCap(point, before);
            OpenCap(point, after);
        } else {
            // The division stretches the section to 1 / cos(half the bend), so the band keeps its
            // width through the corner. Straight on, the sum has length 2 and is divided by 2.
            AddSection(point, LeftOf(before + after) / (1 + cosine), Vec2(0), true);
        }
    }

    void OpenCap(Vec3 point, Vec2 heading) {
        // Runs from 90 degrees behind the point up to the full width. The first section has no
        // earlier one to join.
        for (int step = kCapSteps; step >= 0; --step) AddCapSection(point, heading, -step, step != kCapSteps);
    }

    void CloseCap(Vec3 point, Vec2 heading) {
        for (int step = 0; step <= kCapSteps; ++step) AddCapSection(point, heading, step, true);
    }

    void AddCapSection(Vec3 point, Vec2 heading, int step, bool joined) {
        const float angle = glm::half_pi<float>() * step / kCapSteps;
        AddSection(point, LeftOf(heading) * std::cos(angle), heading * std::sin(angle), joined);
    }

    void AddSection(Vec3 point, Vec2 left, Vec2 ahead, bool joined) {
        const int first = static_cast<int>(_mesh.vertices.size());
        const auto add = [&](Vec2 offset, Color color) {
            _mesh.vertices.push_back({point + Vec3(offset, 0), {}, color});
        };
        add((ahead + left) * _outer, _color.WithAlpha(0));
        add((ahead + left) * _inner, _color);
        add((ahead - left) * _inner, _color);
        add((ahead - left) * _outer, _color.WithAlpha(0));
        for (int i = first; joined && i < first + 3; ++i) {
            // Two triangles fill each strip between this section and the last: with first at 4,
            // the first strip is 0, 1, 5 and 5, 4, 0.
            _mesh.indices.insert(_mesh.indices.end(), {i - 4, i - 3, i + 1, i + 1, i, i - 4});
        }
    }

    float _inner, _outer;
    Color _color;
    Mesh _mesh;
};

}  // namespace

QUIMBOR_COMPONENT(LineRenderer);

Rect RectAround(std::span<const Vec3> points, float radius) {
    if (points.empty()) return {};
    Rect rect{points.front(), points.front()};
    for (const Vec2 point : points) rect = {glm::min(rect.min, point), glm::max(rect.max, point)};
    return {rect.min - radius, rect.max + radius};
}

void LineRenderer::Declare(Schema& schema) {
    Renderer::Declare(schema);
    schema.Field("points", points);
    schema.Field("width", width);
    schema.Field("color", color);
    schema.Field("worldSpace", worldSpace);
}

Rect LineRenderer::LocalRect() {
    const Stroke stroke = LocalStroke();
    return RectAround(stroke.points, stroke.radius);
}

void LineRenderer::Draw(Painter& painter) {
    const float scale = std::abs(node->WorldScale().x);
    if (points.empty() || width <= 0 || scale == 0) return;
    Stroke stroke = LocalStroke();
    // One pixel in the node's units: at scale 2 and 3 pixels to a unit it is 1/6. A change of zoom
    // therefore alters the stroke and rebuilds the mesh.
    stroke.rim = 1 / (scale * painter.PixelsPerUnit());
    if (stroke != _drawn) {
        _mesh = StrokeBuilder(stroke.radius, stroke.rim, color).Build(stroke.points);
        _drawn = std::move(stroke);
    }
    painter.Draw(_mesh, nullptr);
}

LineRenderer::Stroke LineRenderer::LocalStroke() const {
    constexpr float kShortestStep = 0.01f;
    Stroke stroke{.radius = width / 2, .color = color};
    if (const float scale = std::abs(node->WorldScale().x); worldSpace && scale > 0) stroke.radius /= scale;
    for (const Vec3& given : points) {
        const Vec3 point = worldSpace ? node->ToLocal(given) : given;
        // Measured from the last point kept, not the last one given, so many tiny steps still add
        // up to a new point.
        if (stroke.points.empty() || glm::length(Vec2(point - stroke.points.back())) > kShortestStep) {
            stroke.points.push_back(point);
        }
    }
    return stroke;
}

}  // namespace quimbor
