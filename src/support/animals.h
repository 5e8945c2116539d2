#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quimbor {

// The names of the pictures on the login screen. Each pupil has one as a password.
inline constexpr std::array<std::string_view, 12> kPasswordAnimals{
    "gato", "perro", "conejo", "caballo", "vaca", "cerdo", "pato", "rana", "pez", "tortuga", "mariposa", "elefante"};

inline std::string PasswordOf(std::string_view animal) {
    return "-" + std::string(animal) + "-";
}

}  // namespace quimbor
