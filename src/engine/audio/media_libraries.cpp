// The decoders of MP4 files and of sound tracks, loaded while such a file is open. They bring in a hundred shared
// libraries (encoders, network protocols, picture formats) which cost some 20 MB and 30 ms to load, and most children
// play for long stretches without a video. These functions stand for the libraries' own, which the game is not linked
// with: each finds its namesake on its first call after the libraries are loaded.

#include "engine/audio/media_libraries.h"

#include <array>
#include <atomic>
#include <dlfcn.h>
#include <fmt/format.h>
#include <mutex>
#include <stdexcept>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

using Libraries = std::array<void*, 3>;

std::string Soname(std::string_view name, int major) {
    return fmt::format("lib{}.so.{}", name, major);
}

std::mutex& Gate() {
    static std::mutex gate;
    return gate;
}

// The libraries while they are held, for the next holder, and for finding functions.
std::weak_ptr<Libraries>& Loaded() {
    static std::weak_ptr<Libraries> loaded;
    return loaded;
}

// Where each function found so far keeps its address, forgotten when the libraries go.
std::vector<std::atomic<void*>*>& FoundFunctions() {
    static auto* const found = new std::vector<std::atomic<void*>*>;
    return *found;
}

void Unload(Libraries* libraries) {
    const std::lock_guard lock(Gate());
    for (std::atomic<void*>* function : FoundFunctions()) function->store(nullptr);
    for (void* library : *libraries) dlclose(library);
    delete libraries;
}

// Throws when a function is missing, as when a file cannot be read. Taken outside the gate, so that a last holder
// going meanwhile unloads them without waiting for it.
void* Find(const char* function) {
    std::shared_ptr<Libraries> libraries;
    {
        const std::lock_guard lock(Gate());
        libraries = Loaded().lock();
    }
    if (!libraries) throw std::logic_error(fmt::format("{} was called with the video decoders unloaded", function));
    for (void* library : *libraries) {
        if (void* found = dlsym(library, function)) return found;
    }
    throw std::runtime_error(fmt::format("the video decoders lack {}", function));
}

// One of the libraries' functions. Its holders all see the same libraries, so that any of them may find it.
class Function {
public:
    explicit Function(const char* name) : _name(name) {
        const std::lock_guard lock(Gate());
        FoundFunctions().push_back(&_address);
    }

    void* Address() {
        void* address = _address.load(std::memory_order_acquire);
        if (!address) {
            address = Find(_name);
            _address.store(address, std::memory_order_release);
        }
        return address;
    }

private:
    const char* _name;
    std::atomic<void*> _address = nullptr;
};

}  // namespace

std::shared_ptr<void> quimbor::HoldMediaLibraries() {
    const std::lock_guard lock(Gate());
    if (std::shared_ptr<Libraries> libraries = Loaded().lock()) return libraries;
    const Libraries opened{
        dlopen(Soname("avformat", LIBAVFORMAT_VERSION_MAJOR).c_str(), RTLD_NOW | RTLD_LOCAL),
        dlopen(Soname("swresample", LIBSWRESAMPLE_VERSION_MAJOR).c_str(), RTLD_NOW | RTLD_LOCAL),
        dlopen(Soname("swscale", LIBSWSCALE_VERSION_MAJOR).c_str(), RTLD_NOW | RTLD_LOCAL),
    };
    if (std::ranges::find(opened, nullptr) != opened.end()) {
        const char* error = dlerror();
        const std::string reason = error ? error : "unknown";
        for (void* library : opened) {
            if (library) dlclose(library);
        }
        throw std::runtime_error(fmt::format("the video decoders are missing ({})", reason));
    }
    // These keep what they set up when loaded only where unloading would lose it, so they stay.
    for (const char* keeper : {"libpixman-1.so.0", "libgomp.so.1"}) {
        if (void* kept = dlopen(keeper, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(kept);
    }
    // Each loading starts with the libraries' own defaults, which write to the terminal.
    if (auto* setLevel = reinterpret_cast<decltype(&av_log_set_level)>(dlsym(opened[0], "av_log_set_level"))) {
        setLevel(AV_LOG_QUIET);
    }
    std::shared_ptr<Libraries> libraries(new Libraries(opened), Unload);
    Loaded() = libraries;
    return libraries;
}

// The library's function of the same name, for a holder of the libraries.
#define QUIMBOR_REAL(name)           \
    static Function function(#name); \
    return reinterpret_cast<decltype(&name)>(function.Address())

extern "C" {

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
