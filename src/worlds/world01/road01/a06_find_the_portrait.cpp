#include "activity_frame/base_game_logic.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "templates/words/expression_face.h"
#include "widgets/expresions.h"
#include "worlds/world01/world.h"

namespace quimbor {
namespace {

struct RPW01R01A06 : ResourcePathsActivity {
    // The child asked about, whose voice and hair the hint has: the question and the right portrait are a girl's or a
    // boy's.
    enum Child { kGirl, kBoy };
    struct Expression {
        std::string name, question, answerFile, hintClip;
        Child child;
    };

    RPW01R01A06() {
        const RPWorld01 world;
        // Where the world's voice for a feeling is the other child's, the activity has its own.
        expressions = {
            {"Angry", "¿Quién está enojado?", "enojado", audiosPath + "nino_enojado", kBoy},
            {"Bored", "¿Quién está aburrida?", "aburrida", world.kidBored, kGirl},
            {"Crying", "¿Quién está llorando?", "llorando", world.kidCrying, kGirl},
            {"Disgust", "¿Quién tiene asco?", "asco", world.kidDisgust, kBoy},
            {"Happy", "¿Quién está contenta?", "contenta", audiosPath + "nina_riendo", kGirl},
            {"Scared", "¿Quién está asustada?", "asustada", audiosPath + "nina_asustada", kGirl},
            {"Sleeping", "¿Quién está durmiendo?", "durmiendo", world.kidSleeping, kBoy},
            {"Surprised", "¿Quién está sorprendida?", "sorprendida", audiosPath + "nina_asombrada", kGirl},
        };

        SetOpening("quimbor_is_sleeping_full", "instruction", "");
        AddClips({{"quibSnort", "quib_snorting"}, {"quibGoodOutro", "quib_good_outro_01"}});
        clips["hint"] = ResourcePathsGenerals::ladyHint;
        clips["sfxPop"] = world.sfxPop;
        for (const auto& [name, question, answerFile, hintClip, child] : expressions) {
            AddClips({{"instruction_" + name, name}, {"answer_" + name, answerFile}});
            clips["hint_" + name] = hintClip;
        }
    }

    std::vector<Expression> expressions;
    // The hair styles of girls and of boys.
    std::array<Strings, 2> hairStyles{Strings{"HairBowl", "HairBun", "HairPigtails", "HairRasta", "HairShaggy"},
                                      Strings{"HairFro", "HairPunk", "HairShort"}};
};

constexpr int kPortraits = 3;
constexpr float kColumnWidth = 300, kAboveTheScreen = 800, kOutOfSight = 700, kRestScale = 0.6f, kTransitionTime = 1;
// The depth of the portraits on the wall; the answer, when it is shown, comes in front of the others.
constexpr float kWallZ = 90, kShownZ = 10;
const TweenOptions kSwing{.time = kTransitionTime, .ease = Ease::InOutBack};
const TweenOptions kQuick{.time = 0.5f};

// While Quimbor sleeps, three portraits come down and the child taps the one with the feeling asked for. After one
// miss a face acts the feeling out; after two the right portrait is shown and explained.
class W01R01A06 : public GameLogic<RPW01R01A06> {
public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Message("OnClickLeftPortrait", &W01R01A06::CheckAnswer<0>);
        schema.Message("OnClickMiddlePortrait", &W01R01A06::CheckAnswer<1>);
        schema.Message("OnClickRightPortrait", &W01R01A06::CheckAnswer<2>);
    }

private:
    Routine<> LoadGameObjectsScripts() override {
        _portraits = node->GetAllInTree<IExpresions>();
        _hintFrame = node->Child(node->name + "HintFrame");
        co_await IBaseGameLogic::LoadGameObjectsScripts();
    }

    Routine<> WaitForLoad() override {
        co_await IBaseGameLogic::WaitForLoad();
        _scoreScreen->perfectScore = Clips({"quibGoodOutro", "QuibToNextChallenge", "QuibPressFlashingArrow"});
        _scoreScreen->goodScore = Clips({"quibGoodOutro", "QuibToNextGame", "QuibPressFlashingArrow"});
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        EnableInteractions(false);
        Utils::ShuffleArray(Expressions());
        _progressLimit = static_cast<int>(Expressions().size());
        co_await IBaseGameLogic::StartActivity();
        co_await Seconds(1);
        co_await FloatByAsleep();
        _state = INSTRUCTION;
        co_await Seconds(1);
        co_await NextExpression();
    }

    void EnableInteractions(bool enable) override {
        for (const Ref<IExpresions>& portrait : _portraits) portrait->SetEnableButton(enable);
        IBaseGameLogic::EnableInteractions(enable);
    }

    Routine<> FloatByAsleep() {
        const Ref<Node> quib = node->Child("QuibIntro");
        const float outside = (Camera::Main()->View().Size().x + quib->Get<Sprite>()->Size().x) / 2;
        Utils::X(quib, -outside);
        Tween::MoveTo(quib, {outside, quib->Position().y}, {.time = 9, .ease = Ease::Linear});
        Tween::RotateTo(quib, {0, 0, -3}, {.ease = Ease::Linear, .loop = Loop::PingPong});
        Play("quibSnort", 0.5f);
        co_await Seconds(1);
        PlayIntroAudio();
        co_await Silence();
        co_await Seconds(1);
        Tween::Stop(quib);
        quib->SetActive(false);
    }

    void NextTurn() override { StartRoutine(NextExpression()); }

