#pragma once

#include "activity_frame/activity_registry.h"
#include "activity_frame/exit_menu.h"
#include "activity_frame/menu_bar.h"
#include "activity_frame/particles_star.h"
#include "activity_frame/quimbor_head_front.h"
#include "activity_frame/score_screen.h"
#include "activity_frame/turn_score.h"
#include "core/globals.h"
#include "core/utils.h"
#include "engine/random.h"
#include "engine/scene/scene.h"
#include "login/activity_codes.h"
#include "login/local_time.h"

namespace quimbor {

class ILoadingScreen;

// The base of every activity. It builds the tables, loads the clips and finds the frame around the activity; then it
// runs StartActivity, where a subclass tells its own story, until that calls Finish. An override of one of the
// routines awaits the base's, before or after its own work.
class IBaseGameLogic : public Component {
public:
    using enum Globals::ACTIVITY_STATES;

    Globals::ACTIVITY_STATES State() const { return _state; }
    int ScoreEncapsulation() const { return _turns.Score(); }
    // Whether the result is in and the stars are saved.
    bool Finished() const { return _finished; }
    Ref<IMenuBar> MenuBarGetter() const { return _menuBar; }

    // The three ways on from the score screen. Each is also a message.
    void RetryActivity();
    virtual void ToWorldMap();
    void ToNextActivity();

    // Closes the bubble, stops `_cRoutine` and silences everything: the child has begun to answer.
    virtual void StopInstructionCoroutinesKaraokes();

    // Logs why the current slot cannot be played, and goes back to its road.
    static void AbandonSlot(std::string_view reason);

    void Declare(Schema& schema) override;

protected:
    // The life cycle, in order. A failure in either loader abandons the slot.
    void OnCreate() override;
    void Start() override;
    // Loads the general clips and the table's.
    virtual Routine<> LoadMedia();
    // Finds and wires the menu bar, the exit dialog, the score screen and the reward star.
    virtual Routine<> LoadGameObjectsScripts();
    // Sets the instruction and the score screen's praise, and starts StartActivity.
    virtual Routine<> WaitForLoad();
    // Takes the loading screen away, two seconds later.
    virtual Routine<> StartActivity();
    // Sends the result, saves the stars and shows the score screen. Only the first call does anything.
    virtual Routine<> EndActivity();
    virtual Routine<> GameOver();
    void Finish() { StartRoutine(EndActivity()); }
    // For an activity with an ending of its own: saves the stars of the score and counts as finished.
    void SaveStars();
    // Closes the usage record and hands the result over.
    void SendResult();
    // Hands the score over as the result, from the start to `endTime`, when the slot has a code. A tale does no more.
    void HandInResult();

    // A subclass adds its own input to the base's, which is the paw.
    virtual void EnableInteractions(bool enable);
    virtual void EnableButtons(bool enable) { _menuBar->EnableButtons(enable); }
    void CancelInstruction();
    // The child may answer.
    void OpenTurn();
    // She has answered: silence, and no more input.
    void CloseTurn();

    // The turn keeps the score, and nothing else writes it (the arithmetic is TurnScore's). One question, worth
    // `points`, of which each miss takes `penalty`. An activity sets up its question in NextTurn and reads its answer
    // like this:
    //     if (right) { co_await Right(); co_return co_await NextOrFinish(); }
    //     if (co_await Miss()) co_return OpenTurn();
    //     co_await ShowAnswer();
    //     co_await NextOrFinish();
    void BeginTurn(int points = 2, int penalty = 1) { _turns.BeginTurn(points, penalty); }
    // The question's points go to the score, with the reward star and the right-answer sound; then `pause` more.
    Routine<> Right(float pause = 0);
    // Only the points, for an activity that rewards a right answer in its own way.
    void ScoreTurn();
    // Takes the penalty (or `penalty`, where one miss costs other than the rest) and plays the gentle wrong sound,
    // then `pause` more. True while the question can still earn a point, so she may try again.
    Routine<bool> Miss(float pause = 0, std::optional<int> penalty = {});
    // Only the penalty, for an activity that answers a miss in its own way.
    bool CountMiss(std::optional<int> penalty = {});
    // The answer, shown when she may try no more.
    virtual Routine<> ShowAnswer() { co_return; }
    // Counts the question done, and asks the next with NextTurn, or after `lastPause` finishes the activity.
    Routine<> NextOrFinish(float lastPause = 0);
    // Sets up the next question and opens the turn.
    virtual void NextTurn() {}
    // Gives the question back all its points, and keeps its misses.
    void RenewTurn() { _turns.RenewTurn(); }
    // What the current question can still earn, and how many misses it has had.
    int TurnPoints() const { return _turns.TurnPoints(); }
    int TurnMisses() const { return _turns.TurnMisses(); }

