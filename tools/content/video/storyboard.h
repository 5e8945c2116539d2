#pragma once

#include "content/build/planner.h"
#include "content/picture/drawing.h"
#include "content/video/moves.h"

namespace quimbor::content {

inline constexpr int kVideoWidth = 1280;
inline constexpr int kVideoHeight = 720;
inline constexpr int kFramesPerSecond = 24;

// Indexes a figure's looks: either, both or neither.
enum Look { kTalking = 1, kBlinking = 2, kLookCount = 4 };

struct Figure {
    std::array<Drawing, kLookCount> looks;
    std::string speaker;  // whose words move its mouth; anybody's if empty
    Pose home;
    std::vector<Move> moves;
};

struct ShotSound {
    Clip clip;
    Moment moment;
};

struct Shot {
    Drawing backdrop;
    std::vector<Figure> figures;  // back to front
    std::optional<Clip> narration;
    std::vector<ShotSound> sounds;
    double lead = 0;  // before the narration
    double hold = 0;  // after all has ended
    double leastLength = 0;
};

// A video that is read and checked, with nothing drawn or spoken yet.
struct Storyboard {
    std::vector<Shot> shots;
    std::optional<Clip> music;
    std::string hash;  // of all that decides the video
};

Storyboard ReadStoryboard(const Entry& video, const Context& context);

}  // namespace quimbor::content
