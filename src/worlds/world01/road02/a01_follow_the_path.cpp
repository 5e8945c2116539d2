/*
 * Offers four paths on a selection screen, runs the chosen one as a drag, and comes back until no
 * button is left. A button message reaches GoToExercise, which lays out the path and opens the
 * turn; from then on Update feeds the figure's position to a Course, whose answer leads to
 * CancelDrag or GoalReached. Two values steer it all: _state decides whether buttons or dragging
 * are enabled, and _mouseDown whether a drag counts.
 */
#include "activity_frame/base_game_logic.h"
#include "engine/tween/tween.h"
#include "widgets/drag_helpers.h"
#include "widgets/drag_piece.h"
#include "worlds/world01/road02/trail.h"

namespace quimbor {
namespace {

struct RPW01R02A01 : ResourcePathsActivity {
    // The name is joined into node and sprite names: "Frog" needs ButtonFrog, FrogExercise and
    // DragFrog to exist.
    struct Exercise {
        // Its button, its path picture and its figure are named after it.
        std::string name;
        std::string goal;
        std::string instructionClip, song;
        std::string instruction;
        // Otherwise the goal is the only checkpoint.
        bool checksEveryMark = false;
    };

    RPW01R02A01() {
        SetOpening("quibchoosepath", "quibcontinuewithother", "Elige un camino.");
        // The default initialiser has already filled exercises when this body runs, though it is
        // declared further down.
        for (const Exercise& exercise : exercises) AddClipsByName({exercise.instructionClip, exercise.song});
    }

    std::string textContinueWithOther = "Sigue con otro.";
    // The order is bound to the messages in Declare: OnExerciseTwo opens index 1, the frog. Moving
    // an entry means moving its button's message too.
    std::vector<Exercise> exercises{
        {"Sailor", "DropIsland", "quibdragsailortoisland", "songseawascalmandquiet",
         "Arrastra al marinero hasta la isla sin salirte del camino.", false},
        {"Frog", "DropPuddle", "quibdragfrogtopuddle", "songfrogjumping",
         "Arrastra la rana hasta el charco sin salirte del camino.", false},
        {"Hat", "DropFairyHead", "quibdraghattofairy", "songupanddown",
         "Arrastra el gorro hasta el hada sin salirte del camino.", true},
        {"Tissue", "DropKid", "quibdragtissuetokid", "songguaraca",
         "Arrastra el pañuelo hasta el niño sin salirte del camino.", true},
    };
};

// Follows a figure from one checkpoint of a path to the next, and tells when it turns back.
class Course {
public:
    // Advance changes nothing when it answers Strayed, so the caller must call Restart before the
    // next try.
    enum class Progress { OnItsWay, Strayed, Arrived };

    Course() = default;
    // At least one checkpoint is needed, since Restart reads the first and at() throws on an empty
    // list.
    Course(Vec2 start, std::vector<Vec2> checkpoints) : _checkpoints(std::move(checkpoints)) { Restart(start); }

    void Restart(Vec2 start) { HeadFor(0, start); }

    Progress Advance(Vec2 figure) {
        const float distance = glm::distance(figure, _checkpoints.at(_next));
        // The distance is held against the best one so far, not the last frame's, so creeping
        // backwards adds up. With a best of 300, 320 is still tolerated and 326 is not; once the
        // figure gets to 280 the limit drops to 305.
        if (distance > _bestDistance + kLeeway) return Progress::Strayed;
        if (distance >= _bestDistance) return Progress::OnItsWay;

        _bestDistance = distance;
        if (distance > kCheckpointThreshold) return Progress::OnItsWay;
        if (_next + 1 == _checkpoints.size()) return Progress::Arrived;
        // The best distance starts again from where the figure is now. Kept from the old
        // checkpoint, it would be 50 or less, and a next one 200 away would count as straying at
        // once.
        HeadFor(_next + 1, figure);
        return Progress::OnItsWay;
    }

private:
    static constexpr float kCheckpointThreshold = 50;
    static constexpr float kLeeway = kCheckpointThreshold / 2;

    void HeadFor(size_t checkpoint, Vec2 from) {
        _next = checkpoint;
        _bestDistance = glm::distance(from, _checkpoints.at(_next));
    }

