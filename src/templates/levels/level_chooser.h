#pragma once

#include "core/globals.h"
#include "karaoke/simple_karaoke.h"

namespace quimbor {

// The panel on which the child picks a level (Prefabs/UI/Difficulty): a tortoise with no clock, a hare and a rocket
// with one. It is hidden except while it asks.
//
//     co_await chooser->Ask(Clip("SelectDifficulty"));
//     _difficulty = chooser->Chosen();
class LevelChooser : public Component {
public:
    // Reads the question aloud, and waits until she has chosen.
    Routine<> Ask(AudioClipRef question);
    Globals::DIFFICULTY Chosen() const { return _chosen; }

    void Declare(Schema& schema) override;

private:
    void OnKaraokeButton();
    void Low() { Choose(Globals::DIFFICULTY::LOW); }
    void Medium() { Choose(Globals::DIFFICULTY::MEDIUM); }
    void High() { Choose(Globals::DIFFICULTY::HIGH); }
    void Choose(Globals::DIFFICULTY level);

    Ref<ISimpleKaraokeTMP> _text;
    AudioClipRef _question;
    RoutineHandle _karaokeRoutine;
    Globals::DIFFICULTY _chosen = Globals::DIFFICULTY::NONE;
};

}  // namespace quimbor
