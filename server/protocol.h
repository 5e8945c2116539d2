#pragma once

#include <map>
#include <string>

// The paths and field names that this server answers to. Devices learn them from their school's enrolment file.
namespace quimbor::protocol {

inline constexpr const char* kVersionPath = "/kvt_lenguaje/version";
inline constexpr const char* kTokenPath = "/kvt_lenguaje/token";
inline constexpr const char* kPupilsPath = "/kvt_lenguaje/pupils";
inline constexpr const char* kResultsPath = "/kvt_lenguaje/results";
inline constexpr const char* kGameSavePath = "/kvt_lenguaje/recurso-gamesave.php";

inline constexpr const char* kProduct = "product";
inline constexpr const char* kGrant = "grant_type";
inline constexpr const char* kClient = "client_id";
inline constexpr const char* kClientSecret = "client_secret";
inline constexpr const char* kUsername = "username";
inline constexpr const char* kPassword = "password";
inline constexpr const char* kToken = "access_token";
inline constexpr const char* kCustomer = "customer_id";
inline constexpr const char* kPupil = "pupil";
inline constexpr const char* kCount = "count";

inline constexpr const char* kPasswordGrant = "password";
inline constexpr const char* kClientGrant = "client_credentials";
inline constexpr const char* kClientName = "quimbor";
inline constexpr const char* kProductCode = "KVT";

// Throws for anything but an http or https address.
void RequireWebAddress(const std::string& address);

// The usage log has no login, so each school's address holds a key of its own.
std::string UsagePath(const std::string& usageKey);

// The settings of an enrolment file for a server that devices reach at `address`.
std::map<std::string, std::string> DeviceSettings(std::string address, const std::string& usageKey);

}  // namespace quimbor::protocol
