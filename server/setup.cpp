/*
 * Carries out the setup commands on a Store. Each function checks its input and prepares its
 * records before it hands the store a single write, so a refused input changes nothing.
 */
#include "server/setup.h"

#include "server/protocol.h"
#include "server/pupil_csv.h"
#include "support/animals.h"
#include "support/enrolment_file.h"
#include "support/secrets.h"
#include "support/unicode.h"

namespace quimbor {

void AddSchool(Store& store, const std::string& name, const std::string& address,
               const std::filesystem::path& enrolmentFile) {
    if (!IsValidUtf8(name) || IsBlank(name)) {
        throw std::runtime_error("the school needs a name");
    }
    if (store.SchoolNamed(name)) throw std::runtime_error("there is a school named " + name + " already");
    // That file may be the only copy of another school's customer id.
    if (std::filesystem::exists(enrolmentFile)) throw std::runtime_error(enrolmentFile.string() + " exists already");
    const std::string usageKey = RandomToken();
    // The store keeps only hashes of these two tokens, so the enrolment file is where they can be
    // read. A bad address throws here, before the store is touched.
    const EnrolmentFile enrolment{name, RandomToken(), protocol::DeviceSettings(address, usageKey)};
    // The file is written after the school's row is inserted but before the commit, so a failure
    // to write it also drops the row.
    store.AddSchool(name, enrolment.customerId, usageKey, [&] { enrolment.Write(enrolmentFile); });
}

size_t ImportPupils(Store& store, const std::string& schoolName, std::string_view csv) {
    const auto school = store.SchoolNamed(schoolName);
    if (!school) throw std::runtime_error("there is no school named " + schoolName);
    std::vector<PupilRecord> pupils;
    // The whole text is parsed before the first password is hashed, and all are hashed before the
    // write takes the database.
    for (const PupilRow& row : ParsePupilCsv(csv)) {
        pupils.push_back({row.name, row.course, HashPassword(PasswordOf(row.animal))});
    }
    store.ImportPupils(*school, pupils);
    return pupils.size();
}

void SetLatestVersion(Store& store, const Release& release) {
    if (release.version.empty()) throw std::runtime_error("the version needs a name");
    protocol::RequireWebAddress(release.link);
    store.SetLatestRelease(release);
}

}  // namespace quimbor
