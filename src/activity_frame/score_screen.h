#pragma once

#include <functional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace quimbor {

// What the child sees when an activity ends: one, two or three stars fly into place, Quimbor praises her, and the
// replay, home and next buttons appear. It waits far from the activity, and brings the camera to itself.
class ScoreScreenGameLogic : public Component {
public:
    using MyDelegateTween = std::function<void()>;
    using MyDelegateNext = std::function<void()>;
    using MyDelegateReplay = std::function<void()>;
    using MyDelegateHome = std::function<void()>;
    // When the last star lands.
    MyDelegateTween OnScoreComplete;
    MyDelegateNext OnNextBttn;
    MyDelegateReplay OnReplayBttn;
    MyDelegateHome OnHomeBttn;
    // Said in turn for three, two and one stars. An empty entry is skipped.
    std::vector<AudioClipRef> perfectScore, goodScore, badScore;

    void ScoreCatch(int score);
    // Whether the last star has landed.
    bool ScoreComplete() const { return _scoreComplete; }
    // How many stars the score earned; 0 before ScoreCatch.
    int Stars() const { return _stars; }

    void Replay();
    void Home();
    void Next();
    // Shows or hides the buttons. Hidden ones can still be pressed.
    void EnableButtons(bool enable);

    void Declare(Schema& schema) override;

private:
    void OnCreate() override;

    Routine<> CPlay9();
    Routine<> CPlay14();
    Routine<> CPlay16();
    void Open(const std::vector<Vec2>& starts);
    void Fly(int star, Vec2 place, float seconds);
    void Burst(int star);
    void PostScoreScreen();
    Routine<> PlayAudioClips();
    void Pulse(std::string_view button, float seconds);
    Ref<Node> Star(int star) const;

    int _stars = 0;
    bool _scoreComplete = false;
};

}  // namespace quimbor