    std::vector<Vec2> _checkpoints;
    size_t _next = 0;
    float _bestDistance = 0;
};

// The child chooses each of four paths and drags its figure to the goal, drawing a line as she goes. Touching a
// border, turning back or letting go sends the figure to the start, and costs nothing.
class W01R02A01 : public GameLogic<RPW01R02A01> {
    using Exercise = RPW01R02A01::Exercise;

public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Message("OnExerciseOne", &W01R02A01::OnExercise<0>);
        schema.Message("OnExerciseTwo", &W01R02A01::OnExercise<1>);
        schema.Message("OnExerciseThree", &W01R02A01::OnExercise<2>);
        schema.Message("OnExerciseFour", &W01R02A01::OnExercise<3>);
        // Borders send this whether or not a drag is on; CancelDrag ignores it when none is.
        schema.Message("OnDragCollison", &W01R02A01::CancelDrag);
    }

private:
    Routine<> LoadGameObjectsScripts() override {
        _exercise = node->Child("Exercises");
        _drag = _exercise->Child("Drag");
        _drop = _exercise->Child("DropZone");
        _line = node->Child("LineRenderer")->Get<Trail>();
        _ddScript = _exercise->Get<IDragDrop2dTK>();
        AcceptDrops(*this, _ddScript, &W01R02A01::OnDrop, &W01R02A01::OnDragStart);
        // Border hits are reported to this node, where Declare ties them to CancelDrag.
        for (const auto& borders : _exercise->GetAllInTree<CollisionDetector2D>()) borders->onTriggerTarget = node;

        _exerciseSelectionScreen = node->Child("ExerciseSelection");
        _exerciseButtons = _exerciseSelectionScreen->GetAllInTree<Button>();
        _quibMouth = _exerciseSelectionScreen->Child("Quib/Nose/Mouth")->Get<SpriteAnimator>();
        co_await IBaseGameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        ScoreWhole(Globals::maxScore);
        EnableInteractions(false);
        co_await IBaseGameLogic::StartActivity();
        _state = INTRO;
        _menuBar->instruction = Clip("QuibIntro");
        co_await SpeakInstruction();
        co_await Seconds(0.5f);
        OfferExercises();
    }

    void EnableInteractions(bool enable) override {
        // Enabling depends on _state, so callers set the state first. In WAIT_FOR_USER the buttons
        // wake and the figure stays fixed; in GAME it is the other way round.
        _ddScript->enable = enable && _state == GAME;
        for (const Ref<Button>& button : _exerciseButtons) button->SetEnabled(enable && _state == WAIT_FOR_USER);
        IBaseGameLogic::EnableInteractions(enable);
    }

    void OfferExercises() {
        _state = WAIT_FOR_USER;
        EnableInteractions(true);
    }

    Routine<> SpeakInstruction() {
        co_await OpenInstruction();
        _quibMouth->Play("HappyTalk");
        co_await QuibShut();
    }

    // His mouth shuts once he falls silent.
    Routine<> QuibShut() {
        co_await Silence();
        _quibMouth->Play("HappyShut");
    }

    template <int Index>
    Routine<> OnExercise() {
        return GoToExercise(Index);
    }

    Routine<> GoToExercise(int index) {
        CloseTurn();
        _state = AUDIO_VO;
        // The helpers below look the exercise up through Current(), so the index must be set
        // before them.
        _currentExercise = index;
        GreyOutButton();
        // The choice may have cut SelectAnotherExercise short with the mouth still talking.
        _quibMouth->Play("HappyShut");
        ShowExercise(true);
        LayOutPath();
        SetAudioTextInstruction(Current().instruction, Clip(Current().instructionClip));
        co_await OpenInstruction();
        EnableExercise();
    }

    void EnableExercise() { OpenTurn(); }

    void GreyOutButton() {
        const Ref<Node> button = _exerciseSelectionScreen->Child("ExerciseButtons/Button" + Current().name);
        const Ref<Sprite> sprite = button->Get<Sprite>();
        sprite->SetSprite("Gray" + sprite->Name());
        // Leaving the list keeps EnableInteractions from waking this button again, and an empty
        // list is what ends the activity.
        std::erase(_exerciseButtons, button->Get<Button>());
    }

    void ShowExercise(bool show) {
        _exerciseSelectionScreen->SetActive(!show);
        _exercise->SetActive(show);
        // The picture is that of the current exercise, so it must be hidden before another index
        // is set.
        PathPicture()->SetActive(show);
    }

    void LayOutPath() {
        const std::vector<Vec2> marks = MarksOf(PathPicture()->Child("Path"));
        // Mark 0 is the start and never a checkpoint. Of five marks, an exercise that checks every
        // mark gets 1 to 4, the others just 4. A path needs two marks or more.
        const auto firstCheckpoint = Current().checksEveryMark ? marks.begin() + 1 : marks.end() - 1;
        _dragInitPos = marks.at(0);
        _course = Course(_dragInitPos, {firstCheckpoint, marks.end()});

        const Ref<Sprite> figure = _drag->Get<Sprite>();
        figure->SetSprite("Drag" + Current().name);
        // The size is read after the sprite is changed, so the circle fits the new figure: 120 by
        // 80 gives a radius of 40.
        _drag->Get<CircleCollider2D>()->radius = std::min(figure->Size().x, figure->Size().y) / 2;
        _drag->SetXY(_dragInitPos);
        _songAt = 0;
        _drop->Get<Sprite>()->SetSprite(Current().goal);
        _drop->SetXY(marks.back());
    }

