#include "players/player.h"

namespace quimbor {
namespace {

// In lower case, without accents or spaces, and with the "g" of "Girafa" for a "j".
std::string Sounded(const std::string& words) {
    std::string sounded = Utils::NormalizeString(words);
    std::erase_if(sounded, [](unsigned char letter) { return !std::isalpha(letter); });
    std::ranges::replace(sounded, 'j', 'g');
    return sounded;
}

std::string ReadOut(Ref<Node> row) {
    std::string names;
    for (const Ref<Sprite>& picture : row->GetInEachChild<Sprite>()) {
        if (picture->visible) names += picture->Name();
    }
    return names;
}

// She goes by her ear alone, so a clip that does not name its row's pictures costs her the points.
void PressTheRow(Pupil& pupil) {
    const auto isSeries = [](const HeardClip& clip) { return clip.key.find("secuencia") != std::string::npos; };
    const std::string spoken = std::find_if(pupil.Heard().rbegin(), pupil.Heard().rend(), isSeries)->words;
    const auto matches = [&](Ref<Node> row) { return Sounded(ReadOut(row)) == Sounded(spoken); };
    pupil.Tap(pupil.Choose({pupil.At("ContainerA"), pupil.At("ContainerB")}, matches));
}

const bool added = AddPlayer({.slot = "W01R02A02", .turn = PressTheRow, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
