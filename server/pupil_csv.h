#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quimbor {

struct PupilRow {
    std::string name;
    std::string course;
    std::string animal;
};

// Reads lines of "name,course,animal" as spreadsheets write them: commas or semicolons, quotes, perhaps a heading.
// Throws std::runtime_error naming the first bad line.
std::vector<PupilRow> ParsePupilCsv(std::string_view text);

}  // namespace quimbor
