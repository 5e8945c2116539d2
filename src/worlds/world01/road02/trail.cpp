/*
 * Grows a line point by point in its node's own space, flattened to zero depth, and lists a path's
 * children as 2D marks.
 */
#include "worlds/world01/road02/trail.h"

#include <algorithm>

namespace quimbor {

QUIMBOR_COMPONENT(Trail);

void Trail::Follow(Ref<Node> pen) {
    const Vec3 point{Vec2(node->ToLocal(pen->Position())), 0};
    // The whole line is searched, so returning to an exactly equal earlier point adds nothing.
    if (std::ranges::find(Points(), point) == Points().end()) Points().push_back(point);
}

std::vector<Vec2> MarksOf(Ref<Node> path) {
    std::vector<Vec2> marks;
    for (const Ref<Node>& mark : path->Children()) marks.emplace_back(mark->Position());
    return marks;
}

}  // namespace quimbor
