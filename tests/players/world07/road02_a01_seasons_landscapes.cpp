#include "engine/render/sprite.h"
#include "players/player.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {
namespace {

// The pictures that belong in their season's landscape: four of the seven in each row.
bool BelongsToItsSeason(Ref<Node> element) {
    static const std::set<std::string> kRight{"summerDrag_1", "summerDrag_3", "summerDrag_4", "summerDrag_7",
                                              "autumnDrag_2", "autumnDrag_4", "autumnDrag_6", "autumnDrag_7",
                                              "winterDrag_2", "winterDrag_5", "winterDrag_6", "winterDrag_7",
                                              "springDrag_2", "springDrag_3", "springDrag_4", "springDrag_6"};
    return kRight.contains(element->Get<Sprite>()->Name());
}

// On the menu she taps the first season still open; on a landscape a good pupil brings a picture that belongs there,
// and a bad one a picture that does not, until the season is lost.
void CompleteTheLandscapes(Pupil& pupil) {
    if (pupil.State() == IBaseGameLogic::WAIT_FOR_USER) {
        for (const Ref<Node>& option : pupil.Touchable("MenuObject")) {
            if (option->name.find("Option") != std::string::npos) return pupil.Tap(option);
        }
        return;
    }
    std::vector<Ref<Node>> row = pupil.Touchable("ActivityObject/DragContainer");
    std::erase_if(row, [](Ref<Node> element) { return element->tag != kDraggableTag; });
    const Ref<Node> element = pupil.Choose(row, BelongsToItsSeason);
    pupil.Drag(element, pupil.At("ActivityObject/DropZone"));
}

const bool added =
    AddPlayer({.slot = "W07R02A01", .turn = CompleteTheLandscapes, .best = 16, .worst = 0, .isTurn = [](Pupil& pupil) {
                   return pupil.State() == IBaseGameLogic::GAME || pupil.State() == IBaseGameLogic::WAIT_FOR_USER;
               }});

}  // namespace
}  // namespace quimbor
