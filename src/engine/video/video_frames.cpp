#include "engine/video/video_frames.h"

#include <limits>
#include <utility>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace quimbor {
namespace {

// How far off a picture decoded ahead may be, in seconds, and still be shown.
constexpr double kTolerance = 0.05;
constexpr double kFarthestAhead = 0.25;
// Further on than this, seeking is quicker than decoding all that lies between.
constexpr double kSeekDistance = 2;
// The converter works in blocks, and may write this many pixels past the last row.
constexpr size_t kOverrun = 64;

}  // namespace

VideoFrames::VideoFrames(const std::filesystem::path& path) : _file(path, MediaFile::Track::Picture) {
    _texture.opaque = true;
}

VideoFrames::~VideoFrames() = default;

bool VideoFrames::Span::Holds(double seconds, double lateness) const {
    return start < end && seconds >= start - kTolerance && seconds < end + lateness;
}

const Texture& VideoFrames::At(double seconds) {
    const double pace = std::clamp(seconds - std::exchange(_lastAsked, seconds), 0.0, kFarthestAhead);
    if (_shown.Holds(seconds, 0)) return _texture;

    Frame frame = _ahead.valid() ? _ahead.get() : Frame();
    if (!frame.span.Holds(seconds, kTolerance)) frame = Decode(seconds);
    _shown = frame.span;
    _texture.Replace(std::move(frame.picture));
    if (std::isfinite(_shown.end)) {
        _ahead = std::async(std::launch::async, &VideoFrames::Decode, this, std::max(_shown.end, seconds + pace));
    }
    return _texture;
}

VideoFrames::Frame VideoFrames::Decode(double seconds) {
    if (seconds < _latestSpan.start || seconds > _latestSpan.end + kSeekDistance) {
        _file.Seek(seconds);
        _latestSpan = {};
    }
    while (seconds >= _latestSpan.end) {
        if (const AVFrame* frame = _file.NextFrame()) {
            _latest.reset(av_frame_clone(frame));
            _latestSpan = {_latestSpan.end, _file.TimeOf(*frame) + _file.FrameDuration()};
        } else {
            // The last picture stays.
            _latestSpan.end = std::numeric_limits<double>::infinity();
        }
    }
    if (!_latest) throw std::runtime_error("it holds no pictures");
    _latestSpan.start = std::min(seconds, _file.TimeOf(*_latest));
    return {_latestSpan, Convert(*_latest)};
}

Bitmap VideoFrames::Convert(const AVFrame& frame) {
    _converter.reset(sws_getCachedContext(_converter.release(), frame.width, frame.height,
                                          static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!_converter) throw std::runtime_error("its pictures are in an unknown format");
    const int* colours = sws_getCoefficients(frame.colorspace);
    constexpr int kUnchanged = 1 << 16;
    sws_setColorspaceDetails(_converter.get(), colours, frame.color_range == AVCOL_RANGE_JPEG, colours, 1, 0,
                             kUnchanged, kUnchanged);

    Bitmap picture(frame.width, frame.height);
    std::vector<Pixel>& pixels = picture.Pixels();
    pixels.resize(pixels.size() + kOverrun);
    uint8_t* const planes[4] = {reinterpret_cast<uint8_t*>(pixels.data())};
    const int strides[4] = {frame.width * static_cast<int>(sizeof(Pixel))};
    sws_scale(_converter.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    pixels.resize(pixels.size() - kOverrun);
    return picture;
}

void VideoFrames::Free::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

void VideoFrames::Free::operator()(SwsContext* converter) const {
    sws_freeContext(converter);
}

}  // namespace quimbor
