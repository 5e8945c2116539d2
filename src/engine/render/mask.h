#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace quimbor {

// Everything below this node is drawn only inside a rectangle or, with an image, only where that is opaque. Masks
// inside masks add up; of their images only the innermost counts.
class Mask : public Component {
public:
    // With no size, the rectangle is the image's, or else that of the renderer on this node.
    std::optional<Vec2> size;
    Vec2 center{0};
    PictureRef image;

    virtual Rect LocalRect();

    void Declare(Schema& schema) override;
};

}  // namespace quimbor
