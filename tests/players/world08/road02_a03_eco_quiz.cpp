#include <array>

#include "players/player.h"
#include "players/world08/eco_quiz_answers.h"

namespace quimbor {
namespace {

// She presses the paw of the best option; a bad pupil that of the option worth nothing.
void PressThePaw(Pupil& pupil) {
    const std::string question = pupil.At("TextFrame/Question")->Get<RichText>()->text;
    const auto row =
        std::ranges::find_if(kEcoQuizQuestions, [&](const auto& q) { return question.starts_with(q.first); });
    if (row == kEcoQuizQuestions.end()) throw std::runtime_error("no question begins like \"" + question + "\"");
    const int wanted = pupil.Good() ? 2 : 0;
    for (const Ref<Node>& option : pupil.Touchable("OptionFrame")) {
        const int letter = option->name.back() - 'A';
        if (row->second.at(letter) == wanted) return pupil.Tap(option->Child("PawButton"));
    }
}

const bool added = AddPlayer({.slot = "W08R02A03", .turn = PressThePaw, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
