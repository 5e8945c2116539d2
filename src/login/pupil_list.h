#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quimbor {

// One pupil of the school's list.
struct UserPassCurso {
    std::string username;
    // A bcrypt hash.
    std::string password;
    std::string curso;

    // Orders by name, as a Spanish class list does.
    int CompareTo(const UserPassCurso& other) const;
};

using PupilList = std::vector<UserPassCurso>;

// The preferences key of the stored list.
inline const std::string kPupilListKey = "udata";

// A JSON list of pupils, without the incomplete ones and keeping the first of each name. None for any other text.
std::optional<PupilList> ParsePupilList(std::string_view text);
std::string PupilListJson(const PupilList& pupils);

// The older form: a JSON object from name to hash.
std::optional<PupilList> ParsePupilMap(std::string_view text);
std::string PupilMapJson(const PupilList& pupils);

bool SameIgnoringCase(std::string_view a, std::string_view b);
// Spanish order: "ñ" follows "n", and accents and case only break ties.
int CompareSpanish(std::string_view a, std::string_view b);

}  // namespace quimbor
