#pragma once

#include <string>
#include <string_view>

namespace quimbor {

// Pictures are rendered larger than the design screen, so that they are sharp at 1920 x 1080.
inline constexpr float kPixelsPerUnit = 1.5f;

// The file, relative to the catalogue, that answers a catalogue key or a resource path: lower case with its accents,
// without "Assets/NoRecursos/", and ending in `extension`. Throws for a key that would leave the catalogue.
std::string AssetFileName(std::string_view key, std::string_view extension);

}  // namespace quimbor
