#pragma once

#include <stdexcept>
#include <string>

namespace quimbor {

// Thrown to answer a request with an error record. Its description never quotes the request.
struct Refusal : std::runtime_error {
    Refusal(int status, std::string error, const std::string& description)
        : std::runtime_error(description), status(status), error(std::move(error)) {}

    static Refusal Malformed(const std::string& description) { return {400, "invalid_request", description}; }

    int status;
    std::string error;
};

}  // namespace quimbor