    // A question with `count` targets open at once, each worth `points` less `penalty` a miss on it.
    void BeginTargets(int count, int points = 2, int penalty = 1) { _turns.BeginTargets(count, points, penalty); }
    // A target's points go to the score (and are given back), with no star or sound.
    int ScoreTarget(int target);
    // Takes a target's penalty, with no sound: true while that target can still earn a point.
    bool MissTarget(int target, std::optional<int> penalty = {});
    int TargetPoints(int target) const { return _turns.TargetPoints(target); }
    int TargetMisses(int target) const { return _turns.TargetMisses(target); }
    // Points that no question asks for, such as a word found in a grid.
    void Award(int points) { _turns.Award(points); }
    // The score of an activity judged as a whole: a tale heard through, a puzzle finished or out of time.
    void ScoreWhole(int score) { _turns.ScoreWhole(score); }
    int Score() const { return _turns.Score(); }
    // Whether the current question is the activity's last.
    bool LastTurn() const { return _progress + 1 >= _progressLimit; }

    // The activity is held still behind the exit dialog and sees none of its presses, so it need not switch anything.
    virtual void OnHomeButton();
    virtual void OnAcceptExitButton() { ToWorldMap(); }
    virtual void OnCancelExitButton();
    virtual void OnInstructionButton() {}
    // For a text-size button, which the bar does not show yet.
    virtual void OnFontSizeOpen() {}
    virtual void OnFontSizeClose() {}
    virtual void OnScoreScreenComplete() {}
    virtual void ParticleStarsCompleted() {}
    void OnAppPause(bool paused) override;

    // By its key among the activity's clips, or else the general ones. A missing one is logged and gives none.
    AudioClipRef Clip(const std::string& key) const;
    std::vector<AudioClipRef> Clips(const Strings& keys) const;
    // Adds an activity clip that the table cannot name beforehand.
    void LoadClip(const std::string& key, const std::string& path);

    // Each starts a clip over whatever else is sounding, and gives its length in seconds.
    float PlayAudioClip(const AudioClipRef& clip, bool stopOtherAudios = false, float volume = 1) {
        return StartClip(clip, stopOtherAudios, volume).Length();
    }
    float Play(const std::string& key, float volume = 1) { return PlayAudioClip(Clip(key), false, volume); }
    // The same, as a sound that can be waited for. A missing clip is logged and gives a sound that has ended.
    Sound StartClip(const AudioClipRef& clip, bool stopOtherAudios = false, float volume = 1);
    float PlayIntroAudio() { return Play("QuibIntro"); }
    float PlayObjectiveAudio() { return Play("QuibGameObjective"); }
    float PlayQuibCongrats();
    // The mascot's praise, and `pause` more.
    Wait Praise(float pause = 0) { return Seconds(PlayQuibCongrats() + pause); }
    float PlaySFXGood() { return Play("sfxGood"); }
    float PlaySFXBad() { return Play("sfxBad"); }
    // Starts a clip at the call and waits until it has ended or been stopped, and `pause` more.
    Wait Say(const std::string& key, float pause = 0) { return StartClip(Clip(key)).Ended(pause); }
    // The same, with the mascot's mouth moving.
    Routine<> Say(Ref<QuimborHeadFront> mascot, const std::string& key, float pause = 0);
    // Waits until the activity's own sources have fallen silent: its voice, the instruction's, and any in its tree.
    Wait Silence() const;
    // The reward star with the right-answer sound; waits for the sound, and `pause` more.
    Wait Reward(float pause = 0);
    void GoodOutroStart() { StartRoutine(GoodOutro()); }
    void BadOutroStart() { StartRoutine(BadOutro()); }

