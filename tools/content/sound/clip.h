#pragma once

#include <functional>
#include <string>

#include "content/sound/audio.h"

namespace quimbor::content {

// Raised whenever a change to the code changes how clips sound, so that clips and videos are made again.
inline constexpr std::string_view kSoundVersion = "2";

// A stretch of the shown text between blanks, with its punctuation and tags, and when it is heard.
struct TimedWord {
    std::string text;
    double start = 0;
    double end = 0;
    std::string speaker;
    std::string transcript;  // where it differs from `text`: an inline picture gives the word said for it
};

// A clip as it sounds.
struct Take {
    Audio audio;
    std::vector<TimedWord> words;

    // Mixes another take in from the time `at` on.
    void Add(const Take& other, double at);
};

// A clip that is read and checked. Making one is cheap; rendering it, from any thread, is the work.
struct Clip {
    std::string hash;  // of all that decides how it sounds
    std::function<Take()> render;
};

}  // namespace quimbor::content
