#include <CLI/CLI.hpp>

#include "app/boot.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/install.h"
#include "engine/platform/window.h"
#include "support/version.h"

using namespace quimbor;

namespace {

void Play(const std::filesystem::path& dataFolder, bool fullScreen) {
    Engine engine({.catalogue = FindCatalogue(), .dataFolder = dataFolder, .seed = std::random_device()()});
    Window window("Quimbor", fullScreen);
    Boot();
    window.Run();
}

}  // namespace

int main(int argc, char** argv) try {
    bool inWindow = false;
    std::filesystem::path dataFolder;

    CLI::App app("Quimbor, a game for learning to read in Spanish.", "quimbor");
    app.set_version_flag("--version", kVersion);
    app.add_flag("--window", inWindow, "Play in a window instead of on the whole screen");
    app.add_option("--data", dataFolder, "Where settings and progress are kept (~/.local/share/quimbor)")
        ->type_name("DIR");
    CLI11_PARSE(app, argc, argv);

    if (dataFolder.empty()) dataFolder = Device::DefaultDataFolder();
    Play(dataFolder, !inWindow);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "quimbor: {}\n", error.what());
    return 1;
}
