#pragma once

#include <future>

#include "engine/audio/media_file.h"
#include "engine/render/texture.h"

struct SwsContext;

namespace quimbor {

// The pictures of one film. While it is asked for them in order, the next is decoded ahead on another thread; any
// other moment is sought at once. It is the engine's own.
class VideoFrames {
public:
    explicit VideoFrames(const std::filesystem::path& path);
    ~VideoFrames();

    // Throws when the film is corrupt.
    const Texture& At(double seconds);

private:
    // The time for which a picture is shown.
    struct Span {
        double start = 0, end = 0;

        bool Holds(double seconds, double lateness) const;
    };
    struct Frame {
        Span span;
        Bitmap picture;
    };
    struct Free {
        void operator()(AVFrame* frame) const;
        void operator()(SwsContext* converter) const;
    };

    Frame Decode(double seconds);
    Bitmap Convert(const AVFrame& frame);

    // Only Decode uses these, on one thread at a time.
    MediaFile _file;
    std::unique_ptr<AVFrame, Free> _latest;
    Span _latestSpan;
    std::unique_ptr<SwsContext, Free> _converter;

    Texture _texture{1, 1};
    Span _shown;
    double _lastAsked = 0;
    // Last, so that its thread has ended before the rest goes.
    std::future<Frame> _ahead;
};

}  // namespace quimbor
