#pragma once

#include "engine/scene/component.h"

namespace quimbor {

// The stopwatch of the timed levels (Prefabs/UI/InGame/Timer). It is hidden until it is wound, and runs only in the
// frames in which its activity lets it, so praise and dialogs cost the child no time. Its hand sweeps once round
// however long the stage is, over the faces reloj0 to reloj<frames>.
class StageClock : public Component {
public:
    // Shows it, full.
    void Wind(int seconds);
    // Lets this frame pass. At each whole second it ticks and its hand moves. Does nothing unless it has time left.
    void Run();
    // Never true for one that was not wound.
    bool RanOut() const { return _length > 0 && _elapsed >= _length; }
    int SecondsLeft() const { return _length - static_cast<int>(_elapsed); }
    // Shows the hand at its end, time up or not.
    void ShowLastFrame();

    void Declare(Schema& schema) override;

private:
    void Show(int frame);

    // Faces of the hand's sweep, after reloj0.
    int _frames = 60;
    int _length = 0;
    double _elapsed = 0;
};

}  // namespace quimbor
