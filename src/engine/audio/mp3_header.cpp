/*
 * Works out an MP3's exact play time from the Xing or Info header in its first frame, without
 * decoding. ReadFirstFrame skips a leading ID3 tag and fetches a fixed number of bytes;
 * GaplessMp3Length checks the frame header, finds the record behind the side information and takes
 * the encoder's delay and padding off the total.
 */
#include "engine/audio/mp3_header.h"

#include <array>
#include <fstream>
#include <string>

namespace quimbor {
namespace {

constexpr size_t kTagHeaderSize = 10;
// The furthest read ends at 4 + 32 + 141 + 3 = 180 bytes, so it stays inside.
constexpr size_t kBytesNeeded = 192;
// Frame count, byte count, seek table and quality: with all four present, the encoder's record is at a fixed place.
constexpr unsigned kAllFields = 0xF;
constexpr size_t kTrimOffset = 141;

unsigned BigEndian(std::string_view bytes, int bitsPerByte = 8) {
    unsigned value = 0;
    for (const char byte : bytes) value = value << bitsPerByte | static_cast<unsigned char>(byte);
    return value;
}

// The start of the first frame, which may follow an ID3 tag. Empty if the file is too short.
std::string ReadFirstFrame(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes(kBytesNeeded, '\0');
    file.read(bytes.data(), kBytesNeeded);
    if (bytes.starts_with("ID3")) {
        // ID3 sizes use 7 bits of each byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257, and the tag's own
        // header comes on top.
        file.seekg(kTagHeaderSize + BigEndian(bytes.substr(6, 4), 7));
        file.read(bytes.data(), kBytesNeeded);
    }
    return file ? bytes : "";
}

}  // namespace

std::optional<float> GaplessMp3Length(const std::filesystem::path& path) {
    const std::string frame = ReadFirstFrame(path);
    const unsigned header = BigEndian(frame.substr(0, 4));
    const unsigned version = header >> 19 & 3;
    const unsigned rateIndex = header >> 10 & 3;
    const bool layerThree = (header >> 17 & 3) == 1;
    // An empty frame gives a header of 0 and leaves here, before the substr below could throw.
    // Version 1 and rate index 3 are reserved; they would divide by zero and read past kRates.
    if (header >> 21 != 0x7FF || !layerThree || version == 1 || rateIndex == 3) return std::nullopt;

    const bool mpegOne = version == 3;
    const bool mono = (header >> 6 & 3) == 3;
    const size_t sideInfoSize = mpegOne ? (mono ? 17 : 32) : (mono ? 9 : 17);
    const std::string info = frame.substr(4 + sideInfoSize);
    if (!info.starts_with("Xing") && !info.starts_with("Info")) return std::nullopt;
    if (BigEndian(info.substr(4, 4)) != kAllFields) return std::nullopt;

    constexpr std::array kRates = {44100, 48000, 32000};
    constexpr std::array kRateDivisors = {4, 0, 2, 1};
    const double rate = kRates[rateIndex] / kRateDivisors[version];
    const double frames = BigEndian(info.substr(8, 4));
    const unsigned delayAndPadding = BigEndian(info.substr(kTrimOffset, 3));
    // The upper 12 bits are the delay, the lower 12 the padding. For 100 frames of 1152 with
    // 0x2403E8, that is 115200 - 576 - 1000 = 113624 samples.
    const double samples = frames * (mpegOne ? 1152 : 576) - (delayAndPadding >> 12) - (delayAndPadding & 0xFFF);
    return samples > 0 ? std::optional<float>(samples / rate) : std::nullopt;
}

}  // namespace quimbor
