#pragma once

#include <string>
#include <string_view>

namespace quimbor {

std::string ToBase64(std::string_view bytes);
// Throws std::invalid_argument for anything but padded, standard Base64.
std::string FromBase64(std::string_view text);

std::string ToHex(std::string_view bytes);

// A text made safe as one segment of an address or as one value of a query or form.
std::string PercentEncode(std::string_view text);

}  // namespace quimbor
