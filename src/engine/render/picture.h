#pragma once

#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "support/asset_key.h"

namespace quimbor {

// A picture of the catalogue. It is decoded when it is first drawn, or from its loading on when the engine is told to.
struct Picture {
    static constexpr AssetKind kKind{"Sprites", ".png"};
    explicit Picture(const AssetFile& file);

    // In world units.
    Vec2 Size() const { return Vec2(texture.Width(), texture.Height()) / kPixelsPerUnit; }

    std::string key;
    Texture texture;
};

using PictureRef = std::shared_ptr<const Picture>;

}  // namespace quimbor
