#pragma once

#include "content/video/storyboard.h"

namespace quimbor::content {

// How a figure stands in one frame.
struct Stance {
    const Drawing* drawing = nullptr;
    Pose pose;

    bool operator==(const Stance&) const = default;
};

// A shot with its narration spoken, which settles how long it lasts and when each thing happens.
class Performance {
public:
    explicit Performance(Shot shot);

    const Drawing& Backdrop() const { return _shot.backdrop; }
    int FrameCount() const { return _frameCount; }
    // Narration and effects, as long as the shot.
    const Take& Sound() const { return _sound; }
    // One for each figure, back to front.
    std::vector<Stance> StancesAt(int frame) const;

private:
    Mouth MouthAt(const Figure& figure, double time) const;

    Shot _shot;
    Take _voice;
    Take _sound;
    float _voiceLoudness = 0;
    int _frameCount = 0;
};

}  // namespace quimbor::content
