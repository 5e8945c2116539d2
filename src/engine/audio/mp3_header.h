#pragma once

#include <filesystem>
#include <optional>

namespace quimbor {

// The exact length in seconds that an encoder wrote into the first frame. None when the file has no such header.
std::optional<float> GaplessMp3Length(const std::filesystem::path& path);

}  // namespace quimbor
