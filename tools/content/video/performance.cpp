/*
 * Renders a shot's narration and sounds, derives the frame count from them and from the figures'
 * moves, and then tells which drawing and pose each figure has in a frame. The narration comes
 * first, because its word times place the other sounds and the moves. StancesAt changes no state,
 * so frames can be asked for in any order.
 */
#include "content/video/performance.h"

#include <algorithm>
#include <cmath>

namespace quimbor::content {
namespace {

// Each figure has its own rhythm, so that they never blink together.
bool IsBlinking(std::size_t figure, double time) {
    constexpr double kBlinkLength = 0.13;
    // Figure 0 first blinks at 1.6 seconds and then every 2.9; figure 1 first blinks at 1.77 and
    // then every 3.27.
    const double period = 2.9 + 0.37 * (figure % 4);
    return std::fmod(time + 1.3 + 0.2 * (figure % 3), period) < kBlinkLength;
}

}  // namespace

Performance::Performance(Shot shot) : _shot(std::move(shot)) {
    if (_shot.narration) _voice.Add(_shot.narration->render(), _shot.lead);
    _voiceLoudness = Loudness(_voice.audio);
    // A copy, so that MouthAt measures the voice without the effects.
    _sound = _voice;
    for (const ShotSound& sound : _shot.sounds) _sound.Add(sound.clip.render(), sound.moment.In(_voice.words));

    double end = Length(_sound.audio);
    for (Figure& figure : _shot.figures) end = std::max(end, Schedule(figure.moves, _voice.words));
    _frameCount = std::max(1.0, std::ceil(std::max(end + _shot.hold, _shot.leastLength) * kFramesPerSecond));
    PadTo(_sound.audio, double(_frameCount) / kFramesPerSecond);
}

std::vector<Stance> Performance::StancesAt(int frame) const {
    const double time = double(frame) / kFramesPerSecond;
    std::vector<Stance> stances;
    for (const Figure& figure : _shot.figures) {
        // A mouth that changed with every frame would flicker.
        const Mouth mouth = MouthAt(figure, double(frame - frame % 2) / kFramesPerSecond);
        const Look& look = figure.looks.at(figure.looks.contains(mouth) ? mouth : Mouth::AtRest);
        // Equal hashes mean that there is no separate blinking drawing. The size of `stances` is
        // this figure's index.
        const bool blinking = look.blinking.hash != look.plain.hash && IsBlinking(stances.size(), time);
        stances.push_back({blinking ? &look.blinking : &look.plain, PoseAt(figure.home, figure.moves, time)});
    }
    return stances;
}

Mouth Performance::MouthAt(const Figure& figure, double time) const {
    constexpr float kOpeningShare = 0.9f;
    constexpr double kGapWithinSpeech = 0.15;
    const double until = time + 2.0 / kFramesPerSecond;
    const bool hasTheWord = std::ranges::any_of(_voice.words, [&](const TimedWord& word) {
        const bool isOwn = figure.speakers.empty() || figure.speakers.contains(word.speaker);
        // The extra gap keeps the mouth from going to rest between close words.
        return isOwn && word.start < until && time < word.end + kGapWithinSpeech;
    });
    if (!hasTheWord) return Mouth::AtRest;
    const bool isLoud = RootMeanSquare(Slice(_voice.audio, time, until)) > _voiceLoudness * kOpeningShare;
    return isLoud ? Mouth::Open : Mouth::Closed;
}

}  // namespace quimbor::content
