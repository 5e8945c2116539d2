#pragma once

#include <string>
#include <string_view>

namespace quimbor {

// Bytes from the system's secure random source.
std::string RandomBytes(size_t count);
// 256 random bits in hexadecimal: an identifier that nobody can guess.
std::string RandomToken();

// In hexadecimal.
std::string Sha256(std::string_view bytes);

// PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view passPhrase, std::string_view salt, int iterations, size_t size);

// A salted bcrypt hash.
std::string HashPassword(const std::string& password);
// False also for a hash that is not bcrypt, or so costly that checking it would freeze the program.
bool VerifyPassword(const std::string& password, const std::string& hash);

}  // namespace quimbor