    Routine<> NextExpression() {
        BeginTurn();
        DealPortraits();
        SetAudioTextInstruction(Asked().question, Clip("instruction_" + Asked().name));
        const std::array arrivals{&W01R01A06::Portrait0TransitionComplete, &W01R01A06::Portrait1TransitionComplete,
                                  &W01R01A06::TransitionToNextExpressionComplete};
        for (int column = 0; column < kPortraits; ++column) {
            if (column > 0) co_await Seconds(0.25f);
            co_await MovePortrait(column, 0, kSwing);
            (this->*arrivals.at(column))();
        }
    }

    void Portrait0TransitionComplete() { Reveal(0); }
    void Portrait1TransitionComplete() { Reveal(1); }
    // The last portrait is in: the question.
    void TransitionToNextExpressionComplete() {
        Reveal(2);
        Ask();
    }

    void Reveal(int column) {
        Play("sfxPop");
        _portraits.at(column)->ShowPortrait();
    }

    // Frame 0 of an expression's clip is the face that has it.
    void DealPortraits() {
        _answer = Random::Range(0, kPortraits);
        int decoy = 0;
        for (int column = 0; column < kPortraits; ++column) {
            const Ref<IExpresions> portrait = _portraits.at(column);
            portrait->SetClip(Asked().name);
            portrait->SetFrame(column == _answer ? 0 : ++decoy);
            portrait->HidePortrait();
        }
        HintFace()->SetHair(Random::Pick(Table().hairStyles.at(Asked().child)));
    }

    void Ask() {
        OpenTurn();
        _menuBar->ShowInstructions(true);
    }

    template <int portraitIndex>
    Routine<> CheckAnswer() {
        CloseTurn();
        return portraitIndex == _answer ? CorrectAnswer() : IncorrectAnswer();
    }

    Routine<> CorrectAnswer() {
        co_await Right();
        co_await StartTransitionToNextExpression();
    }

    Routine<> IncorrectAnswer() {
        if (co_await Miss()) {
            _state = HINT;
            co_await StartHint();
            co_await ShowHint();
            co_await HideHint();
            co_return EndHint();
        }
        co_await ShowAnswer();
        co_await StartTransitionToNextExpression();
    }

    // A face that has the expression comes down in place of the portraits, and acts it out.
    Routine<> StartHint() {
        _hintSwing = {.time = Play("hint") + 1, .ease = Ease::InOutBack};
        HintFace()->Preview(HintExpression());
        MovePortraits(kAboveTheScreen, _hintSwing);
        co_await Tween::MoveTo(_hintFrame, {0, 0}, _hintSwing);
    }

    Routine<> ShowHint() {
        HintFace()->Act(HintExpression());
        co_await Say("hint_" + Asked().name, 1);
    }

    Routine<> HideHint() {
        MovePortraits(0, _hintSwing);
        co_await Tween::MoveTo(_hintFrame, {0, kAboveTheScreen}, _hintSwing);
    }

    // The portraits keep their faces, and the child tries again.
    void EndHint() { Ask(); }

    std::string HintExpression() const { return Asked().name == "Happy" ? "Laughing" : Asked().name; }

    // The right portrait comes to the middle at full size while the others rise out of sight.
    Routine<> ShowAnswer() override {
        co_await StartAutoComplete();
        co_await MiddleAutoComplete();
        co_await EndAutoComplete();
    }

    Routine<> StartAutoComplete() {
        _state = AUTO_COMPLETE;
        const Ref<Node> answer = _portraits.at(_answer)->node;
        for (int column = 0; column < kPortraits; ++column) {
            if (column != _answer) MovePortrait(column, kOutOfSight, kQuick, kShownZ);
        }
        Tween::ScaleTo(answer, 1, kQuick);
        co_await Tween::MoveTo(answer, Vec3(0), kQuick);
    }

    Routine<> MiddleAutoComplete() { co_await Say("answer_" + Asked().name, 2); }

    Routine<> EndAutoComplete() {
        for (const Ref<IExpresions>& portrait : _portraits) Tween::ScaleTo(portrait->node, kRestScale, kQuick);
        co_await MovePortraits(0, kQuick, kShownZ);
    }

    // The portraits fly up, and the next turn deals them again.
    Routine<> StartTransitionToNextExpression() {
        co_await MovePortraits(kAboveTheScreen, kSwing);
        co_await NextOrFinish();
    }

    // To that height of its own column.
    Tween MovePortrait(int column, float y, const TweenOptions& options, float z = kWallZ) {
        return Tween::MoveTo(_portraits.at(column)->node, {kColumnWidth * (column - 1), y, z}, options);
    }

    Tween MovePortraits(float y, const TweenOptions& options, float z = kWallZ) {
        Tween last;
        for (int column = 0; column < kPortraits; ++column) last = MovePortrait(column, y, options, z);
        return last;
    }

    std::vector<RPW01R01A06::Expression>& Expressions() const { return Table().expressions; }
    const RPW01R01A06::Expression& Asked() const { return Expressions().at(_progress); }
    Ref<ExpressionFace> HintFace() const { return _hintFrame->Child("Head")->Get<ExpressionFace>(); }

    std::vector<Ref<IExpresions>> _portraits;
    Ref<Node> _hintFrame;
    // The column of the right portrait.
    int _answer = 0;
    TweenOptions _hintSwing;
};

}  // namespace

QUIMBOR_COMPONENT(W01R01A06);
QUIMBOR_SLOT(W01R01A06, RPW01R01A06);

}  // namespace quimbor
