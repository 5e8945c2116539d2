#pragma once

#include <string>
#include <string_view>

// Turns a short text into a printable stored form and back: Base64 of a salt, an initialisation vector and the text
// under Rijndael with 256-bit blocks. Stored values depend on every detail of that. All failures throw.
namespace quimbor::StringCipher {

std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);

// Under the fixed pass phrase.
std::string EncryptSimple(std::string_view plainText);
std::string DecryptSimple(std::string_view cipherText);

// Under the device identifier followed by the fixed pass phrase, so that only this device can read it.
std::string EncryptLocal(std::string_view plainText);
std::string DecryptLocal(std::string_view cipherText);

std::string Generate256BitsOfRandomEntropy();

// This installation's secret, from a file in the data folder that only its owner can read. Enrolment makes it, or
// else its first use does.
std::string Bytes();
// The Base64 text of Bytes().
std::string FixedPassPhrase();

}  // namespace quimbor::StringCipher
