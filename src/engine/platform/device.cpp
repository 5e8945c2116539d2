/*
 * Answers questions about the machine: where data and pictures go, which machine this is, and how
 * to open a link. Folders given in the engine's options win; without them a temporary folder is
 * used, and the Default functions work out the user's own from the environment.
 */
#include "engine/platform/device.h"

#include <fstream>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "support/files.h"
#include "support/secrets.h"
#include "support/unicode.h"
#include "support/version.h"

namespace quimbor::Device {
namespace fs = std::filesystem;
namespace {

// Data and pictures have a service type each, so their temporary folders stay separate.
struct ScratchData : Service {
    TemporaryFolder folder;
};

struct ScratchPictures : Service {
    TemporaryFolder folder;
};

// A relative value counts as unset and gives an empty path.
fs::path FolderFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && fs::path(value).is_absolute() ? fs::path(value) : fs::path();
}

// Drops a trailing slash so that folders compare equal: "/home/user/" has no file name and becomes
// "/home/user". It works on the text alone and does not follow links on disk.
fs::path Normal(const fs::path& folder) {
    const fs::path normal = folder.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

// A line `XDG_PICTURES_DIR="$HOME/Imágenes"` of user-dirs.dirs, which names a folder from the home or the root. Set to
// the home itself, the folder is turned off.
fs::path UserPicturesDir(const fs::path& home) {
    fs::path config = FolderFromEnvironment("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty()) config = home / ".config";
    std::ifstream dirs(config / "user-dirs.dirs");
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(dirs, line);) {
        // The key ends in a quote itself, so the extra character makes sure of a separate closing
        // quote; otherwise the length below would wrap around.
        if (!line.starts_with(kKey) || !line.ends_with('"') || line.size() < kKey.size() + 1) continue;
        const std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
        fs::path folder;
        if (value.starts_with("$HOME/") && !home.empty())
            folder = home / value.substr(6);
        else if (value.starts_with('/'))
            folder = value;
        if (!folder.empty() && Normal(folder) != Normal(home)) return folder;
    }
    return {};
}

}  // namespace

fs::path DefaultDataFolder() {
    const fs::path data = FolderFromEnvironment("XDG_DATA_HOME");
    return (data.empty() ? FolderFromEnvironment("HOME") / ".local/share" : data) / "quimbor";
}

fs::path DataFolder() {
    const fs::path& given = Engine::Current().Options().dataFolder;
    return given.empty() ? TheService<ScratchData>().folder.Path() : given;
}

fs::path DefaultPicturesFolder() {
    const fs::path home = FolderFromEnvironment("HOME");
    const fs::path configured = UserPicturesDir(home);
    if (!configured.empty()) return configured;
    // Empty when there is no home to start from.
    return home.empty() ? fs::path() : home / "Pictures";
}

fs::path PicturesFolder() {
    const fs::path& given = Engine::Current().Options().picturesFolder;
    return given.empty() ? TheService<ScratchPictures>().folder.Path() : given;
}

std::string Identifier() {
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::string machine;
        // The identifier travels with every result, and the machine's own must not leave it.
        if (std::ifstream(file) >> machine) return Sha256("quimbor:" + machine).substr(0, 32);
    }
    return "";
}

std::string AppVersion() {
    return kVersion;
}

bool IsWebLink(std::string_view link) {
    const std::string lower = ToLower(link);
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(link, isBlankOrControl);
}

bool OpenLink(const std::string& link) {
    if (!IsWebLink(link)) {
        Log::Warning("Only http and https links are opened");
        return false;
    }
    std::string program = "xdg-open";
    std::string argument = link;
    // The link is passed as a single argument with no shell in between, so its characters are not
    // interpreted by one.
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number instead of setting errno.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning("Cannot start {}: {}", program, std::generic_category().message(error));
        return false;
    }
    // Collects the child when it exits, so that it does not stay a zombie, without holding up the
    // game. True means that the program started, not that the link opened.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

void ReturnFreeMemory() {
    // Gives freed heap memory back to the system, with no spare room kept at the top.
    malloc_trim(0);
}

}  // namespace quimbor::Device
