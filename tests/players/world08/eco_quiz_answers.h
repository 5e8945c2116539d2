#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace quimbor {

// The eco quiz's questions, by how each begins, and the points of its options A, B and C.
inline const std::vector<std::pair<std::string, std::array<int, 3>>> kEcoQuizQuestions{
    {"Comiste", {0, 2, 1}},
    {"¿Qué haces al lavarte", {1, 0, 2}},
    {"¿Qué haces con la luz", {2, 1, 0}},
    {"Te tomaste", {0, 1, 2}},
    {"Tu escuela", {2, 1, 0}},
    {"¿Qué haces con los juguetes", {0, 2, 1}},
    {"¿Qué haces si ves", {0, 2, 1}},
    {"¿Cómo usas", {1, 2, 0}}};

}  // namespace quimbor
