#include "activity_frame/attention.h"
#include "activity_frame/base_game_logic.h"
#include "engine/clock.h"
#include "engine/tween/tween.h"
#include "templates/words/expression_face.h"
#include "widgets/scroll_list.h"
#include "worlds/world01/world.h"

namespace quimbor {
namespace {

struct RPW01R01A02 : ResourcePathsActivity {
    struct Expression {
        std::string name, adjective, childClip;
        Strings acceptableEyes, acceptableMouths;
    };

    RPW01R01A02() {
        const RPWorld01 world;
        const Strings wideEyes{"Laughing", "Scared", "Surprised"};
        expressions = {
            {"Angry", "enojada", world.kidAngry, {"Angry"}, {"Angry", "Scared"}},
            {"Bored", "aburrida", world.kidBored, {"Bored"}, {"Bored"}},
            {"Crying", "llorando", world.kidCrying, {"Crying"}, {"Crying"}},
            {"Disgust", "con asco", world.kidDisgust, {"Disgust"}, {"Disgust"}},
            {"Laughing", "contenta", world.kidHappy, wideEyes, {"Laughing"}},
            {"Scared",
             "asustada",
             world.kidScared,
             {"Disgust", "Laughing", "Scared", "Surprised"},
             {"Angry", "Scared", "Surprised"}},
            {"Sleeping", "dormida", world.kidSleeping, {"Sleeping"}, {"Bored", "Crying", "Sleeping"}},
            {"Surprised", "sorprendida", world.kidSurprised, wideEyes, {"Surprised"}},
        };

        SetOpening("quibformdifferentfaces", "quibselecteyesmouthhair", "");
        for (const Expression& expression : expressions) {
            const std::string& name = expression.name;
            AddClips({{"form_" + name, "quibform" + name + "Face"}, {"answer_" + name, "quibanswer" + name}});
            clips["child_" + name] = expression.childClip;
        }
    }

    std::vector<Expression> expressions;
};

// One ring of styles, and what its centre element does to the face.
struct Row {
    std::string name, boxColour, tickClip;
    void (ExpressionFace::*wear)(const std::string& style);
};
const std::array<Row, 3> kRows{{
    {"Hair", "Green", "sfxSpinTick1", &ExpressionFace::SetHair},
    {"Eyes", "Blue", "sfxSpinTick2", &ExpressionFace::ShowFaceEyes},
    {"Mouth", "Yellow", "sfxSpinTick3", &ExpressionFace::ShowFaceMouth},
}};

// Ticks come no closer than this, whichever ring turns, so that a fast spin ratchets and never roars.
constexpr double kTickGap = 0.09;
// How far away the parts wait, beside their places, for the intro.
constexpr float kOffScreen = 1000;

// The child turns three rings, of hair, eyes and mouths, until the face shows the feeling asked for, and presses the
// paw. A first wrong face costs nothing; after a second the face is completed for her. The hair is never judged.
class W01R01A02 : public GameLogic<RPW01R01A02> {
public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Message("ValidateSelection", &W01R01A02::ValidateSelection);
    }

private:
    // The head, the rings and the paw stand in the scene where the child meets them, and wait off screen until then.
    Routine<> LoadGameObjectsScripts() override {
        _head = node->Child("Head")->Get<ExpressionFace>();
        _pawButton = node->Child("PawButton");
        StandOff(_head->node, {-1, 0}, 0);
        StandOff(_pawButton, {0, -1}, 0);
        using Handler = void (W01R01A02::*)(Ref<Node>);
        const std::array<std::pair<Handler, Handler>, 3> handlers{{
            {&W01R01A02::OnDragStartHairList, &W01R01A02::OnSnapHairList},
            {&W01R01A02::OnDragStartEyesList, &W01R01A02::OnSnapEyesList},
            {&W01R01A02::OnDragStartMouthList, &W01R01A02::OnSnapMouthList},
        }};
        for (size_t i = 0; i < kRows.size(); ++i) {
            const Row& row = kRows.at(i);
            StandOff(node->Child("Frame" + row.name), {1, 0}, 0.25f * i);
            const auto [dragStart, snap] = handlers.at(i);
            List(row.name)->OnDragStartCallback = [this, dragStart](Ref<Node> drag) { (this->*dragStart)(drag); };
            List(row.name)->OnSnapCallback = [this, snap](Ref<Node> center) { (this->*snap)(center); };
            HighlightCenter(row);
        }
        co_await IBaseGameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        EnableInteractions(false);
        Utils::ShuffleArray(Expressions());
        _progressLimit = static_cast<int>(Expressions().size());
        co_await IBaseGameLogic::StartActivity();
        ShowFaceFeatures(false);
        co_await Seconds(1);
        co_await IntroStart();
        co_await QuibIntroMoveOut();
        co_await IntroGameObjective();
        NextTurn();
    }

