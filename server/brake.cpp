#include "server/brake.h"

namespace quimbor {
namespace {

// Those that have been quiet for long make room for others.
constexpr size_t kMostKept = 10'000;
constexpr auto kRemembered = std::chrono::minutes(15);

}  // namespace

bool Brake::MayTry(const std::string& key, Clock::time_point now) {
    const std::scoped_lock lock(_mutex);
    const auto found = _records.find(key);
    if (found == _records.end() || found->second.failures < _freeFailures) return true;
    const int doublings = std::min(found->second.failures - _freeFailures, 6);
    const auto wait = std::min<Clock::duration>(std::chrono::seconds(1 << doublings), kLongestWait);
    return now >= found->second.last + wait;
}

void Brake::Failed(const std::string& key, Clock::time_point now) {
    const std::scoped_lock lock(_mutex);
    if (!_records.contains(key) && _records.size() >= kMostKept) {
        Forget(now);
        if (_records.size() >= kMostKept) return;
    }
    Record& record = _records[key];
    ++record.failures;
    record.last = now;
}

void Brake::Succeeded(const std::string& key) {
    const std::scoped_lock lock(_mutex);
    _records.erase(key);
}

void Brake::Forget(Clock::time_point now) {
    std::erase_if(_records, [&](const auto& each) { return now - each.second.last > kRemembered; });
}

}  // namespace quimbor
