#pragma once

#include <fmt/format.h>
#include <string>
#include <vector>

namespace quimbor {

// The console. An error is something a developer must mend: the driver reports each one, and a test fails on it.
// What can happen in a sound program, such as a server that does not answer, is a warning.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    // The errors logged since the last call.
    static std::vector<std::string> TakeErrors();

private:
    enum class Level { Info, Warning, Error };
    static void Write(Level level, std::string message);
};

}  // namespace quimbor
