#include "engine/collision/collider.h"
#include "players/player.h"
#include "players/world08/recycling_bins.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {
namespace {

bool ArrowShown(Pupil& pupil) {
    const Ref<Node> arrow = pupil.At("ActivityObject/NextButton");
    return arrow->Get<Renderer>()->visible && arrow->Get<BoxCollider>()->Enabled();
}

bool Sorting(Pupil& pupil) {
    return pupil.State() == IBaseGameLogic::GAME && pupil.Activity<IDragDrop2dTK>()->enable &&
           !pupil.Touchable("ActivityObject/DragContainer").empty();
}

// A good pupil puts the first piece on the cloth into its bin; a bad one into a bin that is not its own, twice, until
// the game puts it in for her. The arrow of the ending is tapped.
void SortThePiece(Pupil& pupil) {
    if (ArrowShown(pupil)) return pupil.Tap(pupil.At("ActivityObject/NextButton"));
    const std::vector<Ref<Node>> pieces = pupil.Touchable("ActivityObject/DragContainer");
    if (pieces.empty()) return;
    const std::string bin = pupil.Good() ? RecyclingBinOf(pieces.front()) : WrongRecyclingBinOf(pieces.front());
    pupil.Drag(pieces.front(), pupil.At("ActivityObject/DropZoneContainer/" + bin));
}

const bool added =
    AddPlayer({.slot = "W08R02A01", .turn = SortThePiece, .best = 16, .worst = 0, .isTurn = [](Pupil& pupil) {
                   return ArrowShown(pupil) || Sorting(pupil);
               }});

}  // namespace
}  // namespace quimbor
