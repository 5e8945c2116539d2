/*
 * Keeps, under a lock, how often and when each key failed, and when each key last succeeded. No
 * timer clears the maps: forgotten failures go when their key is looked up, and a full map is
 * swept when a new key arrives.
 */
#include "server/brake.h"

namespace quimbor {
namespace {

// Guessing from more keys than this is left to the other brake.
constexpr size_t kMostKept = 10'000;

}  // namespace

// With three free failures, the third already costs 1 second, the fourth 2, the eighth 32. The cap
// of six doublings keeps the shift small, and its 64 seconds are cut to 60.
Brake::Clock::duration Brake::Wait(const Record& record) const {
    if (record.failures < _freeFailures) return {};
    const int doublings = std::min(record.failures - _freeFailures, 6);
    return std::min<Clock::duration>(std::chrono::seconds(1 << doublings), kLongestWait);
}

bool Brake::Forgotten(const Record& record, Clock::time_point now) const {
    return record.failures <= 0 || now >= record.last + Wait(record) + kQuiet;
}

// The caller must hold the lock, and the pointer is good only while it does.
Brake::Record* Brake::Find(const std::string& key, Clock::time_point now) {
    const auto found = _records.find(key);
    if (found == _records.end()) return nullptr;
    if (!Forgotten(found->second, now)) return &found->second;
    _records.erase(found);
    return nullptr;
}

bool Brake::MayTry(const std::string& key, Clock::time_point now) {
    const std::scoped_lock lock(_mutex);
    const Record* record = Find(key, now);
    return !record || now >= record->last + Wait(*record);
}

void Brake::Failed(const std::string& key, Clock::time_point now) {
    const std::scoped_lock lock(_mutex);
    // Find has erased a forgotten record, so its key starts again from one failure. If the sweep
    // frees nothing, the new key's failure goes uncounted.
    if (!Find(key, now) && _records.size() >= kMostKept) {
        std::erase_if(_records, [&](const auto& each) { return Forgotten(each.second, now); });
        if (_records.size() >= kMostKept) return;
    }
    Record& record = _records[key];
    ++record.failures;
    record.last = now;
}

// Age is not looked at: an old success counts until it fails or is swept.
bool Trust::Has(const std::string& key) {
    const std::scoped_lock lock(_mutex);
    return _succeeded.contains(key);
}

void Trust::Succeeded(const std::string& key, Clock::time_point now) {
    const std::scoped_lock lock(_mutex);
    if (!_succeeded.contains(key) && _succeeded.size() >= kMostKept) {
        std::erase_if(_succeeded, [&](const auto& each) { return now >= each.second + kKept; });
        if (_succeeded.size() >= kMostKept) return;
    }
    _succeeded[key] = now;
}

void Trust::Failed(const std::string& key) {
    const std::scoped_lock lock(_mutex);
    _succeeded.erase(key);
}

}  // namespace quimbor
