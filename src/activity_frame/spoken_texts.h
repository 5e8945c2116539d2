#pragma once

#include <source_location>

#include "engine/audio/audio_clip.h"

namespace quimbor {

// A text that the child is shown while a clip says it, so that the content check can hold the two to one wording.
struct SpokenText {
    std::string text;
    std::string clip;   // its key
    std::string words;  // what the clip says
    std::string where;  // "file:line" of the code that showed them together
};

// Notes such pairs while the driver asks for them; the game itself keeps none.
class SpokenTexts {
public:
    static void Record(bool on);
    static void Note(std::string text, const AudioClipRef& clip,
                     std::source_location where = std::source_location::current());
    // The pairs noted since the last call, each once.
    static std::vector<SpokenText> Take();
};

}  // namespace quimbor
