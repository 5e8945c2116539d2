#include "content/video/mp4_writer.h"

#include <fmt/format.h>
#include <iterator>
#include <sstream>

namespace quimbor::content {
namespace {

constexpr int kPixels = kVideoWidth * kVideoHeight;

template <typename T>
std::string_view Bytes(const std::vector<T>& items) {
    return {reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T)};
}

// Saves the sound in `folder` and gives the command that joins it to frames read from standard input.
std::vector<std::string> PrepareCommand(const std::filesystem::path& folder, const Audio& sound) {
    std::vector<std::string> command;
    const auto add = [&](const std::string& options) {
        std::istringstream words(options);
        std::copy(std::istream_iterator<std::string>(words), {}, std::back_inserter(command));
    };
    WriteFile(folder / "sound.raw", Bytes(sound));
    add(fmt::format("ffmpeg -loglevel error -f rawvideo -pixel_format yuv420p -video_size {}x{} -framerate {} -i -",
                    kVideoWidth, kVideoHeight, kFramesPerSecond));
    add(fmt::format("-f f32le -ar {} -ac 1 -i", kSampleRate));
    command.push_back(folder / "sound.raw");
    // One thread: videos are made side by side, and the bytes then do not depend on the machine's cores. No picture
    // waits for a later one (no B frames) and one is referred to: the player then holds the fewest pictures at once.
    add("-c:v libx264 -preset veryfast -tune animation -crf 25 -bf 0 -refs 1 -g 480 -threads 1 -colorspace smpte170m");
    add("-x264-params scenecut=0:b-adapt=0:weightp=0");
    add("-c:a aac -aac_coder fast -b:a 56k -movflags +faststart -fflags +bitexact");
    command.push_back(folder / "video.mp4");
    return command;
}

struct Colour {
    int red, green, blue;

    explicit Colour(std::uint32_t pixel) : red(pixel >> 16 & 255), green(pixel >> 8 & 255), blue(pixel & 255) {}
    // ITU-R BT.601, studio range.
    int Y() const { return 16 + ((66 * red + 129 * green + 25 * blue + 128) >> 8); }
    int U() const { return 128 + ((-38 * red - 74 * green + 112 * blue + 128) >> 8); }
    int V() const { return 128 + ((112 * red - 94 * green - 18 * blue + 128) >> 8); }
};

// The average of two pixels, all channels at once.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b) {
    return (a & b) + (((a ^ b) & 0xFEFEFEFE) >> 1);
}

void ConvertToYuv(const std::uint32_t* pixels, PixelBox box, unsigned char* planes) {
    for (int y = box.top; y < box.bottom; ++y) {
        const std::uint32_t* row = pixels + y * kVideoWidth;
        unsigned char* luma = planes + y * kVideoWidth;
        for (int x = box.left; x < box.right; ++x) luma[x] = Colour(row[x]).Y();
    }
    for (int y = box.top / 2; y < box.bottom / 2; ++y) {
        const std::uint32_t* upper = pixels + 2 * y * kVideoWidth;
        const std::uint32_t* lower = upper + kVideoWidth;
        unsigned char* u = planes + kPixels + y * kVideoWidth / 2;
        unsigned char* v = u + kPixels / 4;
        for (int x = box.left / 2; x < box.right / 2; ++x) {
            const Colour colour(Blend(Blend(upper[2 * x], upper[2 * x + 1]), Blend(lower[2 * x], lower[2 * x + 1])));
            u[x] = colour.U();
            v[x] = colour.V();
        }
    }
}

}  // namespace

Mp4Writer::Mp4Writer(const Audio& sound) : _ffmpeg(PrepareCommand(_folder.Path(), sound)), _planes(kPixels * 3 / 2) {}

void Mp4Writer::AddFrame(const Surface& picture, const PixelBox& changed) {
    ConvertToYuv(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(picture.get())), changed,
                 _planes.data());
    _ffmpeg.Feed(Bytes(_planes));
}

std::string Mp4Writer::Finish() {
    _ffmpeg.Finish();
    return ReadFile(_folder.Path() / "video.mp4");
}

}  // namespace quimbor::content
