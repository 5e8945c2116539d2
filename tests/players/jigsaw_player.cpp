/*
 * Each turn makes one move: it taps a difficulty while the chooser is active, and after that drags
 * the topmost loose piece to a drop zone.
 */
#include "players/jigsaw_player.h"

#include "widgets/drag_drop_2dtk.h"

namespace quimbor {
namespace {

bool IsTurn(Pupil& pupil) {
    // The chooser is tested first, so the drag component is looked up only when the chooser is not
    // active.
    return pupil.At("Difficulty")->Active() || pupil.Activity()->node->Get<IDragDrop2dTK>()->enable;
}

void Turn(Pupil& pupil) {
    if (pupil.At("Difficulty")->Active())
        return pupil.Tap(
            Scene::Get(pupil.Good() ? "Difficulty/RectangleSprite/Low" : "Difficulty/RectangleSprite/High"));
    const Ref<Node> piece = TopPiece();
    const auto fits = [&](Ref<Node> socket) { return socket == SocketOf(piece); };
    // For a bad pupil Choose wants `fits` to be false, so she gets the first zone that is not the
    // piece's socket.
    pupil.Drag(piece, pupil.Choose(Scene::FindAllWithTag("DropZone"), fits), 0.3);
}

}  // namespace

Player JigsawPlayer(std::string slot) {
    return {.slot = slot, .turn = Turn, .best = 16, .worst = 9, .isTurn = IsTurn, .patience = 2};
}

Ref<Node> TopPiece() {
    const std::vector<Ref<Node>> loose = Scene::FindAllWithTag("Draggable");
    return loose.empty() ? nullptr : loose.back();
}

Ref<Node> SocketOf(Ref<Node> piece) {
    return Scene::Get("Socket" + piece->name);
}

}  // namespace quimbor
