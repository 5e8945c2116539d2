#include "players/player.h"
#include "worlds/world08/road01/story_pictures.h"

namespace quimbor {
namespace {

using W08Aids::DragablePicture;
using W08Aids::DragableSlot;

// A question's options that are still there; the right one is the second for the conflict, the third for the
// solution.
bool AnswerAQuestion(Pupil& pupil) {
    for (const auto& [question, right] : {std::pair{"FirstQuestion", "Opt2"}, std::pair{"SecondQuestion", "Opt3"}}) {
        const Ref<Node> screen = pupil.At(question);
        if (!screen->Active()) continue;
        std::vector<Ref<Node>> options;
        for (const Ref<Node>& option : screen->Children()) {
            if (option->Active()) options.push_back(option);
        }
        pupil.Tap(pupil.Choose(options, [right](Ref<Node> option) { return option->name == right; }));
        return true;
    }
    return false;
}

// A good pupil drags each picture to the slot of its number; a bad one to the first free slot that is not its own,
// so that the line is always wrong somewhere. With every slot full, the paw.
void OrderTheStory(Pupil& pupil) {
    if (AnswerAQuestion(pupil)) return;
    std::vector<Ref<DragableSlot>> slots;
    for (int k = 1; k <= 8; ++k) slots.push_back(pupil.At("Slots/Slot" + std::to_string(k))->Get<DragableSlot>());
    for (int k = 1; k <= 8; ++k) {
        const Ref<DragablePicture> picture = pupil.At("Pictures/Item" + std::to_string(k))->Get<DragablePicture>();
        if (picture->_Placed) continue;
        const Ref<DragableSlot> own = slots.at(k - 1);
        Ref<DragableSlot> target;
        for (const Ref<DragableSlot>& slot : slots) {
            if (!slot->_Holding && (slot == own) == pupil.Good()) target = target ? target : slot;
        }
        for (const Ref<DragableSlot>& slot : slots) {
            if (!slot->_Holding) target = target ? target : slot;
        }
        if (target) return pupil.Drag(picture->node, target->node);
    }
    pupil.Tap(pupil.At("Paw"));
}

const bool added = AddPlayer({.slot = "W08R01A03", .turn = OrderTheStory, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
