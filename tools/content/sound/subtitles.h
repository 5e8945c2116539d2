#pragma once

#include "content/sound/clip.h"

namespace quimbor::content {

// An SSA text with one event for each word that has letters, and one for each inline picture that starts a word.
// Numbers and stray marks go with the next event. Events never overlap and none is empty.
std::string WriteSubtitles(const std::vector<TimedWord>& words);

// What is said, as one plain line: an inline picture gives the word said for it.
std::string WriteTranscript(const std::vector<TimedWord>& words);

}  // namespace quimbor::content
