#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quimbor {

using SchoolId = int64_t;
using PupilId = int64_t;

struct PupilRecord {
    std::string name;
    std::string course;
    std::string passwordHash;
    PupilId id = 0;
};

// What a token opens: a school's pupil list and, when a pupil logged in for it, uploads and that pupil's game save.
struct Access {
    SchoolId school = 0;
    std::optional<PupilId> pupil;
};

struct Result {
    std::string pupil;
    std::string activity;
    std::string started;
    std::string ended;
    int64_t score = 0;
    std::string device;
};

struct BestScore {
    std::string activity;
    int64_t score = 0;
};

struct UsageRecord {
    std::string activity;
    std::string pupil;
    int64_t startTicks = 0;
    int64_t endTicks = 0;
    int64_t score = 0;
    std::string seconds;
};

struct Release {
    std::string version;
    std::string link;
    std::string notes;
    std::string date;
    int64_t id = 0;
};

}  // namespace quimbor
