/*
 * Binds a device to one school: Enrol checks the enrolment file, clears away what a former school
 * left, then writes the sealed id and name and the server settings. RunEnrolCommand wraps it for
 * the command line, turning a std::exception into a message and exit status 1.
 */
#include "login/enrolment.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/platform/preferences.h"
#include "login/pupil_list.h"
#include "login/result_queue.h"
#include "login/server_settings.h"
#include "support/enrolment_file.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

// One school's pupils must not log in at another, nor their results reach it.
void LeaveOtherSchool(const std::string& customerId) {
    const std::string previous = ReadSealed(kCustomerKey, Seal::DeviceBound()).value_or("");
    if (previous.empty() || previous == customerId) return;
    Preferences::DeleteKey(kPupilListKey);
    Preferences::SetAside(kResultQueueKey);
}

}  // namespace

std::string Enrol(const std::filesystem::path& enrolmentFile) {
    const EnrolmentFile school = EnrolmentFile::Read(enrolmentFile);
    if (IsBlank(school.customerId) || IsBlank(school.schoolName)) {
        throw std::runtime_error(enrolmentFile.string() + " names no school");
    }
    if (Preferences::IsInUseByAnother()) throw std::runtime_error("close the game first");

    // This reads the former id, so it must come before the new one is written over it.
    LeaveOtherSchool(school.customerId);
    // The chain stops at the first failure, and the settings are stored only once id, name and
    // flush have succeeded.
    const bool stored = WriteSealed(kCustomerKey, school.customerId, Seal::DeviceBound()) &&
                        WriteSealed(kSchoolNameKey, school.schoolName, Seal::DeviceBound()) && Preferences::Flush();
    if (!stored) throw std::runtime_error("cannot write to the data folder");
    ServerSettings::Store(school.settings);
    return school.schoolName;
}

int RunEnrolCommand(const std::filesystem::path& enrolmentFile, const std::filesystem::path& dataFolder) {
    try {
        // Enrol needs a running engine, so this one must live until the call returns.
        const Engine engine({.dataFolder = dataFolder});
        fmt::print("This device now belongs to {}.\n", Enrol(enrolmentFile));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quimbor: {}\n", error.what());
        return 1;
    }
}

}  // namespace quimbor
