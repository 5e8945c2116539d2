/*
 * Puts a drawing check into the driver by replacing its `stepper`, so that every later
 * Driver::Step passes through it. The replacement steps the engine, compares the frame on the
 * chosen steps, and logs an error for each difference. The first few differences are also saved as
 * pictures, the two versions side by side.
 */
#include "drive/frame_check.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/render/frame.h"

namespace quimbor {
namespace {

// So many are pictured; after them a difference is only logged.
constexpr int kMostPictured = 5;

// What the window showed on the left, the frame drawn whole on the right, and the pixels that differ framed in both.
Bitmap SideBySide(const FrameDifference& difference) {
    const int width = difference.shown.Width(), height = difference.shown.Height();
    Bitmap both(2 * width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The right half is the left one moved by `width`: in a picture 1280 wide, pixel (10,
            // 20) of `whole` lands at (1290, 20).
            both.At(x, y) = difference.shown.At(x, y);
            both.At(width + x, y) = difference.whole.At(x, y);
        }
    }
    const PixelArea& area = difference.area;
    const auto mark = [&](int x, int y) {
        // The frame may reach past the picture when the area touches an edge. Without this test a
        // mark at x = width would land in the right half.
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        both.At(x, y) = both.At(width + x, y) = {255, 0, 255, 255};
    };
    // One pixel is left free between the area and its frame: an area at x = 10 that is 4 wide
    // covers 10 to 13, and its sides are drawn at 8 and 15.
    for (int x = area.x - 2; x < area.x + area.width + 2; ++x) mark(x, area.y - 2), mark(x, area.y + area.height + 1);
    for (int y = area.y - 2; y < area.y + area.height + 2; ++y) mark(area.x - 2, y), mark(area.x + area.width + 1, y);
    return both;
}

}  // namespace

void CheckEachFrame(Driver& driver, const std::filesystem::path& folder, bool inWindow, int stepsAFrame) {
    if (inWindow) CheckInWindow();
    std::filesystem::create_directories(folder);
    // The folder and the count are held by value, because the stepper goes on running after this
    // function has returned.
    driver.stepper = [folder, stepsAFrame, pictured = 0](Engine& engine) mutable {
        engine.Step();
        // With stepsAFrame = 3, frames 3, 6 and 9 are checked and those between are only stepped.
        // It must not be zero.
        if (Time::Frame() % stepsAFrame != 0) return;
        const std::optional<FrameDifference> difference = ShowFrameChecked(kSamplingTolerance);
        if (!difference) return;
        const PixelArea& area = difference->area;
        const std::filesystem::path picture = folder / fmt::format("frame{}.png", Time::Frame());
        // `pictured` counts every difference, saved or not. At the fifth it is 4 here, so the
        // picture is written, and 5 in the message below, which names the file. At the sixth it is
        // 5 and then 6, so there is neither.
        if (pictured++ < kMostPictured) SideBySide(*difference).WritePng(picture);
        Log::Error(
            "At frame {} ({:.2f} s) the window shows otherwise than the frame drawn whole, within {} x {} at "
            "({}, {}){}",
            Time::Frame(), Time::RealNow(), area.width, area.height, area.x, area.y,
            pictured <= kMostPictured ? fmt::format(": {}, shown on the left", picture.string()) : "");
    };
}

}  // namespace quimbor
