/*
 * Imports pupil files and registers schools through the functions a server uses, then reads the
 * outcome back with SQL on a separate connection. Each test builds its own SchoolData, whose
 * temporary folder holds the database and the enrolment files.
 */
#include <gmock/gmock.h>

#include "server/school_data.h"

namespace quimbor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Setup, ImportReadsASpreadsheetsFileAndUpdatesKnownPupils) {
    SchoolData data;
    data.AddSchoolWith("Andes", "ana,Kínder,pato");
    // A byte order mark, a heading, semicolons, CRLF and a blank line are all accepted. "Ana " is
    // trimmed and matches the stored "ana", so that row is updated and the result has two pupils,
    // not three.
    ImportPupils(data.store, "Andes",
                 "\xEF\xBB\xBFnombre;curso;animal\r\nAna ; 1° A;Gato\r\n\r\n\"Peña; \"\"Toño\"\"\";1° B;rana\r\n");
    EXPECT_THAT(data.Column("SELECT name || '|' || course FROM pupils ORDER BY name"),
                ElementsAre("Ana|1° A", "Peña; \"Toño\"|1° B"));
}

TEST(Setup, ABadLineIsNamedAndNothingIsImported) {
    SchoolData data;
    data.AddSchoolWith("Andes", "");
    // The literal is split after \xF1 because a hex escape would otherwise take in the following a
    // as another digit.
    for (const std::string bad : {"Beto,1A", "Beto,1A,dragón", ",1A,gato", "ANA,1B,gato", "\"Beto,1A,gato",
                                  "Pe\xF1"
                                  "a,1A,gato"}) {
        EXPECT_THAT([&] { ImportPupils(data.store, "Andes", "Ana,1A,gato\n\n" + bad); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("line 3")))
            << bad;
    }
    EXPECT_THAT(data.Column("SELECT count(*) FROM pupils"), ElementsAre("0"));
}

TEST(Setup, ASchoolExistsOnlyWithItsPrivateEnrolmentFile) {
    namespace fs = std::filesystem;
    SchoolData data;
    data.AddSchoolWith("Andes", "");
    const fs::path file = data.EnrolmentPath("Andes");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THROW(AddSchool(data.store, "Costa", "http://host", file), std::runtime_error);
    // The parent of this path is a regular file, so nothing can be created there, and Costa must
    // leave no row behind.
    EXPECT_THROW(AddSchool(data.store, "Costa", "http://host", file / "no-folder"), std::runtime_error);
    EXPECT_THAT(data.Column("SELECT name FROM schools"), ElementsAre("Andes"));
}

}  // namespace
}  // namespace quimbor