    void EnableInteractions(bool enable) override {
        EnableScrollList(enable);
        EnablePawButton(enable);
        IBaseGameLogic::EnableInteractions(enable);
    }

    void EnableScrollList(bool enable) {
        for (const Row& row : kRows) List(row.name)->enable = enable;
    }

    void EnablePawButton(bool enable) { _pawButton->Get<Button>()->SetEnabled(enable); }

    Routine<> IntroStart() {
        const Ref<SpriteAnimator> mouth = node->Child("Quib/Nose/Mouth")->Get<SpriteAnimator>();
        mouth->Play("HappyTalk");
        co_await Seconds(PlayIntroAudio());
        mouth->Play("HappyShut");
    }

    // The mascot leaves, and the head, the paw and the rings, one after another, come in to their places.
    Routine<> QuibIntroMoveOut() {
        const Ref<Node> quib = node->Child("Quib");
        Tween::MoveTo(quib, {quib->Position().x, -1100}, {.time = 2});
        Tween last;
        for (const auto& [part, home, delay] : _entrances) last = Tween::MoveTo(part, home, {.delay = delay});
        co_await last;
    }

    // The paw pulses from the moment when the instruction names it until the instruction is over.
    Routine<> IntroGameObjective() { co_await PulseButton(5, IntroEnd(PlayObjectiveAudio() + 0.5f)); }
    Routine<> PulseButton(float delay, Wait introEnd) {
        co_await PulseUntil(_pawButton, std::move(introEnd), {.delay = delay});
    }
    static Wait IntroEnd(float delay) { return Seconds(delay); }

    void NextTurn() override { StartRoutine(NextFace()); }

    // The first face's rings spin at once; later ones start when the child may turn them, so that nothing moves
    // before the question. The paw judges what the face shows when it is pressed.
    Routine<> NextFace() {
        co_await Silence();
        StopExpressionAnimations();
        SetCurrentValues();
        SetCurrentGraphics();
        SetCurrentAudioClips();
        SetCurrentTexts();
        ShowFaceFeatures(true);
        for (const Row& row : kRows) Spin(row, _progress == 0);
        co_await Seconds(1.5f);
        co_await OpenInstruction();
        OpenTurn();
    }

    // Each face is worth two points, and a first wrong face keeps them.
    void SetCurrentValues() { BeginTurn(2, 2); }

    // The rings dress the bare head as they come to rest.
    void SetCurrentGraphics() {
        _head->node->Child("Hair")->Get<Sprite>()->visible = false;
        for (const Ref<Node>& feature : _head->node->Child("Face")->Children()) {
            if (const Ref<Sprite> sprite = feature->TryGet<Sprite>()) sprite->visible = false;
        }
    }

    void SetCurrentAudioClips() {
        _instructionAC = Clip("form_" + Asked().name);
        _expressionAC = "child_" + Asked().name;
        _quibAnswerAC = "answer_" + Asked().name;
    }

    void SetCurrentTexts() { SetAudioTextInstruction("Forma una carita " + Asked().adjective + ".", _instructionAC); }

    void ShowFaceFeatures(bool show) {
        _head->node->Child("Hair")->Get<Sprite>()->visible = show;
        for (const Ref<Sprite>& sprite : _head->node->Child("Face")->GetAllInTree<Sprite>()) sprite->visible = show;
    }

    // The last face's feeling is over.
    void StopExpressionAnimations() {
        for (const Ref<SpriteAnimator>& feature : _head->node->Child("Face")->GetAllInTree<SpriteAnimator>()) {
            feature->Stop();
        }
        _head->node->Child("Face/Tears")->Get<SpriteAnimator>()->Play("Dry");
    }

    // A ring held for the question spins as it is asked, so it spins quietly until the child takes it.
    void Spin(const Row& row, bool now) {
        const Ref<IScrollList> list = List(row.name);
        list->freewheel = now;
        _quiet.at(&row - kRows.data()) = !now;
        list->SnapCallBack();
        list->AddSpeed({Random::Range(50.0f, 100.0f), 0});
    }

