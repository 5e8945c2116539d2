#pragma once

#include <filesystem>

#include "content/build/job.h"

namespace quimbor::content {

// The results of jobs, filed under the hash of their inputs and shared by every checkout of the machine. Any number
// of builds may use it at once, and it may be deleted between builds.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // $QUIMBOR_CONTENT_CACHE, or quimbor/content in the user's cache folder.
    static std::filesystem::path DefaultFolder();

    // Puts the job's outputs in the catalogue, running the job only if nobody has yet.
    void Deliver(const Job& job, const std::filesystem::path& catalogue) const;

private:
    std::filesystem::path _folder;
};

// Keeps other threads and programs that lock the same file waiting, until this object or its program ends.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& file);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int _descriptor;
};

}  // namespace quimbor::content
