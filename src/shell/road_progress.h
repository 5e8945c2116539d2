#pragma once

#include "engine/scene/node.h"

// Paints the pupil's progress in the current world on its road screen.
namespace quimbor::RoadProgress {

// The world's stars, and at the road's end its prize and the friends who are free.
void ShowWorld(Ref<Node> roadEnd);
// The prize grows with each road key won.
void GetFinalPriceRoad(Ref<Node> roadEnd);
// The number of the current road's last activity before its key.
int GetTotalActivities();
// The stars of the current road's activities, and the child who stands by the last one opened.
void LoadActivityScore();

}  // namespace quimbor::RoadProgress
