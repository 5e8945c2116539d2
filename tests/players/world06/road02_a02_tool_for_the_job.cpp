#include "engine/render/sprite.h"
#include "players/player.h"

namespace quimbor {
namespace {

// The tool of each worker, by the number in the names of their pictures.
const std::map<std::string, std::string> kToolOfJob{{"01", "14"}, {"02", "11"}, {"03", "13"}, {"04", "06"},
                                                    {"05", "04"}, {"06", "01"}, {"07", "10"}, {"08", "05"},
                                                    {"09", "02"}, {"10", "15"}, {"11", "12"}, {"12", "03"}};

// She taps the tool of the worker in the frame; a bad pupil taps one that is not.
void TapTheTool(Pupil& pupil) {
    const std::string job = pupil.At("Frame/Obj")->Get<Sprite>()->Name().substr(3);
    const std::string tool = "tool" + kToolOfJob.at(job);
    pupil.Tap(pupil.Choose(pupil.Touchable("Buttons"),
                           [&](Ref<Node> button) { return button->Get<Sprite>()->Name() == tool; }));
}

const bool added = AddPlayer({.slot = "W06R02A02", .turn = TapTheTool, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
