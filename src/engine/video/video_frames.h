#pragma once

#include <array>
#include <future>

#include "engine/audio/media_file.h"
#include "engine/render/texture.h"

struct SwsContext;

namespace quimbor {

// The pictures of one film. While it is asked for them in order, the next is decoded ahead on another thread; any
// other moment is sought at once. A picture goes to the card as it was decoded, in its three planes of brightness and
// colour, and the card turns it into colours as it draws it. It is the engine's own.
class VideoFrames {
public:
    explicit VideoFrames(const std::filesystem::path& path);
    ~VideoFrames();

    // Throws when the film is corrupt.
    const Texture& At(double seconds);

private:
    struct Free {
        void operator()(AVFrame* frame) const;
        void operator()(SwsContext* converter) const;
    };
    using Picture = std::unique_ptr<AVFrame, Free>;

    // The time for which a picture is shown.
    struct Span {
        double start = 0, end = 0;

        bool Holds(double seconds, double lateness) const;
    };
    struct Frame {
        Span span;
        Picture picture;
    };

    Frame Decode(double seconds);
    Picture InPlanes(const AVFrame& frame);
    void Show(const AVFrame& picture);

    // Only Decode uses these, on one thread at a time.
    MediaFile _file;
    Picture _latest;
    Span _latestSpan;
    std::unique_ptr<SwsContext, Free> _converter;

    // Only stand for the planes on the card, which are the store's. They take turns, so that a picture is never put
    // where the card may still be drawing the one before.
    std::array<Texture, 2> _textures{Texture(1, 1), Texture(1, 1)};
    size_t _showing = 0;
    Span _shown;
    double _lastAsked = 0;
    // Last, so that its thread has ended before the rest goes.
    std::future<Frame> _ahead;
};

}  // namespace quimbor
