#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

#include "server/records.h"
#include "support/database.h"

namespace quimbor {

// All that the server knows, in one SQLite file. Any thread may call it, and what a call writes is on the disk when it
// returns. Customer ids, usage keys and tokens are kept only as hashes.
class Store {
public:
    explicit Store(const std::filesystem::path& file);

    // `beforeCommit` can still call it off by throwing.
    SchoolId AddSchool(const std::string& name, const std::string& customerId, const std::string& usageKey,
                       const std::function<void()>& beforeCommit);
    std::optional<SchoolId> SchoolNamed(const std::string& name);
    std::optional<SchoolId> SchoolOfCustomer(const std::string& customerId);
    std::optional<SchoolId> SchoolOfUsageKey(const std::string& usageKey);

    // Adds the pupils; one whose name the school has already gets the new course and password.
    void ImportPupils(SchoolId school, std::span<const PupilRecord> pupils);
    std::vector<PupilRecord> Pupils(SchoolId school);
    std::optional<PupilRecord> FindPupil(SchoolId school, const std::string& name);
    // Whether the school has or had a pupil of that name, even one whose row is gone.
    bool IsPupilName(SchoolId school, const std::string& name);

    std::string IssueToken(const Access& access, std::chrono::seconds lifetime);
    // None for a token that is unknown or has expired.
    std::optional<Access> AccessOf(const std::string& token);

    // Stores all or none. A result that is stored already is not stored again.
    void AddResults(SchoolId school, std::span<const Result> results);
    std::vector<BestScore> BestScores(SchoolId school, const std::string& pupil);

    void AddUsage(SchoolId school, const UsageRecord& record);

    void SetLatestRelease(const Release& release);
    std::optional<Release> LatestRelease();

private:
    struct PendingWrite {
        std::function<void()> write;
        bool done = false;
        std::exception_ptr failure;
    };

    void Write(std::function<void()> write);
    void WriteActivities();
    void CommitTogether(const std::vector<PendingWrite*>& batch);
    std::optional<SchoolId> FindSchool(std::string_view query, const std::string& value);

    Database _database;
    std::mutex _databaseMutex;
    std::vector<PendingWrite*> _waiting;
    std::mutex _waitingMutex;
};

// The form under which two spellings of a name count as one pupil.
std::string NameKey(std::string_view name);

}  // namespace quimbor
