// The game's measurements. Each needs a process of its own; scripts/bench runs them all.

#include <fstream>
#include <malloc.h>
#include <numeric>
#include <thread>

#include "app/boot.h"
#include "engine/platform/install.h"
#include "engine/platform/window.h"
#include "engine/render/frame.h"
#include "engine/video/video_player.h"
#include "figures.h"
#include "players/pupil.h"

namespace quimbor {
namespace {

// "VmRSS:" is what is in memory now, "VmHWM:" the most that ever was; "Pss:" of the rollup is the share of what is in
// memory now, each page shared with other processes counted in part.
double Megabytes(std::string_view field, const char* file = "/proc/self/status") {
    std::ifstream status(file);
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

Pupil Open(Driver& driver, const Slot& slot) {
    driver.Run("open " + slot.Name());
    return Pupil(driver, Pupil::Skill::Good);
}

// Software OpenGL is too slow to draw every step of a whole world. Clips are decoded as a sound card would have them.
void DrawAndHearNowAndThen(Driver& driver) {
    const Window window("Quimbor", false);
    driver.stepper = [&driver, decoded = size_t{0},
                      playing = std::shared_future<AudioClip::Samples>()](Engine& engine) mutable {
        engine.Step();
        if (Time::Frame() % 30 == 0) ShowFrame();
        for (const std::vector<HeardClip>& heard = driver.Heard(); decoded < heard.size(); ++decoded) {
            const std::string& key = heard.at(decoded).key;
            if (!Assets::Exists<AudioClip>(key)) continue;
            const AudioClipRef clip = Assets::Load<AudioClip>(key);
            (playing = clip->Decoded()).wait();
            clip->DonePlaying();
        }
    };
}

// Does what the game does up to its first frame. The script times the whole process.
void FirstFrame() {
    const TemporaryFolder data;
    Engine engine({.catalogue = FindCatalogue(), .dataFolder = data.Path(), .decodePicturesAhead = true});
    const Window window("Quimbor", false);
    Boot();
    engine.Step();
    ShowFrame();
    fmt::print("{}\n", std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1));
}

// The slots whose names begin with what was asked for (a world, a road, a slot), so that a long run can be shared among
// processes. All of them if nothing was.
std::string onlySlots;

std::vector<Slot> Wanted() {
    std::vector<Slot> slots = ActivityRegistry::Slots();
    std::erase_if(slots, [](const Slot& slot) { return !slot.Name().starts_with(onlySlots); });
    return slots;
}

void PeakMemory(Driver& driver) {
    DrawAndHearNowAndThen(driver);
    for (const Slot& slot : Wanted()) {
        for (const std::string& screen : {std::string("map"), "W" + slot.world}) {
            driver.Run("open " + screen);
            driver.Wait(1);
        }
        Open(driver, slot).PlayToTheEnd();
        driver.Wait(4);
        fmt::print(stderr, "{}: {:.0f} MB now ({:.0f} proportional), {:.0f} at most\n", slot.Name(),
                   Megabytes("VmRSS:"), Megabytes("Pss:", "/proc/self/smaps_rollup"), Megabytes("VmHWM:"));
    }
    PrintFigure("peak_rss_mb", Megabytes("VmHWM:"));
}

// What the allocator holds for the program, against what it has taken from the system.
void PrintHeap(std::string_view after) {
    const struct mallinfo2 heap = mallinfo2();
    constexpr double kMegabyte = 1 << 20;
    fmt::print(stderr, "{}: {:.1f} MB now; heap {:.1f} MB in use of {:.1f}, {:.1f} in large blocks\n", after,
               Megabytes("VmRSS:"), heap.uordblks / kMegabyte, heap.arena / kMegabyte, heap.hblkhd / kMegabyte);
}

// Every slot is opened once, in order. The readings are taken on the map, since activities differ in size: after the
// 10th, the 100th and the last.
void MemoryGrowth(Driver& driver) {
    DrawAndHearNowAndThen(driver);
    const std::vector<Slot> slots = ActivityRegistry::Slots();
    const auto afterOpening = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            Open(driver, slots.at(i % slots.size())).Wait(8);
            PrintHeap(fmt::format("{} {}", i + 1, slots.at(i % slots.size()).Name()));
        }
        driver.Run("open map");
        driver.Wait(1);
        PrintHeap("map");
        return Megabytes("VmRSS:");
    };
    const double early = afterOpening(0, 10);
    const double hundredth = afterOpening(10, 100);
    PrintFigure("rss_growth_mb", hundredth - early);
    PrintFigure("rss_growth_all_mb", afterOpening(100, std::max<size_t>(100, slots.size())) - early);
}

