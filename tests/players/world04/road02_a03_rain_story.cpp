/*
 * Drags sound pieces from a turning wheel to the scenes they belong to, matching the two by
 * objectID. CluesInView decides which pieces can be dragged now, PlaceASound takes the first of
 * them or turns the wheel, and MayDrag holds turns back while dragging is off or the solution is
 * being given.
 */
#include "players/world04/road02_a03_rain_story.h"

#include "drive/scene_report.h"
#include "engine/collision/collider.h"
#include "engine/render/camera.h"
#include "players/player.h"
#include "worlds/world04/road02/a03_rain_story.h"

namespace quimbor {

std::vector<Ref<Node>> CluesInView(const Pupil& pupil) {
    std::vector<Ref<Node>> clues;
    const Rect view = Camera::Main()->View();
    for (const Ref<Node>& slot : pupil.At("ScrollObject/Wheel")->Children()) {
        for (const Ref<Node>& clue : slot->Children()) {
            const Rect area = clue->Get<BoxCollider>()->WorldBounds().Flat();
            // The corners are drawn in by 2 units, so a piece that sticks out of the view by 1
            // still counts. A piece must also end more than 115 units below the view's top edge.
            if (clue->tag == kDraggableTag && IsTouchable(*clue) && view.Contains(area.min + 2.0f) &&
                view.Contains(area.max - 2.0f) && area.max.y < view.max.y - 115) {
                clues.push_back(clue);
            }
        }
    }
    // Highest piece first, so the caller's front() is the topmost one.
    std::ranges::sort(clues, std::greater{}, [](Ref<Node> clue) { return clue->Position().y; });
    return clues;
}

namespace {

int SceneOf(Ref<Node> node) {
    return node->Get<W04R02A03Object>()->objectID;
}

// She drags a sound to the scene where it was heard; a bad pupil drags it to another scene while one is left. When no
// piece is in view she turns the wheel.
void PlaceASound(Pupil& pupil) {
    const std::vector<Ref<Node>> clues = CluesInView(pupil);
    if (clues.empty()) {
        // A short swipe of 60 units turns the wheel, and the next turn looks for pieces again.
        pupil.Swipe({300, -300}, {300, -240});
        return;
    }
    const Ref<Node> clue = clues.front();
    std::vector<Ref<Node>> zones;
    for (const Ref<Node>& zone : pupil.At("WorkFrame")->Children()) {
        if (zone->tag == kDropZoneTag) zones.push_back(zone);
    }
    const auto belongs = [&](Ref<Node> zone) { return SceneOf(zone) == SceneOf(clue); };
    Ref<Node> zone = pupil.Choose(zones, belongs);
    // Choose gives a bad pupil nothing once the right scene is the sole one left, so she then
    // takes that scene and the round can end.
    if (!zone) zone = *std::ranges::find_if(zones, belongs);
    pupil.Drag(clue, zone);
}

bool MayDrag(Pupil& pupil) {
    const Ref<W04R02A03Main> activity = pupil.Activity<W04R02A03Main>();
    return pupil.State() == IBaseGameLogic::GAME && activity->node->Get<IDragDrop2dTK>()->enable &&
           !activity->GivingSolution();
}

const bool added = AddPlayer({.slot = "W04R02A03", .turn = PlaceASound, .best = 16, .worst = 2, .isTurn = MayDrag});

}  // namespace
}  // namespace quimbor
