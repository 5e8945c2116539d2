// The decoders of MP4 files and of sound tracks, loaded when the first such file is opened. They bring in a hundred
// shared libraries (encoders, network protocols, picture formats) which cost some 20 MB and 30 ms at start, and most
// children play for long stretches without a video. These functions stand for the libraries' own, which the game is
// not linked with, and each finds its namesake on its first call.

#include <dlfcn.h>
#include <fmt/format.h>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

std::string Soname(std::string_view name, int major) {
    return fmt::format("lib{}.so.{}", name, major);
}

// Throws when a library or a function is missing, as when a file cannot be read.
void* Find(const char* function) {
    static void* const* const kLibraries = [] {
        static void* opened[] = {
            dlopen(Soname("avformat", LIBAVFORMAT_VERSION_MAJOR).c_str(), RTLD_NOW | RTLD_LOCAL),
            dlopen(Soname("swresample", LIBSWRESAMPLE_VERSION_MAJOR).c_str(), RTLD_NOW | RTLD_LOCAL),
            dlopen(Soname("swscale", LIBSWSCALE_VERSION_MAJOR).c_str(), RTLD_NOW | RTLD_LOCAL),
        };
        for (void* library : opened) {
            if (!library) throw std::runtime_error(fmt::format("the video decoders are missing ({})", dlerror()));
        }
        return opened;
    }();
    for (size_t i = 0; i < 3; ++i) {
        if (void* found = dlsym(kLibraries[i], function)) return found;
    }
    throw std::runtime_error(fmt::format("the video decoders lack {}", function));
}

}  // namespace

