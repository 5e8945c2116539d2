#pragma once

#include "activity_frame/base_game_logic.h"
#include "drive/driver.h"

namespace quimbor {

struct Player;

// A child at the open activity. She may read the scene, but acts only with a finger: touching what is hidden, off
// screen, covered or too small throws. Points are the world's.
class Pupil {
public:
    enum class Skill { Good, Bad };

    // Waits until the activity has loaded.
    Pupil(Driver& driver, Skill skill);

    // A good pupil makes no mistake; a bad one makes every mistake that the activity allows.
    bool Good() const { return _skill == Skill::Good; }

    template <class T = IBaseGameLogic>
    Ref<T> Activity() const {
        return _activity->node->Get<T>();
    }
    Globals::ACTIVITY_STATES State() const { return _activity->State(); }
    // A node of the activity, active or not; failing that, an active one anywhere in the scene.
    Ref<Node> At(std::string_view path) const;
    // Those of a node's children that can be touched now.
    std::vector<Ref<Node>> Touchable(std::string_view parentPath) const;
    // The first of them that is the right answer, for a good pupil, or that is not, for a bad one. None if there is
    // none.
    Ref<Node> Choose(const std::vector<Ref<Node>>& options, const std::function<bool(Ref<Node>)>& isRight) const;
    const std::string& Instruction() const { return _activity->MenuBarGetter()->QuibText(); }
    // Every clip so far, the latest last.
    const std::vector<HeardClip>& Heard() const { return _driver.Heard(); }

    // Touching none does nothing.
    void Tap(Ref<Node> target);
    void Drag(Ref<Node> piece, Ref<Node> place, double seconds = 0.6);
    void Drag(Ref<Node> piece, Vec2 place, double seconds = 0.6);
    // For what has no node of its own: a word in a text, a stroke, a swipe.
    void TapAt(Vec2 point);
    void Swipe(Vec2 from, Vec2 to, double seconds = 0.3);
    void Press(Vec2 point);
    // Takes one step.
    void Move(Vec2 point);
    void Release();
    void Wait(double seconds) { _driver.Wait(seconds); }
    bool WaitUntil(const std::function<bool()>& condition, double most) { return _driver.WaitUntil(condition, most); }

    // A screenshot, if they were asked for. Each turn takes one by itself.
    void Look();
    void TakeShotsIn(std::filesystem::path folder) { _shots = std::move(folder); }
    // From now on she also opens and cancels the exit dialog, and presses the paw, at random moments.
    void Fidget(unsigned seed) { _fidgets.emplace(seed); }
    // Taps, double-taps and drags at random, but never agrees to leave.
    void Scribble(double seconds, unsigned seed);

    // Plays until the activity has finished or left the scene. Throws if it never does.
    void PlayToTheEnd();
    bool Done() const { return !_activity || _activity->Finished(); }

private:
    Vec2 Reach(Ref<Node> target) const;
    // Waits until her finger has rested since it last lifted.
    void RestFinger();
    void AwaitTurn(const Player& player);
    void PassAMoment();
    void CancelExitDialog();
    void CheckScreen() const;

    Driver& _driver;
    Skill _skill;
    Ref<IBaseGameLogic> _activity;
    std::string _slot;
    std::filesystem::path _shots;
    int _shotCount = 0;
    std::optional<std::mt19937> _fidgets;
    double _lifted = -1;
};

}  // namespace quimbor
