#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace quimbor {

// What a device must know to join a school. The server writes it and `quimbor enrol` reads it.
struct EnrolmentFile {
    std::string schoolName;
    std::string customerId;
    // The server's addresses and the names of its form fields; docs/server.md lists them.
    std::map<std::string, std::string> settings;

    // Both throw std::runtime_error naming the file.
    static EnrolmentFile Read(const std::filesystem::path& file);
    void Write(const std::filesystem::path& file) const;
};

}  // namespace quimbor
