#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace quimbor {

// Slows down guessing: after a few failures under one key, each attempt must wait twice as long as the one before, up
// to a minute. A key's failures are forgotten a minute after its wait has ended with no failure since; a success does
// not make up for them, lest a guesser who knows one answer mix it with his guesses.
class Brake {
public:
    using Clock = std::chrono::steady_clock;

    explicit Brake(int freeFailures) : _freeFailures(freeFailures) {}

    // False while the key must wait.
    bool MayTry(const std::string& key, Clock::time_point now);
    void Failed(const std::string& key, Clock::time_point now);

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

// The keys that last succeeded, until they fail; those of a week ago and more may make room for others.
class Trust {
public:
    using Clock = Brake::Clock;

    bool Has(const std::string& key);
    void Succeeded(const std::string& key, Clock::time_point now);
    void Failed(const std::string& key);

    static constexpr auto kKept = std::chrono::days(7);

private:
    std::mutex _mutex;
    std::map<std::string, Clock::time_point> _succeeded;
};

}  // namespace quimbor
