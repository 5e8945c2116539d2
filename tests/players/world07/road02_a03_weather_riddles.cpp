#include "players/player.h"

namespace quimbor {
namespace {

// How each riddle begins, and its answer.
const std::vector<std::pair<std::string, std::string>> kRiddles{
    {"Soy como", "La nube"},      {"Después", "El arco iris"},
    {"En el árbol", "Las hojas"}, {"Caigo", "La lluvia"},
    {"Gotitas", "El rocío"},      {"Soy redondo", "El sol"},
    {"Nadie", "El viento"},       {"Cuando llega", "Las estrellas"},
    {"Soy agua", "El hielo"},     {"Con nieve", "El muñeco de nieve"}};

std::string AnswerTo(const std::string& riddle) {
    for (const auto& [start, answer] : kRiddles) {
        if (riddle.starts_with(start)) return answer;
    }
    throw std::runtime_error("no riddle begins like \"" + riddle + "\"");
}

// She presses the paw of the riddle's answer; a bad pupil that of another option.
void PressThePaw(Pupil& pupil) {
    const std::string answer = AnswerTo(pupil.At("TextFrame/Riddle")->Get<RichText>()->text);
    const Ref<Node> option = pupil.Choose(pupil.Touchable("OptionFrame"), [&](Ref<Node> option) {
        return option->Child("Text")->Get<RichText>()->text == answer;
    });
    if (option) pupil.Tap(option->Child("PawButton"));
}

const bool added = AddPlayer({.slot = "W07R02A03", .turn = PressThePaw, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
