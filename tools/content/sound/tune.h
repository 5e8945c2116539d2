#pragma once

#include "content/sound/clip.h"
#include "content/source/value.h"

namespace quimbor::content {

// Times are in beats.
struct Note {
    double start;
    double length;
    int key;  // 60 is C4
    int velocity;
};

struct Track {
    int bank = 0;
    int program = 0;
    std::vector<Note> notes;
    double beats = 0;
};

struct Tune {
    double secondsPerBeat = 0;
    std::vector<Track> tracks;
    double beats = 0;  // of its longest track
};

// Reads {tempo: 100, marimba: "C4 E G:2", drums: "kick hat"}.
Tune ReadTune(const Value& tune);

// Plays for `beats`, every track starting over as it ends, and lets the last notes ring out.
Audio PlayTune(const Tune& tune, double beats);

}  // namespace quimbor::content