    void OnSnapHairList(Ref<Node>) { OnSnap(kRows.at(0)); }
    void OnSnapEyesList(Ref<Node>) { OnSnap(kRows.at(1)); }
    void OnSnapMouthList(Ref<Node>) { OnSnap(kRows.at(2)); }
    void OnDragStartHairList(Ref<Node>) { _quiet.at(0) = false; }
    void OnDragStartEyesList(Ref<Node>) { _quiet.at(1) = false; }
    void OnDragStartMouthList(Ref<Node>) { _quiet.at(2) = false; }

    void OnSnap(const Row& row) {
        HighlightCenter(row);
        std::invoke(row.wear, *_head, Selected(row.name));
        if (List(row.name)->motion && !_quiet.at(&row - kRows.data())) PlaySpinTick(row);
    }

    void PlaySpinTick(const Row& row) {
        const double now = Time::Now();
        if (now - _lastTick < kTickGap) return;
        _lastTick = now;
        Play(row.tickClip, 0.25f);
    }

    void HighlightCenter(const Row& row) {
        const Ref<IScrollList> list = List(row.name);
        for (const Ref<Node>& box : list->elements()) {
            box->Get<Sprite>()->SetSprite(row.boxColour + (box == list->centerElement() ? "Highlight" : "Normal"));
        }
    }

    void ValidateSelection() {
        CloseTurn();
        // A ring that is still coasting stops on what the face shows.
        for (const Row& row : kRows) {
            List(row.name)->freewheel = false;
            List(row.name)->SnapToElement(List(row.name)->centerIndex());
        }
        StartRoutine(IsSelectionAcceptable() ? CorrectAnswer() : IncorrectAnswer());
    }

    bool IsSelectionAcceptable() const {
        return Utils::ArrayContains(Asked().acceptableEyes, Selected("Eyes")) &&
               Utils::ArrayContains(Asked().acceptableMouths, Selected("Mouth"));
    }

    Routine<> CorrectAnswer() {
        co_await Right();
        PlayExpressionAnimations();
        co_await Say(_expressionAC);
        co_await NextOrFinish();
    }

    // A first wrong face costs nothing; the second takes the turn's points.
    Routine<> IncorrectAnswer() {
        if (co_await Miss(0.5f, TurnMisses() == 0 ? 0 : 2)) {
            co_await Say("QuibTryAgain");
            co_return OpenTurn();
        }
        co_await ShowAnswer();
        co_await NextOrFinish();
    }

    Routine<> ShowAnswer() override {
        co_await AutoCompleteStart();
        co_await AutoCompleteMiddle();
    }

    // The face takes the feeling's own eyes and mouth while the answer is said.
    Routine<> AutoCompleteStart() {
        _state = AUTO_COMPLETE;
        _head->Preview(Asked().name);
        co_await Say(_quibAnswerAC, 1.5f);
    }

    Routine<> AutoCompleteMiddle() {
        PlayExpressionAnimations();
        co_await Say(_expressionAC, 3);
    }

    void PlayExpressionAnimations() { _head->Act(Asked().name); }

    // From its place to beyond that edge of the screen, whence it comes in after `delay`.
    void StandOff(Ref<Node> part, Vec2 edge, float delay) {
        _entrances.push_back({part, part->Position(), delay});
        part->SetXY(Vec2(part->Position()) + kOffScreen * edge);
    }

    std::vector<RPW01R01A02::Expression>& Expressions() const { return Table().expressions; }
    const RPW01R01A02::Expression& Asked() const { return Expressions().at(_progress); }
    Ref<IScrollList> List(const std::string& row) const {
        return node->Child("Frame" + row + "/" + row + "List")->Get<IScrollList>();
    }
    std::string Selected(const std::string& row) const { return List(row)->centerElement()->name; }

    Ref<ExpressionFace> _head;
    Ref<Node> _pawButton;
    AudioClipRef _instructionAC;
    std::string _expressionAC, _quibAnswerAC;
    struct Entrance {
        Ref<Node> part;
        Vec3 home;
        float delay;
    };
    std::vector<Entrance> _entrances;
    double _lastTick = -1;
    std::array<bool, kRows.size()> _quiet{};
};

}  // namespace

QUIMBOR_COMPONENT(W01R01A02);
QUIMBOR_SLOT(W01R01A02, RPW01R01A02);

}  // namespace quimbor
