#pragma once

#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"

namespace quimbor {

// A text that looks filled from the left as something progresses: a bar, its child "MaskedImage", grows behind it.
class ClippingText : public Component {
public:
    // From 0 to 1, where the bar covers the text's box.
    float progress() const { return Bar()->node->localScale.x; }
    void SetProgress(float progress);

    std::string& text() { return node->Get<RichText>()->text; }
    // The bar's.
    Color& color() { return Bar()->color; }
    // What the bar is filled with, when that is not a plain colour.
    const PictureRef& textTexture() const { return Bar()->GetPicture(); }

protected:
    void OnCreate() override { SetProgress(0); }

private:
    Ref<Sprite> Bar() const { return node->Child("MaskedImage")->Get<Sprite>(); }
};

}  // namespace quimbor
