#include "engine/text/rich_text.h"
#include "players/player.h"

namespace quimbor {
namespace {

// The sentences that the poem of the autumn wind makes true.
const std::set<std::string> kTrue = {
    "El viento despeina el moño de doña Asunción.", "Canta al oído de un niño dormido.",
    "Desnuda al castaño, una vez al año.",          "Don Barrendero barre con esmero.",
    "El viento canta canciones de cuna.",           "El viento se mete por cualquier rendija.",
};

// She presses the tick for a true sentence and the cross for a false one; a bad pupil the other.
void JudgeTheSentence(Pupil& pupil) {
    const std::string& sentence = pupil.At("TextFrame/Sentence")->Get<RichText>()->text;
    const std::string answer = kTrue.contains(sentence) ? "True" : "False";
    pupil.Tap(pupil.Choose(pupil.Touchable("OptionFrame"), [&](Ref<Node> button) { return button->name == answer; }));
}

const bool added = AddPlayer({.slot = "W07R01A01", .turn = JudgeTheSentence, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
