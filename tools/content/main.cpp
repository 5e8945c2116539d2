/*
 * Runs the command line tool: `sheet` draws its sheet and ends, while `build` and `check` both
 * build first. `check` then runs its checks on the catalogue just made. Mistakes go to stderr
 * through Conclude, whose result becomes the exit status.
 */
#include <CLI/CLI.hpp>

#include "content/build/builder.h"
#include "content/build/cache.h"
#include "content/check.h"
#include "content/sheet.h"
#include "support/version.h"

using namespace quimbor::content;

namespace {

// Prints each mistake once, since one in a shared part is met by every picture that uses it.
int Conclude(const std::vector<std::string>& errors) {
    std::set<std::string> seen;
    for (const std::string& error : errors) {
        if (seen.insert(error).second) fmt::print(stderr, "{}\n", error);
    }
    return errors.empty() ? 0 : 1;
}

int Run(int argc, char** argv) {
    // Defaults follow from where the program lies, not from the working folder:
    // /q/build/bin/quimbor-content gives the build folder /q/build, the root /q and the catalogue
    // /q/build/catalogue.
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path buildFolder = programs.parent_path();
    Folders folders{buildFolder.parent_path(), buildFolder / "catalogue", Cache::DefaultFolder()};
    std::string subject;
    std::string sheetFile;

    CLI::App app("Turns content/ into Quimbor's asset catalogue. See docs/content.md.", "quimbor-content");
    app.set_version_flag("--version", fmt::format("quimbor-content {}", quimbor::kVersion));
    app.add_option("--root", folders.root, "The folder that holds content/")->capture_default_str();
    app.add_option("--catalogue", folders.catalogue, "Where the assets go")->capture_default_str();
    // Exactly one subcommand is needed; fallthrough lets --root and --catalogue stand after it as
    // well.
    app.require_subcommand(1)->fallthrough();
    app.add_subcommand("build", "Make what has changed");
    CLI::App* check = app.add_subcommand(
        "check", "Build, then look for missing glyphs and assets, and for texts misspelt or said otherwise");
    CLI::App* sheet = app.add_subcommand("sheet", "Draw a folder's pictures and video shots on one sheet");
    sheet->add_option("FOLDER", subject, "A folder or a file of content/")->required();
    sheet->add_option("FILE", sheetFile, "The PNG to write")->required();
    CLI11_PARSE(app, argc, argv);

    if (*sheet) return Conclude(WriteSheet(folders, subject, sheetFile));
    const BuildReport report = Build(folders);
    if (report.updated > 0) fmt::print("Content: {} asset(s) updated.\n", report.updated);
    // The checks read the catalogue, so they wait for a build without errors.
    if (!*check || !report.errors.empty()) return Conclude(report.errors);
    const int glyphs = Conclude(CheckGlyphs(folders));
    const int keys = Conclude(CheckKeys(programs / "quimbor-drive"));
    std::vector<std::string> playErrors;
    const nlohmann::json played = PlayEverySlot(programs / "quimbor-drive", playErrors);
    const int plays = Conclude(playErrors);
    // Build takes the folders alone, so the later checks need a project loaded here.
    Project project(folders.root);
    project.Load();
    const int wording = Conclude(CheckWording(folders, project, played));
    const int echoes = Conclude(CheckEchoes(project, played));
    const int alike = Conclude(CheckAlikePictures(folders, project));
    // Every check has run and printed by now; one failure is enough to make this 1.
    return std::max({glyphs, keys, plays, wording, echoes, alike});
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        // An exception ends like any other mistake, with a line on stderr and status 1.
        return Conclude({fmt::format("quimbor-content: {}", error.what())});
    }
}
