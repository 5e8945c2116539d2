#pragma once

#include "templates/letters/play_with_consonant.h"

namespace quimbor {

// A board whose tongue twister is too long for the verse's usual room: every time the karaoke mode begins, the verse
// gets the whole width of the panel, above the clock.
class TwisterBoard : public PlayWithConsonant {
public:
    static constexpr float kVerseWidth = 1100, kVerseHeight = 340;

protected:
    Routine<> KaraokeIntro() override {
        Board()->SetkaraokeTextRectangleSize(kVerseWidth, kVerseHeight);
        co_await NextFrame();
        // Awaited, so that the introduction stays part of the board's one running sequence.
        co_await PlayWithConsonant::KaraokeIntro();
    }
};

}  // namespace quimbor
