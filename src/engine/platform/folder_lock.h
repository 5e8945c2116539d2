#pragma once

#include <filesystem>

namespace quimbor {

// A claim on a folder that only one holder can have. The system ends it with the process, however that ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool IsHeldByAnother() const { return _heldByAnother; }

private:
    int _descriptor;
    bool _heldByAnother = false;
};

}  // namespace quimbor
