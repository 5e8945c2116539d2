/*
 * Reads the command line, then either enrols the device or plays until the window's run ends.
 * Enrolment returns its own exit code, while an exception from either path becomes one line on
 * stderr and exit code 1.
 */
#include <CLI/CLI.hpp>

#include "app/boot.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/install.h"
#include "engine/platform/preferences.h"
#include "engine/platform/window.h"
#include "login/enrolment.h"
#include "support/version.h"

using namespace quimbor;

namespace {

void Play(const std::filesystem::path& dataFolder, const std::filesystem::path& picturesFolder, bool fullScreen) {
    Engine engine({.catalogue = FindCatalogue(),
                   .dataFolder = dataFolder,
                   .picturesFolder = picturesFolder,
                   .seed = std::random_device()(),
                   .decodePicturesAhead = true});
    // Checked before the window is made, so a second run ends with the message and opens none.
    if (Preferences::IsInUseByAnother()) throw std::runtime_error("the game is already running");
    Window window("Quimbor", fullScreen);
    Boot();
    window.Run();
}

}  // namespace

int main(int argc, char** argv) try {
    bool inWindow = false;
    std::filesystem::path dataFolder;
    std::filesystem::path picturesFolder;
    std::filesystem::path enrolmentFile;

    CLI::App app("Quimbor, a game for learning to read in Spanish.", "quimbor");
    app.set_version_flag("--version", kVersion);
    app.add_flag("--window", inWindow, "Play in a window instead of on the whole screen");
    app.add_option("--data", dataFolder, "Where settings and progress are kept (~/.local/share/quimbor)")
        ->type_name("DIR");
    app.add_option("--pictures", picturesFolder, "Where the saved posters go (the pictures folder)")->type_name("DIR");
    // The fallthrough lets options of the main command, such as --data, also stand after "enrol".
    CLI::App& enrol = *app.add_subcommand("enrol", "Join this device to a school")->fallthrough();
    enrol.add_option("file", enrolmentFile, "The school's enrolment file")->required();
    // Returns from main here on a bad command line, and also after --help or --version.
    CLI11_PARSE(app, argc, argv);

    if (dataFolder.empty()) dataFolder = Device::DefaultDataFolder();
    // Needs the data folder settled above, but not the pictures folder.
    if (enrol.parsed()) return RunEnrolCommand(enrolmentFile, dataFolder);
    if (picturesFolder.empty()) picturesFolder = Device::DefaultPicturesFolder();
    Play(dataFolder, picturesFolder, !inWindow);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "quimbor: {}\n", error.what());
    return 1;
}
