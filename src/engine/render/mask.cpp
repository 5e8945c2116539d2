/*
 * Picks a mask's rectangle: its own size first, then its image's, then that of the node's
 * renderer.
 */
#include "engine/render/mask.h"

#include "engine/render/renderer.h"

namespace quimbor {

QUIMBOR_COMPONENT(Mask);

Rect Mask::LocalRect() {
    if (size) return Rect::Around(center, *size);
    if (image) return Rect::Around(center, image->Size());
    // Here center has no effect.
    return node->Get<Renderer>()->LocalRect();
}

void Mask::Declare(Schema& schema) {
    schema.Field("size", size);
    schema.Field("center", center);
    schema.Field("image", image);
}

}  // namespace quimbor
