#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace quimbor {

// Both throw std::runtime_error naming the file.
std::string ReadFile(const std::filesystem::path& file);
// Makes the folders, writes beside the file and renames, so that nobody ever reads half of it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
// As WriteFile, for a secret: only the owner can read the file, and it is on the disk when this returns.
void WritePrivateFile(const std::filesystem::path& file, std::string_view bytes);
// Writes a file that must not replace another: `write` fills a temporary file beside it, which is then renamed into
// place by a rename that refuses to replace. False, with nothing changed, when the file is there already. Throws
// std::runtime_error when it cannot be written, and then leaves no temporary file.
bool WriteNewFile(const std::filesystem::path& file,
                  const std::function<void(const std::filesystem::path& unfinished)>& write);

// A fresh folder that is removed, with all in it, when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace quimbor
