#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

namespace quimbor {

// One track of an MP3 or MP4 file, decoded a frame at a time. It is the engine's own.
class MediaFile {
public:
    enum class Track { Sound, Picture };

    // Throws when the file is corrupt or has no such track.
    MediaFile(const std::filesystem::path& path, Track track);

    float Length() const;
    bool HasSound() const;
    // In seconds, for a picture track.
    double FrameDuration() const;

    // Null at the end. The frame is good until the next call.
    const AVFrame* NextFrame();
    double TimeOf(const AVFrame& frame) const;
    // Goes to the last key frame at or before that time.
    void Seek(double seconds);

private:
    struct Free {
        void operator()(AVFormatContext* format) const;
        void operator()(AVCodecContext* codec) const;
        void operator()(AVPacket* packet) const;
        void operator()(AVFrame* frame) const;
    };

    void FeedDecoder();

    // First, so that the libraries go after all that they made.
    std::shared_ptr<void> _libraries;
    std::unique_ptr<AVFormatContext, Free> _format;
    std::unique_ptr<AVCodecContext, Free> _codec;
    std::unique_ptr<AVPacket, Free> _packet;
    std::unique_ptr<AVFrame, Free> _frame;
    int _stream = 0;
};

// A file's whole sound track, left and right in turn. Throws when it is corrupt.
std::vector<int16_t> DecodeSound(const std::filesystem::path& path, int sampleRate);

}  // namespace quimbor
