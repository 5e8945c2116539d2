#pragma once

#include "engine/render/camera.h"
#include "engine/render/mask.h"
#include "engine/render/renderer.h"

namespace quimbor {

// What there is to draw in the scene or in one tree of it, in the order of drawing.
struct DrawList {
    struct Masking {
        Ref<Mask> mask;
        Mat4 toWorld;
        // The index of the mask above this one, or -1.
        int outer;
    };
    struct Item {
        Ref<Renderer> renderer;
        Mat4 toWorld;
        // The index of the nearest mask above it, or -1.
        int masking;
        size_t treeOrder;
    };

    // With none, the whole scene.
    explicit DrawList(Ref<Node> tree);

    std::vector<Item> items;
    std::vector<Masking> maskings;
    std::vector<Ref<Camera>> camerasWithTargets;

private:
    void Gather(const Node& node, const Mat4& toWorld, int masking);
};

}  // namespace quimbor
