/*
 * Claims a folder with a non-blocking flock on its descriptor, which stays open for the object's
 * life, because closing it ends the claim.
 */
#include "engine/platform/folder_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quimbor {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // Only EWOULDBLOCK means another holder; a folder that cannot be opened reads as not held.
    _heldByAnother = _descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace quimbor
