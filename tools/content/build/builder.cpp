#include "content/build/builder.h"

#include <sstream>

#include "content/build/cache.h"
#include "content/build/planner.h"
#include "content/build/progress_bar.h"
#include "content/picture/composer.h"
#include "content/source/parallel.h"
#include "support/files.h"

namespace quimbor::content {
namespace fs = std::filesystem;
namespace {

constexpr const char* kUnfinished = "-";

// The catalogue's record of what the build put there.
struct Manifest {
    // The Stamp() of the sources, if all of them were built.
    std::string stamp = kUnfinished;
    // For each file, the inputs it was made from.
    std::map<std::string, std::string> inputs;

    static Manifest Read(const fs::path& catalogue) {
        Manifest manifest;
        if (!fs::exists(catalogue / ".manifest")) return manifest;
        std::istringstream lines(ReadFile(catalogue / ".manifest"));
        lines >> manifest.stamp;
        for (std::string hash, file; lines >> hash && std::getline(lines.ignore(), file);) manifest.inputs[file] = hash;
        return manifest;
    }

    void Write(const fs::path& catalogue) const {
        std::string text = stamp + '\n';
        for (const auto& [file, hash] : inputs) text += hash + ' ' + file + '\n';
        WriteFile(catalogue / ".manifest", text);
    }
};

// Changes whenever a source, a font, a package or this program does, and is found without reading any of them.
std::string Stamp(const Folders& folders) {
    std::vector<fs::path> files = {"/proc/self/exe", folders.root / "package-lock.json"};
    for (const fs::path& folder : {folders.root / "content", folders.Fonts()}) {
        files.insert(files.end(), fs::recursive_directory_iterator(folder), {});
    }
    std::string listing;
    for (const fs::path& file : files) {
        std::error_code ignored;
        listing += fmt::format("{} {} {}\n", file.string(), fs::file_size(file, ignored),
                               fs::last_write_time(file, ignored).time_since_epoch().count());
    }
    return Hash({listing});
}

// The files that the job puts in the catalogue.
std::vector<std::string> FilesOf(const Job& job) {
    std::vector<std::string> files = job.outputs;
    std::erase(files, "");
    return files;
}

void RemoveOrphans(const Plan& plan, Manifest& manifest, const fs::path& catalogue) {
    std::set<std::string_view> wanted;
    for (const Job& job : plan.jobs) wanted.insert(job.outputs.begin(), job.outputs.end());
    std::erase_if(manifest.inputs, [&](const auto& record) {
        if (wanted.contains(record.first)) return false;
        fs::remove(catalogue / record.first);
        return true;
    });
}

// Marks the jobs' files as unfinished, which they stay if the build is interrupted.
std::vector<const Job*> ClaimStaleJobs(const Plan& plan, Manifest& manifest, const fs::path& catalogue) {
    std::vector<const Job*> stale;
    for (const Job& job : plan.jobs) {
        const auto isCurrent = [&](const std::string& file) {
            return manifest.inputs[file] == job.inputs && fs::exists(catalogue / file);
        };
        if (std::ranges::all_of(FilesOf(job), isCurrent)) continue;
        for (const std::string& file : FilesOf(job)) manifest.inputs[file] = kUnfinished;
        stale.push_back(&job);
    }
    std::ranges::partition(stale, &Job::slow);
    manifest.stamp = kUnfinished;
    manifest.Write(catalogue);
    return stale;
}

std::vector<std::string> RunJobs(const std::vector<const Job*>& jobs, Manifest& manifest, const Folders& folders) {
    const Cache cache(folders.cache);
    ProgressBar progress(jobs.size());
    return InParallel(jobs.size(), [&](size_t index) {
        const Job& job = *jobs[index];
        Blaming(job.where, [&] { cache.Deliver(job, folders.catalogue); });
        for (const std::string& file : FilesOf(job)) manifest.inputs.at(file) = job.inputs;
        progress.Advance();
    });
}

}  // namespace

BuildReport Build(const Folders& folders) {
    const FileLock lock(folders.catalogue / ".lock");
    const std::string stamp = Stamp(folders);
    Manifest manifest = Manifest::Read(folders.catalogue);
    const auto exists = [&](const auto& record) { return fs::exists(folders.catalogue / record.first); };
    if (manifest.stamp == stamp && std::ranges::all_of(manifest.inputs, exists)) return {};

    Project project(folders.root);
    std::vector<std::string> errors = project.Load();
    const Composer composer(project, folders.Fonts());
    const Context context{project, composer, folders.catalogue};
    const Plan plan = PlanProject(context);
    // What a broken file leaves unplanned is not gone, and would bury the cause under its effects.
    if (errors.empty()) errors = plan.errors;
    if (errors.empty()) RemoveOrphans(plan, manifest, folders.catalogue);

    const std::vector<const Job*> stale = ClaimStaleJobs(plan, manifest, folders.catalogue);
    const std::vector<std::string> failures = RunJobs(stale, manifest, folders);
    errors.insert(errors.end(), failures.begin(), failures.end());
    if (errors.empty()) manifest.stamp = stamp;
    manifest.Write(folders.catalogue);
    return {stale.size() - failures.size(), errors};
}

}  // namespace quimbor::content
