#pragma once

#include "players/player.h"

namespace quimbor {

// The word board: a good pupil drags the syllable that the first empty gap waits for.
void DragTheNextSyllable(Pupil& pupil);
// The sentence board: a good pupil puts a word in the empty gap that waits for it; a bad one in a gap that waits for
// another, while one takes it, and the right one when none does.
void PutAWordInItsGap(Pupil& pupil);

}  // namespace quimbor
