#pragma once

#include "server/api.h"
#include "server/setup.h"
#include "support/enrolment_file.h"
#include "support/files.h"

namespace quimbor {

// Reads a database as a teacher would, on a connection of its own.
inline std::vector<std::string> ReadColumn(const std::filesystem::path& file, const std::string& query) {
    Database database(file);
    Statement rows = database.Query(query);
    std::vector<std::string> values;
    while (rows.Next()) values.push_back(rows.Text(0));
    return values;
}

// A server's data in a temporary folder.
struct SchoolData {
    EnrolmentFile AddSchoolWith(const std::string& name, std::string_view pupilsCsv,
                                const std::string& address = "http://127.0.0.1:1") {
        AddSchool(store, name, address, EnrolmentPath(name));
        ImportPupils(store, name, pupilsCsv);
        return EnrolmentFile::Read(EnrolmentPath(name));
    }

    std::filesystem::path EnrolmentPath(const std::string& school) const { return folder.Path() / (school + ".json"); }

    std::vector<std::string> Column(const std::string& query) const { return ReadColumn(file, query); }

    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "server.db";
    Store store{file};
    Api api{store};
};

}  // namespace quimbor
