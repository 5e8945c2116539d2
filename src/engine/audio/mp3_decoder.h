#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace quimbor {

// MP3 files are decoded by a library of their own, far smaller than a video's decoders, which only videos load. Both
// throw when the file is corrupt.
float Mp3Length(const std::filesystem::path& path);
// Left and right in turn. A single channel goes to both ears at its full strength.
std::vector<int16_t> DecodeMp3(const std::filesystem::path& path, int sampleRate);

}  // namespace quimbor
