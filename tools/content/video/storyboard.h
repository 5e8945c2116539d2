#pragma once

#include <map>
#include <set>

#include "content/build/planner.h"
#include "content/picture/drawing.h"
#include "content/video/moves.h"

namespace quimbor::content {

inline constexpr int kVideoWidth = 1280;
inline constexpr int kVideoHeight = 720;
inline constexpr int kFramesPerSecond = 24;

// While its words are heard a figure's mouth opens and closes with their loudness.
enum class Mouth { AtRest, Open, Closed };

struct Look {
    Drawing plain;
    Drawing blinking;
};

struct Figure {
    std::map<Mouth, Look> looks;     // only AtRest for one that does not talk
    std::set<std::string> speakers;  // whose words move its mouth; anybody's if empty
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
