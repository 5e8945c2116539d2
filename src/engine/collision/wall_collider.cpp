/*
 * Turns curves into the outline of a wall. With a corridor, the wall is a row of round posts
 * standing on both sides of the paths; without one, it is the paths themselves, made thick by the
 * radius. The outline is built when first asked for and kept until SetPaths drops it.
 */
#include "engine/collision/collider.h"
#include "engine/collision/shapes.h"

namespace quimbor {
namespace {

using Edges = std::vector<Outline::Edge>;

constexpr float kPostSpacing = 10;
// Posts this much nearer to the path than they should be still stand, which closes the inside of a bend.
constexpr float kSlack = 2;

Edges EdgesOf(const std::vector<Curve>& paths) {
    Edges edges;
    for (const Curve& path : paths) {
        const std::vector<Vec2>& points = path.Points();
        // The first edge runs from the first point to itself, so a path of a single point still
        // yields an edge.
        for (size_t i = 0; i < points.size(); ++i) edges.push_back({points[i ? i - 1 : 0], points[i]});
    }
    return edges;
}

// The points at that distance from the paths and no nearer to any part of them, a few units apart.
Edges PostsAround(const std::vector<Curve>& paths, float distance, float spacing) {
    const Edges middle = EdgesOf(paths);
    Edges posts;
    const auto raise = [&](Vec2 post) {
        const auto within = [post](float reach) {
            // Captured by value, because `reach` is gone by the time this is called.
            return [=](const Outline::Edge& edge) { return edge.DistanceTo(post) < reach; };
        };
        // Circles around neighbouring hubs reach into the corridor, and this removes those posts.
        // It must test every path, so that one path's posts do not block another where they cross.
        if (std::ranges::any_of(middle, within(distance - kSlack))) return;
        // Neighbouring hubs propose almost the same posts; those closer than half the spacing are
        // dropped.
        if (std::ranges::none_of(posts, within(spacing / 2))) posts.push_back({post, post});
    };
    const int spokes = static_cast<int>(std::ceil(glm::two_pi<float>() * distance / spacing));
    for (const Curve& path : paths) {
        std::vector<Vec2> hubs = path.PointsEvery(spacing);
        hubs.insert(hubs.end(), path.Anchors().begin(), path.Anchors().end());
        for (const Vec2 hub : hubs) {
            for (int spoke = 0; spoke < spokes; ++spoke) {
                const float angle = glm::two_pi<float>() * spoke / spokes;
                raise(hub + distance * Vec2(std::cos(angle), std::sin(angle)));
            }
        }
    }
    return posts;
}

}  // namespace

QUIMBOR_COMPONENT(WallCollider2D);

void WallCollider2D::Declare(Schema& schema) {
    Collider2D::Declare(schema);
    schema.Field("paths", _paths);
    schema.Field("corridor", _corridor);
    schema.Field("thickness", _thickness);
}

void WallCollider2D::SetPaths(std::vector<Curve> paths, float corridor, float thickness) {
    _paths = std::move(paths);
    _corridor = corridor;
    _thickness = thickness;
    _walls = nullptr;
}

Outline WallCollider2D::LocalOutline() const {
    if (!_walls) {
        const float radius = _thickness / 2;
        const float spacing = std::clamp(radius, 2.0f, kPostSpacing);
        // The posts' centres stand one radius outside the corridor, so their faces touch its
        // border. A corridor of 40 and a thickness of 10 give radius 5, spacing 5 and distance 25,
        // thus 32 spokes to a hub, and posts nearer than 23 to a path are refused.
        Edges edges = _corridor > 0 ? PostsAround(_paths, _corridor / 2 + radius, spacing) : EdgesOf(_paths);
        _walls = std::make_shared<const Outline>(Outline{std::move(edges), radius});
    }
    return *_walls;
}

}  // namespace quimbor
