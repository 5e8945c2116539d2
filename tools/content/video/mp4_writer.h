#pragma once

#include "content/sound/process.h"
#include "content/video/stage.h"
#include "support/files.h"

namespace quimbor::content {

// Encodes frames and their sound track as H.264 and AAC, with ffmpeg.
class Mp4Writer {
public:
    explicit Mp4Writer(const Audio& sound);

    // `changed` is where the picture differs from the one before.
    void AddFrame(const Surface& picture, const PixelBox& changed);
    // The bytes of the file.
    std::string Finish();

private:
    TemporaryFolder _folder;
    Process _ffmpeg;
    std::vector<unsigned char> _planes;  // the last frame as Y, U and V
};

}  // namespace quimbor::content
