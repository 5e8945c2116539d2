/*
 * Gives the texture for a moment of the film: At reuses the shown picture, takes the one decoded
 * ahead, or decodes on the spot, then starts the next. Decode may run on either thread but never
 * on two at once, because At collects the pending result before it decodes or starts another.
 * Textures are touched only in Show, on the caller's thread.
 */
#include "engine/video/video_frames.h"

#include <limits>
#include <utility>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include "engine/render/texture_store.h"

namespace quimbor {
namespace {

// How far off a picture decoded ahead may be, in seconds, and still be shown.
constexpr double kTolerance = 0.05;
// Limits the pace, so that one long jump does not send the decoding just as far ahead.
constexpr double kFarthestAhead = 0.25;
// Further on than this, seeking is quicker than decoding all that lies between.
constexpr double kSeekDistance = 2;
constexpr auto kPlanes = AV_PIX_FMT_YUV420P;

// How the card is to turn the planes into colours.
SDL_YUV_CONVERSION_MODE ConversionOf(const AVFrame& picture) {
    if (picture.color_range == AVCOL_RANGE_JPEG) return SDL_YUV_CONVERSION_JPEG;
    return picture.colorspace == AVCOL_SPC_BT709 ? SDL_YUV_CONVERSION_BT709 : SDL_YUV_CONVERSION_BT601;
}

}  // namespace

VideoFrames::VideoFrames(const std::filesystem::path& path) : _file(path, MediaFile::Track::Picture) {}

VideoFrames::~VideoFrames() = default;

bool VideoFrames::Span::Holds(double seconds, double lateness) const {
    // An empty span, as at the start, holds no moment at all.
    return start < end && seconds >= start - kTolerance && seconds < end + lateness;
}

const Texture& VideoFrames::At(double seconds) {
    // The time between the last two requests, taken as the guess for the next; going back gives 0.
    const double pace = std::clamp(seconds - std::exchange(_lastAsked, seconds), 0.0, kFarthestAhead);
    if (_shown.Holds(seconds, 0)) return _textures[_showing];

    // Waits for the thread if it is still decoding, and passes on what it threw. From here on this
    // thread may use the decoder.
    Frame frame = _ahead.valid() ? _ahead.get() : Frame();
    // A picture that ended up to 0.05 seconds ago is still taken, since decoding anew would cost
    // more time.
    if (!frame.span.Holds(seconds, kTolerance)) frame = Decode(seconds);
    _shown = frame.span;
    Show(*frame.picture);
    // An endless span marks the last picture, after which there is nothing to decode.
    if (std::isfinite(_shown.end)) {
        // When requests come slower than pictures, those between are skipped: at 1.0 with a pace
        // of 0.1 and a span ending at 1.03, the picture for 1.1 is prepared.
        _ahead = std::async(std::launch::async, &VideoFrames::Decode, this, std::max(_shown.end, seconds + pace));
    }
    return _textures[_showing];
}

VideoFrames::Frame VideoFrames::Decode(double seconds) {
    // Decoding only runs forward, so any earlier moment needs a seek.
    if (seconds < _latestSpan.start || seconds > _latestSpan.end + kSeekDistance) {
        _file.Seek(seconds);
        _latestSpan = {};
    }
    // After a seek the span ends at 0, so this reads on from wherever the seek landed until a
    // picture lasts beyond `seconds`.
    while (seconds >= _latestSpan.end) {
        if (const AVFrame* frame = _file.NextFrame()) {
            // The clone shares the picture's data by reference count, so it outlives the file's
            // next frame.
            _latest.reset(av_frame_clone(frame));
            _latestSpan = {_latestSpan.end, _file.TimeOf(*frame) + _file.FrameDuration()};
        } else {
            // The last picture stays.
            _latestSpan.end = std::numeric_limits<double>::infinity();
        }
    }
    if (!_latest) throw std::runtime_error("it holds no pictures");
    // If the picture starts later than asked, its span is stretched back, so that it holds the
    // moment it was decoded for.
    _latestSpan.start = std::min(seconds, _file.TimeOf(*_latest));
    return {_latestSpan, InPlanes(*_latest)};
}

// The decoder's own picture, shared, when it is in the usual planes; otherwise a copy in them.
VideoFrames::Picture VideoFrames::InPlanes(const AVFrame& frame) {
    // Both formats lay out their planes alike and differ only in colour range, which ConversionOf
    // reads.
    if (frame.format == kPlanes || frame.format == AV_PIX_FMT_YUVJ420P) return Picture(av_frame_clone(&frame));
    // The old converter is handed over, to be reused if it fits or else freed and replaced, so
    // ownership must be released first and taken back after.
    _converter.reset(sws_getCachedContext(_converter.release(), frame.width, frame.height,
                                          static_cast<AVPixelFormat>(frame.format), frame.width, frame.height, kPlanes,
                                          SWS_BILINEAR, nullptr, nullptr, nullptr));
    Picture planes(av_frame_alloc());
    if (!_converter || !planes) throw std::runtime_error("its pictures are in an unknown format");
    planes->format = kPlanes;
    planes->width = frame.width;
    planes->height = frame.height;
    // ConversionOf reads these two from the copy.
    planes->colorspace = frame.colorspace;
    planes->color_range = frame.color_range;
    // The format and size must be set before this, as they decide how much is allocated.
    if (av_frame_get_buffer(planes.get(), 0) < 0) throw std::bad_alloc();
    sws_scale(_converter.get(), frame.data, frame.linesize, 0, frame.height, planes->data, planes->linesize);
    return planes;
}

void VideoFrames::Show(const AVFrame& picture) {
    // SDL keeps one mode for everything, so it is set again with each picture.
    SDL_SetYUVConversionMode(ConversionOf(picture));
    _showing = 1 - _showing;
    const CardTexture planes =
        TheService<TextureStore>().AsPlanes(_textures[_showing], {picture.width, picture.height});
    SDL_UpdateYUVTexture(planes.get(), nullptr, picture.data[0], picture.linesize[0], picture.data[1],
                         picture.linesize[1], picture.data[2], picture.linesize[2]);
    ++TheService<Graphics>().changes;
}

void VideoFrames::Free::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

void VideoFrames::Free::operator()(SwsContext* converter) const {
    sws_freeContext(converter);
}

}  // namespace quimbor
