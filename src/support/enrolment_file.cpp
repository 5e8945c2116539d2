/*
 * Carries an enrolment file between JSON on disk and its struct, under the same three keys both
 * ways.
 */
#include "support/enrolment_file.h"

#include <nlohmann/json.hpp>

#include "support/files.h"

namespace quimbor {

EnrolmentFile EnrolmentFile::Read(const std::filesystem::path& file) {
    const std::string text = ReadFile(file);
    try {
        const auto json = nlohmann::json::parse(text);
        // A missing key and a value of the wrong type both throw a json::exception, so they end in
        // the same message as broken JSON.
        return {json.at("nombrecolegio"), json.at("cliente"), json.at("settings")};
    } catch (const nlohmann::json::exception&) {
        // The parser's own message would quote the file, which is a secret.
        throw std::runtime_error(file.string() + " is not an enrolment file");
    }
}

void EnrolmentFile::Write(const std::filesystem::path& file) const {
    const nlohmann::ordered_json json{{"nombrecolegio", schoolName}, {"cliente", customerId}, {"settings", settings}};
    WritePrivateFile(file, json.dump(2) + "\n");
}

}  // namespace quimbor