// Every step is drawn, but the script tells the software rasteriser to skip its own work.
void FrameTimes(Driver& driver) {
    std::vector<double> frames;
    driver.stepper = [&](Engine& engine) {
        frames.push_back(Milliseconds([&] {
            engine.Step();
            SubmitFrame();
        }));
        PresentFrame();
        // A video is decoded ahead on another thread, which needs some of the time between frames.
        if (Scene::FindFirst<VideoPlayer>()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    driver.Step();

    double worstFrame = 0, longestLoad = 0;
    for (const Slot& slot : Wanted()) {
        frames.clear();
        Pupil pupil = Open(driver, slot);
        const double load = std::reduce(frames.begin(), frames.end());
        frames.clear();
        pupil.PlayToTheEnd();
        std::ranges::sort(frames);
        const double slowFrame = frames.at(frames.size() * 99 / 100);
        fmt::print(stderr, "{}: loads in {:.0f} ms; 99% of frames within {:.2f} ms\n", slot.Name(), load, slowFrame);
        worstFrame = std::max(worstFrame, slowFrame);
        longestLoad = std::max(longestLoad, load);
    }
    PrintFigure("frame_p99_ms", worstFrame);
    PrintFigure("load_max_ms", longestLoad);
}

// One screen in a real window, stepped by the wall clock as the game is, and left untouched: an activity once it has
// loaded and its turn has begun. The script measures the process from the line that says it is shown.
void Show(Driver& driver, const std::string& screen) {
    driver.Run("open " + screen);
    if (screen.size() > 3 && !AwaitActivity(driver, 20)) throw std::runtime_error("the activity did not load");
    driver.Wait(3);
    Window window("Quimbor", false);
    fmt::print("shown\n");
    std::fflush(stdout);
    window.Run();
}

void HeadlessSpeed(Driver& driver) {
    const double real = Milliseconds([&] {
        for (const Slot& slot : ActivityRegistry::Slots()) Open(driver, slot).PlayToTheEnd();
    });
    PrintFigure("headless_speedup", Time::RealNow() * 1000 / real);
}

}  // namespace
}  // namespace quimbor

int main(int argc, char** argv) {
    using namespace quimbor;
    const std::map<std::string, void (*)(Driver&)> driven = {
        {"peak", PeakMemory}, {"growth", MemoryGrowth}, {"frames", FrameTimes}, {"headless", HeadlessSpeed}};
    const std::string wanted = argc >= 2 ? argv[1] : "";
    if ((wanted == "frames" || wanted == "peak") && argc == 3) onlySlots = argv[2];
    if (wanted == "first-frame") {
        FirstFrame();
    } else if (wanted == "show" && argc == 3) {
        Driver driver({.catalogue = FindCatalogue(), .decodePicturesAhead = true});
        Show(driver, argv[2]);
    } else if (driven.contains(wanted)) {
        Driver driver({.catalogue = FindCatalogue(), .decodePicturesAhead = true});
        driven.at(wanted)(driver);
    } else {
        fmt::print(stderr,
                   "Usage: quimbor-bench-game first-frame|peak [SLOTS]|growth|frames [SLOTS]|headless|show SCREEN\n");
        return 2;
    }
}
