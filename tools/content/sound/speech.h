#pragma once

#include "content/sound/clip.h"
#include "content/sound/script.h"

namespace quimbor::content {

inline constexpr int kWordsPerMinute = 135;

// Throws unless every speaker of the script exists.
void CheckSpeakers(const Script& script, const Location& where);

// The script said aloud, at the common loudness and with no silence around it but its own pauses.
// Throws if the words before an {at} mark run past it.
Take Speak(const Script& script, int wordsPerMinute = kWordsPerMinute);

}  // namespace quimbor::content
