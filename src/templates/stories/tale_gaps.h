#pragma once

#include "engine/scene/node.h"

namespace quimbor {

// For a tale whose sentences each miss a word: moves a sentence's text so that its blank, the one picture in it, lies
// on the gap. Throws when the sentence has no blank.
void PutBlankOn(Ref<Node> sentence, Vec2 gap);

}  // namespace quimbor
