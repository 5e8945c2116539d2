#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/render/bitmap.h"

namespace quimbor {

struct UploadedTexture;

// A file's pixels as the card takes them (alpha premultiplied), at consecutive levels from `first` on.
struct PreparedLevels {
    size_t first = 0;
    std::vector<Bitmap> levels;
};

// Work begun on another thread that is wanted sooner: whoever comes first does it, and the other waits for it.
class AheadDecoding {
public:
    explicit AheadDecoding(std::function<PreparedLevels()> work) : _work(std::move(work)) {}

    void Run() {
        std::call_once(_once, [this] {
            _begun = true;
            try {
                _result = _work();
            } catch (...) {
                _error = std::current_exception();
            }
            _done = true;
        });
    }

    // Both throw what the work threw.
    const PreparedLevels& Get() {
        Run();
        if (_error) std::rethrow_exception(_error);
        return _result;
    }
    PreparedLevels Take() { return std::move(const_cast<PreparedLevels&>(Get())); }
    bool Begun() const { return _begun; }
    bool Done() const { return _done; }

    // Its share of what may be held decoded at once, given back when it goes, and whether it was handed out.
    std::shared_ptr<void> share;
    bool handedOut = false;

private:
    std::function<PreparedLevels()> _work;
    std::once_flag _once;
    std::atomic<bool> _begun = false;
    std::atomic<bool> _done = false;
    PreparedLevels _result;
    std::exception_ptr _error;
};

// Pixels to draw with. Nothing reaches the graphics card until the texture is drawn, and then only what has changed,
// so a run that draws nothing pays nothing.

class Texture {
public:
    // Pixels in memory, which Edit may rewrite: a glyph atlas, a painting.
    explicit Texture(Bitmap bitmap);
    Texture(int width, int height, Pixel fill = {}) : Texture(Bitmap(width, height, fill)) {}
    // A PNG file, of which only the header is read now. Throws when that is not sound.
    explicit Texture(std::filesystem::path pngFile);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return _width; }
    int Height() const { return _height; }

    // A file is decoded by the first call.
    const Bitmap& Pixels() const;
    // The pixels to change, all of them or only within `area`. Call it again for each later change.
    Bitmap& Edit() { return Edit({0, 0, _width, _height}); }
    Bitmap& Edit(const PixelArea& area);
    // The size may differ from the old one.
    void Replace(Bitmap bitmap);

private:
    friend class TextureStore;

    int _width = 0, _height = 0;
    // Empty once the pixels are no longer the file's.
    std::filesystem::path _file;
    mutable Bitmap _bitmap;
    mutable PixelArea _changed;
    mutable std::shared_ptr<UploadedTexture> _uploaded;
    // The file's pixels on their way to being drawn, decoded on another thread.
    mutable std::shared_ptr<AheadDecoding> _ahead;
};

}  // namespace quimbor