// The library's function of the same name, found once.
#define QUIMBOR_REAL(name)                                                   \
    static const auto real = reinterpret_cast<decltype(&name)>(Find(#name)); \
    return real

extern "C" {

void av_log_set_level(int level) {
    QUIMBOR_REAL(av_log_set_level)(level);
}
int av_strerror(int error, char* text, size_t size) {
    QUIMBOR_REAL(av_strerror)(error, text, size);
}
void av_channel_layout_default(AVChannelLayout* layout, int channels) {
    QUIMBOR_REAL(av_channel_layout_default)(layout, channels);
}

AVPacket* av_packet_alloc() {
    QUIMBOR_REAL(av_packet_alloc)();
}
void av_packet_unref(AVPacket* packet) {
    QUIMBOR_REAL(av_packet_unref)(packet);
}
void av_packet_free(AVPacket** packet) {
    QUIMBOR_REAL(av_packet_free)(packet);
}
AVFrame* av_frame_alloc() {
    QUIMBOR_REAL(av_frame_alloc)();
}
AVFrame* av_frame_clone(const AVFrame* frame) {
    QUIMBOR_REAL(av_frame_clone)(frame);
}
int av_frame_get_buffer(AVFrame* frame, int align) {
    QUIMBOR_REAL(av_frame_get_buffer)(frame, align);
}
void av_frame_free(AVFrame** frame) {
    QUIMBOR_REAL(av_frame_free)(frame);
}

int avformat_open_input(AVFormatContext** format, const char* url, const AVInputFormat* input, AVDictionary** options) {
    QUIMBOR_REAL(avformat_open_input)(format, url, input, options);
}
int avformat_find_stream_info(AVFormatContext* format, AVDictionary** options) {
    QUIMBOR_REAL(avformat_find_stream_info)(format, options);
}
int av_find_best_stream(AVFormatContext* format, AVMediaType type, int wanted, int related, const AVCodec** decoder,
                        int flags) {
    QUIMBOR_REAL(av_find_best_stream)(format, type, wanted, related, decoder, flags);
}
int av_read_frame(AVFormatContext* format, AVPacket* packet) {
    QUIMBOR_REAL(av_read_frame)(format, packet);
}
int av_seek_frame(AVFormatContext* format, int stream, int64_t timestamp, int flags) {
    QUIMBOR_REAL(av_seek_frame)(format, stream, timestamp, flags);
}
void avformat_close_input(AVFormatContext** format) {
    QUIMBOR_REAL(avformat_close_input)(format);
}

AVCodecContext* avcodec_alloc_context3(const AVCodec* codec) {
    QUIMBOR_REAL(avcodec_alloc_context3)(codec);
}
int avcodec_parameters_to_context(AVCodecContext* codec, const AVCodecParameters* parameters) {
    QUIMBOR_REAL(avcodec_parameters_to_context)(codec, parameters);
}
int avcodec_open2(AVCodecContext* context, const AVCodec* codec, AVDictionary** options) {
    QUIMBOR_REAL(avcodec_open2)(context, codec, options);
}
int avcodec_send_packet(AVCodecContext* codec, const AVPacket* packet) {
    QUIMBOR_REAL(avcodec_send_packet)(codec, packet);
}
int avcodec_receive_frame(AVCodecContext* codec, AVFrame* frame) {
    QUIMBOR_REAL(avcodec_receive_frame)(codec, frame);
}
void avcodec_flush_buffers(AVCodecContext* codec) {
    QUIMBOR_REAL(avcodec_flush_buffers)(codec);
}
void avcodec_free_context(AVCodecContext** codec) {
    QUIMBOR_REAL(avcodec_free_context)(codec);
}

int swr_alloc_set_opts2(SwrContext** context, AVChannelLayout* outLayout, AVSampleFormat outFormat, int outRate,
                        AVChannelLayout* inLayout, AVSampleFormat inFormat, int inRate, int logOffset,
                        void* logContext) {
    QUIMBOR_REAL(swr_alloc_set_opts2)(context, outLayout, outFormat, outRate, inLayout, inFormat, inRate, logOffset,
                                      logContext);
}
int swr_set_matrix(SwrContext* context, const double* matrix, int stride) {
    QUIMBOR_REAL(swr_set_matrix)(context, matrix, stride);
}
int swr_init(SwrContext* context) {
    QUIMBOR_REAL(swr_init)(context);
}
int swr_get_out_samples(SwrContext* context, int inSamples) {
    QUIMBOR_REAL(swr_get_out_samples)(context, inSamples);
}
int swr_convert(SwrContext* context, uint8_t** out, int outCount, const uint8_t** in, int inCount) {
    QUIMBOR_REAL(swr_convert)(context, out, outCount, in, inCount);
}
void swr_free(SwrContext** context) {
    QUIMBOR_REAL(swr_free)(context);
}

SwsContext* sws_getCachedContext(SwsContext* context, int fromWidth, int fromHeight, AVPixelFormat fromFormat,
                                 int toWidth, int toHeight, AVPixelFormat toFormat, int flags, SwsFilter* fromFilter,
                                 SwsFilter* toFilter, const double* parameters) {
    QUIMBOR_REAL(sws_getCachedContext)(context, fromWidth, fromHeight, fromFormat, toWidth, toHeight, toFormat, flags,
                                       fromFilter, toFilter, parameters);
}
const int* sws_getCoefficients(int colorspace) {
    QUIMBOR_REAL(sws_getCoefficients)(colorspace);
}
int sws_setColorspaceDetails(SwsContext* context, const int fromTable[4], int fromRange, const int toTable[4],
                             int toRange, int brightness, int contrast, int saturation) {
    QUIMBOR_REAL(sws_setColorspaceDetails)(context, fromTable, fromRange, toTable, toRange, brightness, contrast,
                                           saturation);
}
int sws_scale(SwsContext* context, const uint8_t* const from[], const int fromStrides[], int fromY, int fromHeight,
              uint8_t* const to[], const int toStrides[]) {
    QUIMBOR_REAL(sws_scale)(context, from, fromStrides, fromY, fromHeight, to, toStrides);
}
void sws_freeContext(SwsContext* context) {
    QUIMBOR_REAL(sws_freeContext)(context);
}

}  // extern "C"
