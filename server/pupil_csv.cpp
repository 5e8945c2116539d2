/*
 * Turns the text of a spreadsheet export into checked PupilRows. ParsePupilCsv picks one separator
 * for the whole text and passes each line that is not blank to ParseLine, which splits, trims and
 * normalizes it. The first error ends the reading and gains its line number on the way out, so a
 * caller gets all the rows or none.
 */
#include "server/pupil_csv.h"

#include <fmt/ranges.h>
#include <set>
#include <sstream>

#include "server/store.h"
#include "support/animals.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Counted in bytes of UTF-8, so an accented letter takes two or more.
constexpr size_t kLongestField = 100;

std::string Trimmed(const std::string& text) {
    // The carriage return is here for lines that end in CRLF, since getline removes only the line
    // feed.
    const size_t first = text.find_first_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> SplitFields(const std::string& line, char separator) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    char previous = 0;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // A doubled quote inside quotes closes and reopens them, and the reopening adds one
            // quote: "a ""b""" gives a "b".
            if (quoted && previous == '"') fields.back() += c;
        } else if (c == separator && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
        previous = c;
    }
    if (quoted) throw std::runtime_error("a quote is not closed");
    for (std::string& field : fields) field = Normalize(Trimmed(field), NormalForm::Composed);
    return fields;
}

PupilRow ParseLine(const std::string& line, char separator) {
    if (!IsValidUtf8(line)) throw std::runtime_error("the text is not UTF-8");
    const std::vector<std::string> fields = SplitFields(line, separator);
    if (fields.size() != 3) throw std::runtime_error("expected a name, a course and an animal");
    for (const std::string& field : fields) {
        if (field.empty() || field.size() > kLongestField) throw std::runtime_error("a field is empty or too long");
    }
    return {fields[0], fields[1], ToLower(fields[2])};
}

}  // namespace

std::vector<PupilRow> ParsePupilCsv(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    // Separators inside quotes count as well, and a tie goes to the comma.
    const char separator = std::ranges::count(text, ';') > std::ranges::count(text, ',') ? ';' : ',';
    std::istringstream lines{std::string(text)};
    std::vector<PupilRow> rows;
    std::set<std::string> names;
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (Trimmed(line).empty()) continue;
        try {
            const PupilRow row = ParseLine(line, separator);
            // Tested before the animal is checked, or a heading would be refused as an unknown
            // animal.
            if (rows.empty() && row.animal == "animal") continue;
            if (std::ranges::count(kPasswordAnimals, row.animal) == 0) {
                throw std::runtime_error(fmt::format("the animal is none of {}", fmt::join(kPasswordAnimals, ", ")));
            }
            // The store keys pupils by NameKey too, so a second spelling of a name would overwrite
            // the first pupil.
            if (!names.insert(NameKey(row.name)).second) throw std::runtime_error(row.name + " is listed twice");
            rows.push_back(row);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    return rows;
}

}  // namespace quimbor
