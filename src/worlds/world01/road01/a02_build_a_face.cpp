#include "activity_frame/base_game_logic.h"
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

constexpr float kFaceX = -210, kRowsX = 330, kPawY = -260;

// The child turns three rings, of hair, eyes and mouths, until the face shows the feeling asked for, and presses the
// paw. She has two tries, both for full points; then the face is completed for her. The hair is never judged.
class W01R01A02 : public GameLogic<RPW01R01A02> {
public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Message("ValidateSelection", &W01R01A02::ValidateSelection);
    }

private:
    Routine<> LoadGameObjectsScripts() override {
        _head = node->Child("Head")->Get<ExpressionFace>();
        _pawButton = node->Child("PawButton");
        for (const Row& row : kRows) {
            const Ref<IScrollList> list = List(row.name);
            list->OnSnapCallback = [this, &row](Ref<Node>) { OnSnap(row); };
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
        co_await Seconds(1);
        co_await Greet();
        co_await BringInTheEasel();
        co_await ExplainThePaw();
        co_await NextFace();
    }

    void EnableInteractions(bool enable) override {
        for (const Row& row : kRows) List(row.name)->enable = enable;
        _pawButton->Get<Button>()->SetEnabled(enable);
        IBaseGameLogic::EnableInteractions(enable);
    }

    Routine<> Greet() {
        const Ref<Node> quib = node->Child("Quib");
        const Ref<SpriteAnimator> mouth = quib->Child("Nose/Mouth")->Get<SpriteAnimator>();
        mouth->Play("HappyTalk");
        co_await Seconds(PlayIntroAudio());
        mouth->Play("HappyShut");
        Tween::MoveTo(quib, {quib->Position().x, -1100}, {.time = 2});
    }

    Routine<> BringInTheEasel() {
        Tween::MoveTo(_head->node, {kFaceX, _head->node->Position().y});
        Tween::MoveTo(_pawButton, {kFaceX, kPawY});
        Tween lastRow;
        float delay = 0;
        for (const Row& row : kRows) {
            const Ref<Node> frame = node->Child("Frame" + row.name);
            lastRow = Tween::MoveTo(frame, {kRowsX, frame->Position().y}, {.delay = delay});
            delay += 0.25f;
        }
        co_await lastRow;
    }

    // The paw pulses from the moment when the instruction names it.
    Routine<> ExplainThePaw() {
        const Tween pulse =
            Tween::ScaleTo(_pawButton, 1.2f, {.time = 0.3f, .delay = 5, .ease = Ease::Linear, .loop = Loop::PingPong});
        co_await Seconds(PlayObjectiveAudio() + 0.5f);
        pulse.Stop();
        Tween::ScaleTo(_pawButton, 1, {.time = 0.3f, .ease = Ease::Linear});
    }

    Routine<> NextFace() {
        co_await Silence();
        if (_progress >= _progressLimit) {
            Finish();
            co_return;
        }
        _errorCount = 0;
        SetAudioTextInstruction("Forma una carita " + Asked().adjective + ".", Clip("form_" + Asked().name));
        // The rings come to rest before the turn opens, so that the paw never judges a face that chance is changing.
        for (const Row& row : kRows) Spin(row);
        co_await Seconds(1.5f);
        co_await OpenInstruction();
        OpenTurn();
    }

    void Spin(const Row& row) {
        const Ref<IScrollList> list = List(row.name);
        list->enable = true;
        list->SnapCallBack();
        list->AddSpeed({Random::Range(50.0f, 100.0f), 0});
    }

    void OnSnap(const Row& row) {
        HighlightCenter(row);
        std::invoke(row.wear, *_head, Selected(row.name));
        if (List(row.name)->enable) Play(row.tickClip, 0.25f);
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
        for (const Row& row : kRows) List(row.name)->SnapToElement(List(row.name)->centerIndex());
        StartRoutine(IsSelectionAcceptable() ? CorrectAnswer() : IncorrectAnswer());
    }

    bool IsSelectionAcceptable() const {
        return Utils::ArrayContains(Asked().acceptableEyes, Selected("Eyes")) &&
               Utils::ArrayContains(Asked().acceptableMouths, Selected("Mouth"));
    }

    Routine<> CorrectAnswer() {
        _state = CORRECT;
        _score += _posiblePoints;
        co_await Reward();
        co_await ActOutAndGoOn(0);
    }

    Routine<> IncorrectAnswer() {
        _state = ERROR;
        ++_errorCount;
        co_await Seconds(PlaySFXBad() + 0.5f);
        if (_errorCount > 1) {
            co_await AutoComplete();
        } else {
            co_await Say("QuibTryAgain");
            OpenTurn();
        }
    }

    Routine<> AutoComplete() {
        _state = AUTO_COMPLETE;
        _head->Preview(Asked().name);
        co_await Say("answer_" + Asked().name, 1.5f);
        co_await ActOutAndGoOn(3);
    }

    Routine<> ActOutAndGoOn(float pause) {
        _head->Act(Asked().name);
        co_await Say("child_" + Asked().name, pause);
        ++_progress;
        StartRoutine(NextFace());
    }

    std::vector<RPW01R01A02::Expression>& Expressions() const { return Table().expressions; }
    const RPW01R01A02::Expression& Asked() const { return Expressions().at(_progress); }
    Ref<IScrollList> List(const std::string& row) const {
        return node->Child("Frame" + row + "/" + row + "List")->Get<IScrollList>();
    }
    std::string Selected(const std::string& row) const { return List(row)->centerElement()->name; }

    Ref<ExpressionFace> _head;
    Ref<Node> _pawButton;
};

}  // namespace

QUIMBOR_COMPONENT(W01R01A02);
QUIMBOR_SLOT(W01R01A02, RPW01R01A02);

}  // namespace quimbor