    // The bubble's text and the clip that reads it out; `where` tells the content check who paired them.
    void SetAudioTextInstruction(std::string text, AudioClipRef audio,
                                 std::source_location where = std::source_location::current());
    void SetAudioTextExitMenu(std::string text, AudioClipRef audio);
    // Opens the bubble and waits until it is open, which is when its clip starts, or until something has closed it.
    Routine<> OpenInstruction();
    // Opens the bubble and waits until it has been heard.
    Routine<> GiveInstruction();
    // The mascot's front view under this activity, named and placed, and dressed once it can be. With a point in the
    // plane it keeps its template's depth.
    Routine<Ref<QuimborHeadFront>> BringMascot(std::string name, Vec3 position, std::string body);
    Routine<Ref<QuimborHeadFront>> BringMascot(std::string name, Vec2 position, std::string body);
    // The mascot reads the instruction out, keeps still for `pause`, closes the bubble and slides off the bottom.
    Routine<> InstructAndLeave(Ref<QuimborHeadFront> mascot, float pause = 1);

    // Why the slot's tables are not those that this activity reads, or nothing when they are. The frame asks once,
    // when it makes them; GameLogic answers for its own types.
    virtual std::string TableMismatch(const ResourcePathWorld&, const ResourcePathsActivity&) const { return {}; }

    std::unique_ptr<ResourcePathWorld> wrlRes;
    std::unique_ptr<ResourcePathsActivity> actRes;
    // Under which the result is sent. When unset it is the slot's own; a slot that has none sends no result.
    std::optional<CodigoActividadKVT> activityCode;
    std::optional<DateTime> startTime, endTime;

    Globals::ACTIVITY_STATES _state = INITIATING;
    Globals::ACTIVITY_STATES _prevState = INITIATING;
    Globals::DIFFICULTY _difficulty = Globals::DIFFICULTY::NONE;
    int _phase = 0;
    int _progress = 0;
    int _progressLimit = 0;
    // The long routine that an answer cuts short: an intro, an instruction, a hint.
    RoutineHandle _cRoutine;

    std::map<std::string, AudioClipRef> _generalAudios, _activityAudios;
    Ref<AudioSource> _audSour;
    Ref<IMenuBar> _menuBar;
    Ref<IExitMenu> _exitMenu;
    Ref<ScoreScreenGameLogic> _scoreScreen;
    Ref<IParticlesStar> _particles;
    Ref<ILoadingScreen> _loadingScreen;

private:
    Routine<Ref<QuimborHeadFront>> BringMascot(std::string name, Vec2 position, std::optional<float> depth,
                                               std::string body);
    void SetActivityResources();
    Routine<> LoadAssets();
    Routine<> GoodOutro();
    Routine<> BadOutro();
    Routine<> MouthWhile(Ref<QuimborHeadFront> mascot, Sound sound, float pause);

    TurnScore _turns;
    bool _finished = false;
};

// An activity that reads a table of type TableT, and the world table WorldT, on Base: the frame or a template. The
// frame has checked both types before the activity starts, so Table() and WorldTable() need no check of their own. A
// template takes its table type the same way, and an activity on it whose table derives from the template's names
// both: `class W01R01A03 : public GameLogic<RPW01R01A03, SynonymAntonym>`.
template <class TableT, class Base = IBaseGameLogic, class WorldT = ResourcePathWorld>
class GameLogic : public Base {
public:
    using Base::Base;

protected:
    TableT& Table() const { return static_cast<TableT&>(*this->actRes); }
    WorldT& WorldTable() const { return static_cast<WorldT&>(*this->wrlRes); }

    std::string TableMismatch(const ResourcePathWorld& world, const ResourcePathsActivity& table) const override {
        if (std::string mismatch = Base::TableMismatch(world, table); !mismatch.empty()) return mismatch;
        if (!dynamic_cast<const TableT*>(&table)) return Expected(typeid(TableT), typeid(table));
        if (!dynamic_cast<const WorldT*>(&world)) return Expected(typeid(WorldT), typeid(world));
        return {};
    }

private:
    static std::string Expected(const std::type_info& wanted, const std::type_info& given) {
        return "its table is a " + TypeName(given) + ", and its activity reads a " + TypeName(wanted);
    }
};

}  // namespace quimbor
