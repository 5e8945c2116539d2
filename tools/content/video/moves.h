#pragma once

#include <optional>

#include "content/sound/clip.h"
#include "content/source/value.h"

namespace quimbor::content {

// Where a figure is and how it is turned: design units from the centre, y up, degrees anticlockwise.
struct Pose {
    double x = 0;
    double y = 0;
    double scale = 1;
    double angle = 0;
    double opacity = 1;

    bool operator==(const Pose&) const = default;
};

// A time in a shot: so many seconds, or when a word of its narration is said.
class Moment {
public:
    explicit Moment(Value written);
    // Throws if the word is not said.
    double In(const std::vector<TimedWord>& words) const;

private:
    Value _written;
    std::optional<double> _seconds;
};

struct Move {
    // Changes a pose by the move's effect at `progress`, from 0 to 1.
    using Effect = void (*)(const Move& move, double progress, Pose& pose);

    Effect effect = nullptr;
    std::optional<Moment> moment;  // without it, when the figure's move before has ended
    double start = 0;
    double length = 0;
    double times = 1;
    double amount = 1;
    bool endless = false;  // goes on for the whole shot
    std::optional<Pose> from;
    std::optional<Pose> to;
};

// [x, y], or the centre if absent.
Pose ReadPlace(const Value& place);
// A name ("hop"), or {do: hop, start: Anita, times: 2}.
Move ReadMove(const Value& move);

// Sets each move's start. Returns when the last one ends.
double Schedule(std::vector<Move>& moves, const std::vector<TimedWord>& words);
Pose PoseAt(Pose home, const std::vector<Move>& moves, double time);

}  // namespace quimbor::content
