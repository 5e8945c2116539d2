/*
 * Plays a spot-the-differences picture by tapping points in the world. A good pupil works through
 * the differences in child order, while a bad one searches the left half for a point where no
 * difference would be hit. Both throw when the picture gives them no fair tap, so a layout fault
 * stops the run with a message.
 */
#include "engine/collision/collider.h"
#include "engine/collision/physics.h"
#include "engine/render/camera.h"
#include "players/player.h"

namespace quimbor {
namespace {

// The least width and height, in world units, that a tapped hit shape may have.
constexpr float kSmallestHitShape = 80;

// The picture in play: the one of the three that is shown.
Ref<Node> Picture(Pupil& pupil) {
    for (int n = 1; n <= 3; ++n) {
        const Ref<Node> picture = pupil.At("GameType" + std::to_string(n));
        if (picture->Active()) return picture;
    }
    return nullptr;
}

bool IsDifference(Ref<Node> node) {
    // A difference's second hit shape counts too, since a pick can return it; a null node, from a
    // pick that hits nothing, is no difference.
    return node && (node->name.starts_with("Difference") || node->name == "SubCollider");
}

// A good pupil taps a difference that she has not found yet, on one half or the other; a bad one taps beside them all.
void TapADifference(Pupil& pupil) {
    const Ref<Node> picture = Picture(pupil);
    if (!picture) return;
    std::vector<Ref<Node>> differences;
    for (const Ref<Node>& child : picture->Children()) {
        if (IsDifference(child)) differences.push_back(child);
    }
    if (!pupil.Good()) {
        const Rect half = picture->Child("Left")->Get<Renderer>()->WorldBounds().Flat();
        for (float x = 0.1f; x < 1; x += 0.1f) {
            for (float y = 0.1f; y < 1; y += 0.1f) {
                // The steps are fractions of the half's size: x = 0.1 and y = 0.5 give a point a
                // tenth of the way across and halfway up.
                const Vec2 point = half.min + half.Size() * Vec2(x, y);
                if (!IsDifference(Physics2D::Pick(Camera::Main()->WorldToScreen({point, 0})))) {
                    return pupil.TapAt(point);
                }
            }
        }
        throw std::runtime_error("the differences cover the whole picture");
    }
    const auto found = [](Ref<Node> difference) { return difference->Get<Renderer>()->visible; };
    const auto next = std::ranges::find_if(differences, [&](Ref<Node> d) { return !found(d); });
    // A difference's renderer turns visible once it is found; when all are found, the first one is
    // tapped again.
    const Ref<Node> difference = next == differences.end() ? differences.front() : *next;
    // The index picks the hit shape: differences 0 and 2 are tapped on themselves, 1 and 3 on
    // their SubCollider, so that both kinds are tried.
    const Ref<Node> shape = (next - differences.begin()) % 2 ? difference->Child("SubCollider") : difference;
    const Vec2 size = shape->Get<Collider>()->WorldBounds().Flat().Size();
    if (std::min(size.x, size.y) < kSmallestHitShape) throw std::runtime_error(shape->Path() + " is too small to tap");
    pupil.TapAt(shape->Position());
}

const bool added = AddPlayer({.slot = "W04R02A02", .turn = TapADifference, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
