#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace quimbor {

// Slows down guessing: after a few failures under one key, each attempt must wait twice as long as the one before, up
// to a minute. A key's failures are forgotten a minute after its wait has ended with no failure since, or at once on a
// success.
class Brake {
public:
    using Clock = std::chrono::steady_clock;

    explicit Brake(int freeFailures) : _freeFailures(freeFailures) {}

    // False while the key must wait.
    bool MayTry(const std::string& key, Clock::time_point now);
    // Whether the key has failures that are not yet forgotten.
    bool HasFailures(const std::string& key, Clock::time_point now);
    void Failed(const std::string& key, Clock::time_point now);
    void Succeeded(const std::string& key);
    // Takes one failure away.
    void Eased(const std::string& key);

    static constexpr auto kLongestWait = std::chrono::seconds(60);
    static constexpr auto kQuiet = std::chrono::seconds(60);

private:
    struct Record {
        int failures = 0;
        Clock::time_point last;
    };

    Clock::duration Wait(const Record& record) const;
    bool Forgotten(const Record& record, Clock::time_point now) const;
    // The key's record, or none once it is forgotten.
    Record* Find(const std::string& key, Clock::time_point now);

    int _freeFailures;
    std::mutex _mutex;
    std::map<std::string, Record> _records;
};

}  // namespace quimbor
