#include "engine/render/sprite.h"
#include "players/player.h"

namespace quimbor {
namespace {

// The sound word that each of the first eight panels needs.
const Strings kRight{"alternativa_bla",       "alternativa_ay",   "alternativa_notas", "alternativa_pregunta",
                     "alternativa_ampolleta", "alternativa_clik", "alternativa_snif",  "alternativa_auch"};

// The panel that has slid in, or none while one is on its way.
Ref<Node> PanelInPlace(Pupil& pupil, int& index) {
    const std::vector<Ref<Node>> panels = pupil.At("ComicObject")->Children();
    for (index = 0; index < std::ssize(panels); ++index) {
        if (panels[index]->Active() && panels[index]->Position().x == 0) return panels[index];
    }
    return nullptr;
}

bool Outro(Pupil& pupil) {
    return pupil.At("NextButton")->Active();
}

// A good pupil drags the right word onto the picture, a bad one a wrong word; at the end she taps the light bulb, and
// Next once the last panel is in.
void AddTheSound(Pupil& pupil) {
    if (pupil.At("LightBulb")->Active()) return pupil.Tap(pupil.At("LightBulb"));
    int index = 0;
    const Ref<Node> panel = PanelInPlace(pupil, index);
    if (Outro(pupil)) {
        if (!panel) return;
        pupil.Look();
        return pupil.Tap(pupil.At("NextButton"));
    }
    if (!panel || index >= std::ssize(kRight)) return;
    std::vector<Ref<Node>> options;
    for (int n = 1; n <= 3; ++n) {
        if (const Ref<Node> option = panel->Child("Opt_" + std::to_string(n)); option->Active())
            options.push_back(option);
    }
    const auto isRight = [&](Ref<Node> option) {
        return option->Child("Alternativa")->Get<Sprite>()->Name() == kRight.at(index);
    };
    pupil.Drag(pupil.Choose(options, isRight), panel->Child("DropZone"));
}

const bool added = AddPlayer(
    {.slot = "W04R01A02", .turn = AddTheSound, .best = 16, .worst = 0, .isTurn = [](Pupil& pupil) {
         return pupil.State() == IBaseGameLogic::GAME || (Outro(pupil) && pupil.State() != IBaseGameLogic::END);
     }});

}  // namespace
}  // namespace quimbor
