/*
 * Makes the settings that tell a device where the server is and what its request fields are
 * called, refusing a server address that has no web scheme.
 */
#include "server/protocol.h"

#include <stdexcept>

namespace quimbor::protocol {

void RequireWebAddress(const std::string& address) {
    // The comparison minds case, so an address in capitals is refused, and it looks at nothing
    // after the scheme.
    if (!address.starts_with("http://") && !address.starts_with("https://")) {
        throw std::runtime_error(address + " does not begin with http:// or https://");
    }
}

std::string UsagePath(const std::string& usageKey) {
    return "/usage/" + usageKey + "/content/dev/";
}

std::map<std::string, std::string> DeviceSettings(std::string address, const std::string& usageKey) {
    RequireWebAddress(address);
    // `address` is a copy, so it can be cut here. Each path begins with a slash of its own, and a
    // slash left at the end would put two in a row.
    if (address.ends_with('/')) address.pop_back();
    return {
        {"versionUrl", address + kVersionPath},
        {"loginUrl", address + kTokenPath},
        {"clientTokenUrl", address + kTokenPath},
        {"pupilsUrl", address + kPupilsPath},
        {"clientPupilsUrl", address + kPupilsPath},
        {"resultsUrl", address + kResultsPath},
        {"gameSaveUrl", address + kGameSavePath},
        {"usageUrl", address + UsagePath(usageKey)},
        {"productField", kProduct},
        {"grantField", kGrant},
        {"clientField", kClient},
        {"clientSecretField", kClientSecret},
        {"usernameField", kUsername},
        {"passwordField", kPassword},
        {"tokenField", kToken},
        {"customerField", kCustomer},
        {"pupilField", kPupil},
        {"countField", kCount},
        {"passwordGrant", kPasswordGrant},
        {"clientGrant", kClientGrant},
        {"clientName", kClientName},
    };
}

}  // namespace quimbor::protocol
