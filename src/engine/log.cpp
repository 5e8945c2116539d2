/*
 * Sends messages to a coloured logger on stderr and also keeps errors in a list, guarded by a
 * lock, until they are taken.
 */
#include "engine/log.h"

#include <mutex>
#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <utility>

namespace quimbor {
namespace {

// The game itself never takes its errors, so the list must not grow for ever.
constexpr size_t kMostErrorsKept = 200;

std::mutex errorsLock;
std::vector<std::string> errors;

spdlog::logger& Console() {
    // Built on first use. The environment is read after the default is set, so it can override the
    // warning level, which otherwise silences Info.
    static const auto console = [] {
        spdlog::set_level(spdlog::level::warn);
        spdlog::cfg::load_env_levels();
        return spdlog::stderr_color_mt("quimbor");
    }();
    return *console;
}

}  // namespace

void Log::Write(Level level, std::string message) {
    if (level == Level::Info) return Console().info(message);
    if (level == Level::Warning) return Console().warn(message);

    Console().error(message);
    const std::lock_guard lock(errorsLock);
    // When the list is full the earliest errors stay and later ones are just printed.
    if (errors.size() < kMostErrorsKept) errors.push_back(std::move(message));
}

std::vector<std::string> Log::TakeErrors() {
    const std::lock_guard lock(errorsLock);
    return std::exchange(errors, {});
}

}  // namespace quimbor