    void OnDragStart(Ref<Node>) { _mouseDown = true; }
    // Letting go before the goal is a miss too.
    void OnDrop(Ref<Node>, const DropList&) { CancelDrag(); }

    void Update() override {
        if (!_mouseDown) return;
        LinePointAtDrag();
        if (!_audSour->IsPlaying()) SingOn();

        const Course::Progress progress = _course.Advance(_drag->Position());
        if (progress == Course::Progress::Strayed) CancelDrag();
        if (progress == Course::Progress::Arrived) StartRoutine(GoalReached());
    }

    void LetGo() {
        // The flag falls before the drag is stopped, so a drop reported because of it finds
        // CancelDrag already closed and is not taken for a miss, even at the goal.
        _mouseDown = false;
        _ddScript->StopDragging(false);
    }

    void CancelDrag() {
        if (!_mouseDown) return;
        LetGo();
        // The position is read before Stop, while the song is still at the place to resume from.
        _songAt = _audSour->Position();
        _audSour->Stop();
        _drag->SetXY(_dragInitPos);
        // Without this the start would be measured against the best distance of the failed try,
        // and the next drag would stray in its first frame.
        _course.Restart(_dragInitPos);
        CleanLine();
        PlaySFXBad();
    }

    // A new try carries the song on from where the last one broke off: started afresh each time, a child who
    // strays three times in a second would hear its first word three times over.
    void SingOn() {
        // The saved place is used once. After a break at 7 seconds the song resumes there, and if
        // it then runs out during the same drag it begins again from 0.
        _audSour->SetPosition(std::exchange(_songAt, 0));
        _audSour->Play(Clip(Current().song));
    }

    void LinePointAtDrag() { _line->Follow(_drag); }
    void CleanLine() { _line->Clear(); }

    // The song is sung to its end before Quimbor speaks again.
    Routine<> GoalReached() {
        LetGo();
        _state = CORRECT;
        EnableInteractions(false);
        // Arrival counts from 50 away, so the figure glides over what is left.
        Tween::MoveTo(_drag, Vec2(_drop->Position()), {.time = 0.4f});
        co_await Reward(1);
        co_await Silence();
        co_await ReturnToExerciseSelection();
    }

    Routine<> ReturnToExerciseSelection() {
        // After the last path the selection screen is not shown again.
        if (_exerciseButtons.empty()) co_return co_await StartOutro();
        CleanLine();
        ShowExercise(false);
        SetAudioTextInstruction(Table().textContinueWithOther, Clip("QuibGameObjective"));
        OfferExercises();
        // The buttons are already live here; this reminder runs beside them.
        _cRoutine = StartRoutine(SelectAnotherExercise());
    }

    Routine<> StartOutro() {
        co_await Seconds(1);
        Finish();
    }

    // She need not wait for this: choosing a path cuts it short.
    Routine<> SelectAnotherExercise() {
        co_await Seconds(1);
        PlayQuibCongrats();
        _quibMouth->Play("HappyTalk");
        co_await QuibShut();
        // With the instruction already on view, the reminder would only repeat it.
        if (_menuBar->InstructionVisible()) co_return;
        co_await OpenInstruction();
        co_await EndReturnToExerciseSelection();
    }

    // The bubble that asks for another path is open.
    Routine<> EndReturnToExerciseSelection() {
        _quibMouth->Play("HappyTalk");
        co_await QuibShut();
    }

    const Exercise& Current() const { return Table().exercises.at(_currentExercise); }
    Ref<Node> PathPicture() const { return _exercise->Child(Current().name + "Exercise"); }

    Ref<Node> _exerciseSelectionScreen, _exercise, _drag, _drop;
    // Those not yet chosen.
    std::vector<Ref<Button>> _exerciseButtons;
    Ref<SpriteAnimator> _quibMouth;
    Ref<IDragDrop2dTK> _ddScript;
    Ref<Trail> _line;
    Course _course;
    Vec2 _dragInitPos{0};
    // Where the song broke off, in seconds.
    float _songAt = 0;
    int _currentExercise = 0;
    bool _mouseDown = false;
};

QUIMBOR_COMPONENT(W01R02A01);
QUIMBOR_SLOT(W01R02A01, RPW01R02A01);

}  // namespace
}  // namespace quimbor
