/*
 * Reads whole files, and writes them by filling a uniquely named temporary file beside the target
 * and then moving it into place. Both names share a folder, because a rename cannot cross file
 * systems.
 */
#include "support/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <random>
#include <sstream>
#include <stdio.h>
#include <unistd.h>

namespace quimbor {
namespace fs = std::filesystem;
namespace {

std::string UniqueSuffix() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}", random(), random());
}

// The common end of both replacing writers: a failed write or rename removes the temporary file
// and throws. Removal takes an error code, so that its own failure cannot hide that message.
void PutInPlace(const fs::path& unfinished, const fs::path& file, bool written) {
    std::error_code error;
    if (written) fs::rename(unfinished, file, error);
    if (!written || error) {
        fs::remove(unfinished, error);
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Linux lets a folder be opened as a stream, so the stream's state alone would not refuse it.
    if (!in || fs::is_directory(file)) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const fs::path unfinished = file.string() + ".part-" + UniqueSuffix();
    std::ofstream out(unfinished, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so good() below also reports a failure in the last bytes.
    out.close();
    PutInPlace(unfinished, file, out.good());
}

void WritePrivateFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const fs::path unfinished = file.string() + ".part-" + UniqueSuffix();
    // The mode is given at creation, so there is no moment when others could open the file. O_EXCL
    // refuses a name that exists.
    const int out = open(unfinished.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool written = out >= 0 && write(out, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(out) == 0;
    if (out >= 0) close(out);
    PutInPlace(unfinished, file, written);
}

bool WriteNewFile(const fs::path& file, const std::function<void(const fs::path&)>& write) {
    // Spares the writing in the plain case; the rename below still decides, since the file may
    // appear meanwhile.
    if (fs::exists(file)) return false;
    const fs::path unfinished = file.parent_path() / ("." + file.filename().string() + ".part-" + UniqueSuffix());
    std::error_code ignored;
    try {
        write(unfinished);
    } catch (...) {
        fs::remove(unfinished, ignored);
        throw;
    }
    int moved = renameat2(AT_FDCWD, unfinished.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE);
    // Where the file system cannot rename so, a hard link refuses to replace just as well.
    if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) moved = link(unfinished.c_str(), file.c_str());
    // Taken before the removal, which may change errno.
    const int error = moved == 0 ? 0 : errno;
    // Gone after a rename, and still there after a link or a failure.
    fs::remove(unfinished, ignored);
    if (error == EEXIST) return false;
    if (error != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + std::generic_category().message(error));
    }
    return true;
}

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / ("quimbor-" + UniqueSuffix())) {
    fs::create_directory(_path);
    fs::permissions(_path, fs::perms::owner_all);
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

}  // namespace quimbor
