/*
 * Reads the options, builds one driver from them and answers standard input line by line until it
 * ends. The drawing check, if asked for, goes in before the first command, so that it sees every
 * commanded step. A command that fails is reported in its own reply and the loop goes on; an
 * exception that gets as far as main ends the program with code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/driver.h"
#include "drive/frame_check.h"
#include "engine/platform/install.h"
#include "support/version.h"

using namespace quimbor;

int main(int argc, char** argv) try {
    DriverOptions options;
    // Parsed as a pair and copied into the options afterwards. "640x480" is split at the x, and
    // each number must lie from 1 to 8192.
    std::pair<int, int> size{options.screenSize.x, options.screenSize.y};

    CLI::App app("Plays Quimbor with no window: one command a line in, one JSON object a line out.", "quimbor-drive");
    app.set_version_flag("--version", kVersion);
    app.add_option("--seed", options.seed, "The same seed and the same commands give the same run");
    app.add_option("--data", options.dataFolder, "The data folder (a fresh temporary one)")->type_name("DIR");
    app.add_option("--pictures", options.picturesFolder, "Where posters are saved (a fresh temporary one)")
        ->type_name("DIR");
    app.add_option("--size", size, "The screen, in pixels (1280x720)")
        ->delimiter('x')
        ->check(CLI::Range(1, 8192))
        ->type_name("WxH");
    std::filesystem::path checkFolder;
    app.add_option("--check-drawing", checkFolder,
                   "Show each step as a window does and compare it with the frame drawn whole; differences are "
                   "errors, pictured in DIR")
        ->type_name("DIR");
    bool inWindow = false;
    app.add_flag("--window", inWindow, "Check the drawing in a real window")->needs("--check-drawing");
    int stepsAFrame = 1;
    // The range keeps out zero, by which CheckEachFrame's stepper would divide.
    app.add_option("--steps-a-frame", stepsAFrame, "Show a frame after so many steps, as a busy window does (1)")
        ->needs("--check-drawing")
        ->check(CLI::Range(1, 8));
    // Returns from main on a bad option, and also after --help or --version, so no driver is built
    // then.
    CLI11_PARSE(app, argc, argv);

    options.catalogue = FindCatalogue();
    options.screenSize = {size.first, size.second};
    Driver driver(options);
    if (!checkFolder.empty()) CheckEachFrame(driver, checkFolder, inWindow, stepsAFrame);
    for (std::string line; std::getline(std::cin, line);) {
        // Lines may end in CR LF. One that is empty without its CR is skipped and gets no reply,
        // so a caller must not wait for one.
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty()) continue;
        // The indent of -1 keeps the reply on one line, and `replace` puts a substitute for
        // invalid UTF-8 where dump would otherwise throw. std::endl flushes, so a caller on a pipe
        // gets its reply before it sends the next command.
        std::cout << driver.Run(line).dump(-1, ' ', false, Reply::error_handler_t::replace) << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "quimbor-drive: {}\n", error.what());
    return 1;
}
