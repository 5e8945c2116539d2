#pragma once

#include <array>

#include "engine/render/graphics.h"
#include "engine/render/texture.h"

namespace quimbor {

// Where a texture's pixels lie on the graphics card. With no sheet there is nothing to draw.
struct Placement {
    CardTexture sheet;
    Rect uv{{0, 0}, {1, 1}};
};

// A texture's copies on the card: whole, and ever smaller for when it is drawn small.
struct UploadedTexture {
    static constexpr size_t kLevels = 4;

    std::array<Placement, kLevels> levels;
    SDL_Renderer* renderer = nullptr;
    // Its pixels are made on the card: by drawing into it, or as a film's planes.
    bool madeOnCard = false;
    bool isCorrupt = false;
    // The step at which a large picture was last drawn, and whether the store watches it for that.
    int64_t lastDrawn = 0;
    bool watched = false;
};

// Puts textures on the graphics card as they are needed. Small pictures share sheets, so that they are drawn in one
// batch; a sheet goes when the last picture on it does. A large picture is held at the sizes it has been drawn at, for
// as long as the texture lives (its scene, usually), or until it has not been drawn for a while, the sooner when
// another large one comes: it is decoded again if it comes back.
class TextureStore : public Service {
public:
    // Decodes a file's pixels on another thread from now on, so that they are ready when first drawn. For the game,
    // whose every frame is drawn; the tests draw too seldom to want it.
    static void DecodeAhead(const Texture& texture);

    // `shrink` is how many of the texture's pixels fall on one of the target's.
    const Placement& Place(const Texture& texture, float shrink);
    // While on, a picture that is still being decoded ahead is not waited for: it is left out, and its decoding starts
    // at once, up to as much as is decoded ahead. DecodeLeftOut then decodes those side by side, and says whether any
    // were left out, so that the frame is gathered again until none is.
    void LeaveOutUndecoded(bool on) { _leavingOut = on; }
    bool DecodeLeftOut();
    // From now on the texture shows what is drawn into this.
    CardTexture AsTarget(const Texture& texture);
    // From now on the texture shows the planes of brightness and colour put on this, which has that size.
    CardTexture AsPlanes(const Texture& texture, glm::ivec2 size);

    // A new scene starts a new sheet, so that it does not keep the old scene's alive.
    void OnSceneChange() override { _openSheet.reset(); }
    void OnPhase(Phase phase) override;

private:
    struct Shelf {
        int y, height, used;
    };

    UploadedTexture& CopiesOf(const Texture& texture);
    void UploadFile(const Texture& texture, size_t wantedLevel);
    void LetGoUndrawnFor(int64_t steps);
    void UploadChanges(const Texture& texture);
    Placement Pack(const Bitmap& bitmap);
    std::optional<glm::ivec2> FindRoom(int width, int height);

    std::weak_ptr<SDL_Texture> _openSheet;
    std::vector<Shelf> _shelves;
    // The large pictures on the card, which may be let go.
    std::vector<std::weak_ptr<UploadedTexture>> _large;
    bool _leavingOut = false;
    std::vector<std::shared_ptr<AheadDecoding>> _leftOut;
    size_t _leftOutBytes = 0;
};

}  // namespace quimbor
