#include "engine/text/rich_text.h"
#include "players/player.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

std::string Word(Pupil& pupil, std::string_view option) {
    return pupil.At(std::string(option) + "/Text")->Get<RichText>()->PlainText();
}

// She listens: the last of the two words on show that she has heard is the one dictated. A good pupil taps its
// picture, a bad one the other.
void TapTheWordHeard(Pupil& pupil) {
    const std::string left = Word(pupil, "LeftOption"), right = Word(pupil, "RightOption");
    for (auto clip = pupil.Heard().rbegin(); clip != pupil.Heard().rend(); ++clip) {
        if (ToLower(clip->key).find("activity09/") == std::string::npos) continue;
        if (clip->words != left && clip->words != right) continue;
        const bool heardLeft = clip->words == left;
        return pupil.Tap(pupil.At(heardLeft == pupil.Good() ? "LeftOption" : "RightOption"));
    }
}

const bool added = AddPlayer({.slot = "W05R03A09", .turn = TapTheWordHeard, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
