/*
 * Walks the active nodes of one tree or of the scene's roots, multiplying matrices on the way
 * down, and gathers renderers, masks and cameras with targets. Items and masks name masks by index
 * into `maskings`, so that list keeps its order while the items are sorted after the walk.
 */
#include "engine/render/draw_list.h"

#include "engine/scene/scene.h"

namespace quimbor {
namespace {

Mat4 DrawnPose(const Node& node) {
    Mat4 matrix = glm::mat4_cast(node.localRotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= node.localScale[axis] * (axis < 2 ? node.drawnScale : 1);
    matrix[3] = glm::vec4(node.localPosition, 1);
    return matrix;
}

}  // namespace

DrawList::DrawList(Ref<Node> tree) {
    // A screen has a few hundred things on it, and each step gathers them again.
    items.reserve(512);
    for (const Ref<Node>& root : tree ? std::vector{tree} : Scene::Roots()) {
        // A tree may hang below other nodes: their placement counts, but masks on them do not, as
        // the walk starts with -1.
        const Mat4 above = root->Parent() ? root->Parent()->WorldMatrix() : Mat4(1);
        if (root->Active()) Gather(*root, above * DrawnPose(*root), -1);
    }
    // At equal layer and order, z 5 comes before z 2; the tree order settles ties, which this sort
    // would not keep.
    std::ranges::sort(items, {}, [](const Item& item) {
        return std::tuple(item.renderer->layer, item.renderer->order, -item.toWorld[3].z, item.treeOrder);
    });
}

void DrawList::Gather(const Node& node, const Mat4& toWorld, int masking) {
    int maskingBelow = masking;
    for (const auto& component : node.OwnedComponents()) {
        if (!component->Enabled()) continue;
        if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
            if (renderer->visible) items.push_back({renderer, toWorld, masking, items.size()});
        } else if (auto* mask = dynamic_cast<Mask*>(component.get())) {
            // A second mask on one node lies within the first. Renderers here still take
            // `masking`, so a mask cuts its node's children, not the node itself.
            maskings.push_back({mask, toWorld, maskingBelow});
            maskingBelow = static_cast<int>(maskings.size()) - 1;
        } else if (auto* camera = dynamic_cast<Camera*>(component.get()); camera && camera->target) {
            camerasWithTargets.push_back(camera);
        }
    }
    for (const auto& child : node.OwnedChildren()) {
        if (child->Active()) Gather(*child, toWorld * DrawnPose(*child), maskingBelow);
    }
}

}  // namespace quimbor
