/*
 * Reads the moves of a figure, settles when each one starts and works out the figure's pose at a
 * given time. ReadMove takes the effect and usual length from kKinds, Schedule sets the starts
 * from the spoken words, and PoseAt runs the effects in list order, each on the pose that the ones
 * before it left. Schedule must come before PoseAt, since until then each start is 0.
 */
#include "content/video/moves.h"

#include <cmath>
#include <numbers>

#include "content/sound/names.h"
#include "content/sound/script.h"
#include "support/unicode.h"

namespace quimbor::content {
namespace {

constexpr double kPi = std::numbers::pi;

// Starts and ends with no speed: 0.25 gives about 0.16, and 0.5 gives 0.5.
double Smooth(double progress) {
    return progress * progress * (3 - 2 * progress);
}

// Goes a little past 1 before it settles.
double Overshoot(double progress) {
    // Peaks at about 1.1 when progress is near 0.58, then falls back to 1.
    return 1 + 2.7 * std::pow(progress - 1, 3) + 1.7 * std::pow(progress - 1, 2);
}

// From 0 up to 1 and back, once for each of the move's times.
double Arch(const Move& move, double progress) {
    // The sine of a multiple of pi is not exactly 0 in floating point, so the end is set by hand
    // and a finished move leaves no trace. With 2 times the peaks are at 0.25 and 0.75.
    return progress == 1 ? 0 : std::abs(std::sin(kPi * progress * move.times));
}

// To one side and the other, once for each of the move's times.
double Wave(const Move& move, double progress) {
    return progress == 1 ? 0 : std::sin(2 * kPi * progress * move.times);
}

// An end that is not given is the pose left by the moves before. Both ends are read before `pose`
// changes.
void Travel(const Move& move, double share, Pose& pose) {
    const Pose from = move.from.value_or(pose);
    const Pose to = move.to.value_or(pose);
    pose.x = std::lerp(from.x, to.x, share);
    pose.y = std::lerp(from.y, to.y, share);
}

void Glide(const Move& move, double progress, Pose& pose) {
    Travel(move, Smooth(progress), pose);
}

void Walk(const Move& move, double progress, Pose& pose) {
    constexpr double kStridesPerSecond = 1.6;
    // Rounded up to whole strides so that the figure ends upright: 2 seconds give 3.2, so 4
    // strides. This Move exists only to hand `times` to Wave.
    const Move strides{.times = std::ceil(move.length * kStridesPerSecond)};
    Travel(move, progress, pose);
    pose.y += 10 * move.amount * std::abs(Wave(strides, progress));
    pose.angle += 3 * move.amount * Wave(strides, progress);
}

void Hop(const Move& move, double progress, Pose& pose) {
    Travel(move, progress, pose);
    pose.y += 50 * move.amount * Arch(move, progress);
}

void Appear(const Move&, double progress, Pose& pose) {
    // Rounding can keep Overshoot from being exactly 0 at the start.
    pose.scale *= progress == 0 ? 0 : Overshoot(progress);
}

struct Kind {
    Move::Effect effect;
    double length;  // of one time
    bool endless = false;
};

// `amount` is a factor for "grow" and degrees for "turn"; where others use it, it scales their
// strength.
const Names<Kind> kKinds = {
    {"glide", {Glide, 1}},
    {"walk", {Walk, 2}},
    {"hop", {Hop, 0.45}},
    {"appear", {Appear, 0.4}},
    {"fade_in", {[](const Move&, double p, Pose& pose) { pose.opacity *= p; }, 0.5}},
    {"vanish", {[](const Move&, double p, Pose& pose) { pose.opacity *= 1 - p; }, 0.4}},
    {"grow", {[](const Move& m, double p, Pose& pose) { pose.scale *= std::lerp(1, m.amount, Smooth(p)); }, 0.8}},
    {"turn", {[](const Move& m, double p, Pose& pose) { pose.angle += m.amount * Smooth(p); }, 0.6}},
    {"pulse", {[](const Move& m, double p, Pose& pose) { pose.scale *= 1 + 0.18 * m.amount * Arch(m, p); }, 0.5}},
    {"spin", {[](const Move& m, double p, Pose& pose) { pose.angle -= 360 * m.times * Smooth(p); }, 0.9}},
    {"shake",
     {[](const Move& m, double p, Pose& pose) {
          // Sine times cosine is half a sine at double speed, so with an amount of 1 the figure
          // strays at most 6 units, twice to each side per time.
          pose.x += 12 * m.amount * Wave(m, p) * std::cos(2 * kPi * p * m.times);
      },
      0.4}},
    {"sway", {[](const Move& m, double p, Pose& pose) { pose.angle += 5 * m.amount * Wave(m, p); }, 2, true}},
    {"float", {[](const Move& m, double p, Pose& pose) { pose.y += 10 * m.amount * Wave(m, p); }, 2.6, true}},
};

// Lower case, with neither tags nor punctuation.
std::u32string Bare(std::string_view word) {
    std::u32string bare = ToUtf32(ToLower(Normalize(PlainText(word), NormalForm::Composed)));
    std::erase_if(bare, [](char32_t character) { return !IsLetter(character); });
    return bare;
}

}  // namespace

Moment::Moment(Value written) : _written(std::move(written)) {
    // A text without letters, such as "1.5", is read as seconds at once. Other texts wait as a
    // word until In gets the narration.
    if (Bare(_written.Text()).empty()) _seconds = SecondsOr(_written, 0);
}

double Moment::In(const std::vector<TimedWord>& words) const {
    if (_seconds) return *_seconds;
    for (const TimedWord& word : words) {
        // The first match wins if a word is said more than once.
        if (Bare(word.text) == Bare(_written.Text())) return word.start;
    }
    _written.Fail(fmt::format("the word \"{}\" is not said in this shot", _written.Text()));
}

Pose ReadPlace(const Value& place) {
    if (!place) return {};
    if (place.Items().size() != 2) place.Fail("a place is [x, y]");
    return {.x = place.Items()[0].Number(), .y = place.Items()[1].Number()};
}

Move ReadMove(const Value& move) {
    if (move.IsMap()) move.AllowOnly({"do", "start", "length", "times", "amount", "from", "to"});
    const Kind& kind = Choose(kKinds, (move.IsMap() ? move.Required("do") : move).Text(), "move", move.Where());
    // A plain name is no map, so each lookup below is absent and gives its default. Writing
    // `times` makes an endless kind finite: "sway" with 2 times lasts 4 seconds.
    Move read{.effect = kind.effect,
              .times = std::round(NumberWithin(move["times"], 1, 200, 1)),
              .amount = move["amount"].Number(1),
              .endless = kind.endless && !move["times"]};
    // Needs `times` from above: "hop" with 3 times lasts 1.35 seconds. For an endless move this is
    // the length of one cycle. PoseAt divides by it, so it must not be 0.
    read.length = NumberWithin(move["length"], 0.01, 900, kind.length * read.times);
    if (move["start"]) read.moment.emplace(move["start"]);
    if (move["from"]) read.from = ReadPlace(move["from"]);
    if (move["to"]) read.to = ReadPlace(move["to"]);
    return read;
}

double Schedule(std::vector<Move>& moves, const std::vector<TimedWord>& words) {
    double free = 0;
    double end = 0;
    for (Move& move : moves) {
        move.start = move.moment ? move.moment->In(words) : free;
        // An endless move does not hold up the next: in hop, sway, hop, both the sway and the
        // second hop start at 0.45, and the result is 0.9.
        if (!move.endless) free = move.start + move.length;
        end = std::max(end, free);
    }
    return end;
}

Pose PoseAt(Pose pose, const std::vector<Move>& moves, double time) {
    for (const Move& move : moves) {
        const double passed = std::max(time - move.start, 0.0) / move.length;
        // Until its first move a figure waits where that one comes from; a later move must not pull it there early.
        if (passed == 0 && move.from && &move != &moves.front()) continue;
        // Effects also run before their start, at 0, and after their end, at 1. So a figure stays
        // invisible until its "fade_in" begins, and stays gone after "vanish". Endless moves keep
        // just the fraction: 2.25 becomes 0.25.
        move.effect(move, move.endless ? passed - std::floor(passed) : std::min(passed, 1.0), pose);
    }
    return pose;
}

}  // namespace quimbor::content
