#pragma once

#include "engine/scene/node.h"

namespace quimbor::Utils {

// These act on the node and on all below it. Hidden nodes stay active: their colliders and sounds go on working.
void RenderGameObjectAndChilds(Ref<Node> node, bool render);
// Of each sprite or text.
void AlphaGameObjectAndChildsTo(Ref<Node> node, float alpha);
// Each level of the tree is drawn `increase` above the one before.
void SortGameObjectAndChilds(Ref<Node> node, int baseSort, int increase);
void EnableTk2dButtonGameObjectAndChilds(Ref<Node> node, bool enable);

// Every audio source in the scene: `co_await While(Utils::LiveAudios);` waits for silence.
bool LiveAudios();
int LiveAudiosCount();
void StopLiveAudios();

}  // namespace quimbor::Utils
