#include "players/player.h"
#include "worlds/world06/road01/a01_word_labels_on_pictures.h"

namespace quimbor {
namespace {

// She drags the label that names the picture onto its frame; a bad pupil drags another.
void LabelThePicture(Pupil& pupil) {
    const Ref<W06R01A01> activity = pupil.Activity<W06R01A01>();
    const RPW06R01A01 table;
    const int quiz = activity->CurrentQuiz();
    const std::array<int, 3> shown = activity->ShownOptions();
    const std::vector<Ref<Node>> labels = pupil.At("Drags")->Children();
    const Ref<Node> label =
        pupil.Choose(labels, [&](Ref<Node> l) { return shown.at(l->SiblingIndex()) == table.correctIndexes.at(quiz); });
    pupil.Drag(label, pupil.At("Frame"));
}

const bool added = AddPlayer({.slot = "W06R01A01", .turn = LabelThePicture, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
