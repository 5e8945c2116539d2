/*
 * Makes the results of a job once and puts them in a catalogue from the shared cache folder.
 * Deliver() names the cached files by the job's hash, runs the job under a FileLock if one of them
 * is absent, and then installs them.
 */
#include "content/build/cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "support/files.h"

namespace quimbor::content {
namespace fs = std::filesystem;
namespace {

// A hard link where the disk allows it, so that many catalogues take the room of one.
void Install(const fs::path& cached, const fs::path& target) {
    fs::create_directories(target.parent_path());
    // The old file must go first: a link cannot be made over it, and writing into it could change
    // a cached file that it shares.
    fs::remove(target);
    std::error_code error;
    fs::create_hard_link(cached, target, error);
    if (error) WriteFile(target, ReadFile(cached));
}

}  // namespace

FileLock::FileLock(const fs::path& file) {
    fs::create_directories(file.parent_path());
    // O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor, and the lock
    // with it.
    _descriptor = open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
    if (_descriptor < 0) throw std::runtime_error("cannot write " + file.string());
    flock(_descriptor, LOCK_EX);
}

FileLock::~FileLock() {
    flock(_descriptor, LOCK_UN);
    close(_descriptor);
}

fs::path Cache::DefaultFolder() {
    // A variable that is unset counts the same as an empty one.
    const auto setting = [](const char* name) { return fs::path(std::getenv(name) ? std::getenv(name) : ""); };
    if (const fs::path own = setting("QUIMBOR_CONTENT_CACHE"); !own.empty()) return own;
    if (const fs::path caches = setting("XDG_CACHE_HOME"); !caches.empty()) return caches / "quimbor/content";
    return setting("HOME") / ".cache/quimbor/content";
}

void Cache::Deliver(const Job& job, const fs::path& catalogue) const {
    // The number of outputs is part of the name, so jobs with equal inputs but different counts do
    // not share files.
    const std::string name = Hash({job.inputs, std::to_string(job.outputs.size())});
    const fs::path stem = _folder / name.substr(0, 2) / name;
    std::vector<fs::path> files;
    for (size_t index = 0; index < job.outputs.size(); ++index) {
        files.emplace_back(fmt::format("{}.{}", stem.string(), index));
    }
    const auto isCached = [&] { return std::ranges::all_of(files, [](auto& file) { return fs::exists(file); }); };

    if (!isCached()) {
        const fs::path lockFile = stem.string() + ".lock";
        const FileLock lock(lockFile);
        // Another build may have made the files while this one waited for the lock.
        if (!isCached()) {
            const std::vector<std::string> results = job.make();
            for (size_t index = 0; index < files.size(); ++index) WriteFile(files[index], results.at(index));
        }
        fs::remove(lockFile);
    }
    for (size_t index = 0; index < files.size(); ++index) {
        // An empty name marks an output that another job provides. It is still made and cached, so
        // that the numbering stays the same for every checkout.
        if (!job.outputs[index].empty()) Install(files[index], catalogue / job.outputs[index]);
    }
}

}  // namespace quimbor::content
