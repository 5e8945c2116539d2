/*
 * Lays the bar over the text's box from the box's minimum corner and scales its width, so 0.25
 * covers a quarter and 1.5 counts as 1.
 */
#include "widgets/clipping_text.h"

namespace quimbor {

QUIMBOR_COMPONENT(ClippingText);

void ClippingText::SetProgress(float progress) {
    const Rect box = node->Get<RichText>()->BoxRect();
    const Ref<Sprite> bar = Bar();
    bar->size = box.Size();
    bar->pivot = {};
    bar->node->localPosition = {box.min, bar->node->localPosition.z};
    bar->node->localScale = {Clamp01(progress), 1, 1};
}

}  // namespace quimbor
