#pragma once

#include "content/build/job.h"
#include "content/source/project.h"

namespace quimbor::content {

class Composer;

// What a planner may consult. All of it outlives the jobs, so they may hold references to it and to their entry.
struct Context {
    const Project& project;
    const Composer& composer;
    std::filesystem::path catalogue;
};

// A planner turns one entry into jobs. Planners run on many threads whenever any source has changed, so they only
// read and hash, and leave the work to Job::make. They are listed in planner.cpp.
using Planner = std::vector<Job> (*)(const Entry& entry, const Context& context);

struct Plan {
    std::vector<Job> jobs;
    std::vector<std::string> errors;
};

// The jobs of the whole project, one for each asset.
Plan PlanProject(const Context& context);

}  // namespace quimbor::content
