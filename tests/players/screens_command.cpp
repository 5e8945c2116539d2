#include <fstream>
#include <optional>

#include "activity_frame/activity_registry.h"
#include "engine/render/bitmap.h"
#include "engine/render/screen.h"
#include "players/pupil.h"

namespace quimbor {
namespace {

constexpr int kShrink = 5;       // 1280 x 720 becomes 256 x 144
constexpr int kSlotsInARow = 2;  // each with its start and its end
constexpr int kGap = 6;
const Pixel kBackground{40, 40, 48, 255};

// Each pixel of the thumbnail is the mean of a square of the screen.
Bitmap Shrunk(const Bitmap& screen) {
    Bitmap small(screen.Width() / kShrink, screen.Height() / kShrink);
    for (int y = 0; y < small.Height(); ++y) {
        for (int x = 0; x < small.Width(); ++x) {
            int sum[4] = {};
            for (int dy = 0; dy < kShrink; ++dy) {
                for (int dx = 0; dx < kShrink; ++dx) {
                    const Pixel p = screen.At(x * kShrink + dx, y * kShrink + dy);
                    sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
                }
            }
            const auto mean = [](int total) { return static_cast<uint8_t>(total / (kShrink * kShrink)); };
            small.At(x, y) = {mean(sum[0]), mean(sum[1]), mean(sum[2]), 255};
        }
    }
    return small;
}

void Paste(Bitmap& sheet, const Bitmap& picture, int left, int top) {
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) sheet.At(left + x, top + y) = picture.At(x, y);
    }
}

// Thumbnails of a world's slots, each at its start and at its end, read left to right and down.
void WriteSheet(const std::vector<Bitmap>& thumbnails, const std::filesystem::path& file) {
    if (thumbnails.empty()) return;
    const int width = thumbnails.front().Width(), height = thumbnails.front().Height();
    const int columns = 2 * kSlotsInARow;
    const int rows = static_cast<int>((thumbnails.size() + columns - 1) / columns);
    Bitmap sheet(columns * (width + kGap) + kGap, rows * (height + kGap) + kGap, kBackground);
    for (size_t i = 0; i < thumbnails.size(); ++i) {
        const int column = static_cast<int>(i % columns), row = static_cast<int>(i / columns);
        // A wider gap between one slot and the next than between a slot's start and end.
        const int left = kGap + column * (width + kGap) + (column % 2 == 0 ? 0 : -kGap / 2);
        Paste(sheet, thumbnails.at(i), left, kGap + row * (height + kGap));
    }
    sheet.WritePng(file);
}

// Plays every slot well, and draws a contact sheet of each world: a slot as it opens and as it ends.
void Screens(Driver& driver, Arguments& arguments, Reply& reply) {
    const std::filesystem::path folder = arguments.Empty() ? "docs/screens" : arguments.Rest();
    std::filesystem::create_directories(folder);
    std::ofstream index(folder / "index.txt");
    std::map<std::string, std::vector<Bitmap>> worlds;
    Reply& failed = reply["failed"] = Reply::array();
    for (const Slot& slot : ActivityRegistry::Slots()) {
        std::vector<Bitmap>& thumbnails = worlds["W" + slot.world];
        index << "W" << slot.world << " " << thumbnails.size() / 2 + 1 << " " << slot.Name() << "\n";
        driver.Run("open " + slot.Name());
        std::optional<Bitmap> start;
        const bool played = Guarded(nullptr, [&] {
            Pupil pupil(driver, Pupil::Skill::Good);
            // Once it has loaded, and its first words have begun.
            pupil.Wait(1.5);
            start = Shrunk(Screen::Capture());
            pupil.PlayToTheEnd();
        });
        if (!played) failed.push_back(slot.Name());
        thumbnails.push_back(start ? *start : Shrunk(Screen::Capture()));
        thumbnails.push_back(Shrunk(Screen::Capture()));
    }
    for (const auto& [world, thumbnails] : worlds) WriteSheet(thumbnails, folder / (world + ".png"));
    reply["sheets"] = worlds.size();
}

const bool added =
    AddDriverCommands([](Driver& driver) { driver.Add("screens [DIR]", std::bind_front(Screens, std::ref(driver))); });

}  // namespace
}  // namespace quimbor
