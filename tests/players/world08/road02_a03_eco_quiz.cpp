#include <array>

#include "players/player.h"

namespace quimbor {
namespace {

// How each question begins, and the points of its options A, B and C.
const std::vector<std::pair<std::string, std::array<int, 3>>> kQuestions{{"Comiste", {0, 2, 1}},
                                                                         {"¿Qué haces al lavarte", {1, 0, 2}},
                                                                         {"¿Qué haces con la luz", {2, 1, 0}},
                                                                         {"Te tomaste", {0, 1, 2}},
                                                                         {"Tu escuela", {2, 1, 0}},
                                                                         {"¿Qué haces con los juguetes", {0, 2, 1}},
                                                                         {"¿Qué haces si ves", {0, 2, 1}},
                                                                         {"¿Cómo usas", {1, 2, 0}}};

// She presses the paw of the best option; a bad pupil that of the option worth nothing.
void PressThePaw(Pupil& pupil) {
    const std::string question = pupil.At("TextFrame/Question")->Get<RichText>()->text;
    const auto row = std::ranges::find_if(kQuestions, [&](const auto& q) { return question.starts_with(q.first); });
    if (row == kQuestions.end()) throw std::runtime_error("no question begins like \"" + question + "\"");
    const int wanted = pupil.Good() ? 2 : 0;
    for (const Ref<Node>& option : pupil.Touchable("OptionFrame")) {
        const int letter = option->name.back() - 'A';
        if (row->second.at(letter) == wanted) return pupil.Tap(option->Child("PawButton"));
    }
}

const bool added = AddPlayer({.slot = "W08R02A03", .turn = PressThePaw, .best = 16, .worst = 0, .code = "MW06R03A03"});

}  // namespace
}  // namespace quimbor
