#include <array>

#include "activity_frame/base_game_logic.h"
#include "core/input_b.h"
#include "core/tween/rue_tween.h"
#include "core/utils/numbers.h"
#include "core/utils/objects.h"
#include "core/utils/pointer.h"
#include "engine/input/input.h"
#include "templates/typed/typed_answer_kit.h"
#include "worlds/world08/road01/story_pictures.h"

namespace quimbor {
namespace {

using W07Aids::WCH;
using namespace W08Aids;

struct RPW08R01A03 : ResourcePathsOpeningOnly {};

constexpr auto kOrderInstruction =
    "Arrastra las ilustraciones y cuando estén todas listas, presiona la huella de Quimbor.";
constexpr auto kConflictQuestion = "Elige una ilustración que represente el conflicto de este cuento.";
constexpr auto kSolutionQuestion = "Elige una ilustración que represente la solución del conflicto.";
// A release nearer than this to where the picture was picked up is a tap on it.
constexpr float kTapDistance = 5;
constexpr Vec3 kOutOfView{9001, 0, 0};
constexpr Vec3 kGroupsAway{0, 9000, 0};
constexpr Vec3 kMascotSpeaks{0, -180, 0}, kMascotAside{330, -180, 0};
constexpr Vec3 kChosenPlace{-240, -50, 0};
constexpr float kChosenScale = 1.4f;

// The ducks' story in eight pictures, to be put in order: the first and the last stand in their slots as examples,
// and the child drags the six others in and checks with the paw. A wrong check takes the misplaced pictures back out
// and fills one more slot as a hint; the third fills them all. 12 at the first check, 10 at the second, 8 at the
// third, 0 after that. Then two questions, each with four pictures: the story's conflict and its solution, 2 at the
// first try, 1 at the second, and none after two misses, when the right picture is shown.
class W08R01A03 : public GameLogic<RPW08R01A03> {
public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        for (auto [name, clip] : Clips()) schema.Field(name, *clip);
        schema.Field("_Item1", _Item1);
        schema.Field("_Item2", _Item2);
        schema.Field("_Item3", _Item3);
        schema.Field("_Item4", _Item4);
        schema.Field("_Item5", _Item5);
        schema.Field("_Item6", _Item6);
        schema.Field("_Item7", _Item7);
        schema.Field("_Item8", _Item8);
        schema.Field("_Slot1", _Slot1);
        schema.Field("_Slot2", _Slot2);
        schema.Field("_Slot3", _Slot3);
        schema.Field("_Slot4", _Slot4);
        schema.Field("_Slot5", _Slot5);
        schema.Field("_Slot6", _Slot6);
        schema.Field("_Slot7", _Slot7);
        schema.Field("_Slot8", _Slot8);
        schema.Field("_CheckButton", _CheckButton);
        schema.Field("_Slots", _Slots);
        schema.Field("_Pictures", _Pictures);
        schema.Field("_FirstQuestionObj", _FirstQuestionObj);
        schema.Field("_SecondQuestionObj", _SecondQuestionObj);
        schema.Field("_FQ_Opt1", _FQ_Opt1);
        schema.Field("_FQ_Opt2", _FQ_Opt2);
        schema.Field("_FQ_Opt3", _FQ_Opt3);
        schema.Field("_FQ_Opt4", _FQ_Opt4);
        schema.Field("_QuestionOneImages", _QuestionOneImages);
        schema.Field("_SQ_Opt1", _SQ_Opt1);
        schema.Field("_SQ_Opt2", _SQ_Opt2);
        schema.Field("_SQ_Opt3", _SQ_Opt3);
        schema.Field("_SQ_Opt4", _SQ_Opt4);
        schema.Field("_QuestionTwoImages", _QuestionTwoImages);
        schema.Field("_Quimbor", _Quimbor);
        schema.Field("_Seq", _Seq);
    }

private:
    // One of the two questions: its screen, its pictures, its options and what is said.
    struct Question {
        Ref<Node> screen;
        std::vector<Ref<Sprite>> images;
        std::vector<Ref<Collider>> wrong;
        Ref<Collider> right;
        AudioClipRef wrongClip, totallyWrongClip, rightClip;
        // The second question hides its screen at once after two misses, and keeps it after a right answer.
        bool second;
    };

    std::vector<std::pair<std::string_view, AudioClipRef*>> Clips() {
        return {{"_Intro", &_Intro},
                {"_Secuencia", &_Secuencia},
                {"_Instructions", &_Instructions},
                {"_DebesCompletarAntesDeAvanzar", &_DebesCompletarAntesDeAvanzar},
                {"_PrimeraPista", &_PrimeraPista},
                {"_OtraPista", &_OtraPista},
                {"_AllWrong", &_AllWrong},
                {"_AhoraSigueTu", &_AhoraSigueTu},
                {"_FinPrimeraActividad", &_FinPrimeraActividad},
                {"_IntroConflicto", &_IntroConflicto},
                {"_InstructionFirstQuestion", &_InstructionFirstQuestion},
                {"_FirstQuestionWrong", &_FirstQuestionWrong},
                {"_FirstQuestionRight", &_FirstQuestionRight},
                {"_FirstQuestionTotallyWrong", &_FirstQuestionTotallyWrong},
                {"_SecondQuestionQuib", &_SecondQuestionQuib},
                {"_InstructionSecondQuestion", &_InstructionSecondQuestion},
                {"_SecondQuestionWrong", &_SecondQuestionWrong},
                {"_SecondQuestionRight", &_SecondQuestionRight},
                {"_SecondQuestionTotallyWrong", &_SecondQuestionTotallyWrong}};
    }

    Routine<> StartActivity() override {
        // The order is worth 12, less 2 a wrong check.
        BeginTurn(12, 2);
        _AllItems = {_Item1, _Item2, _Item3, _Item4, _Item5, _Item6, _Item7, _Item8};
        _AllSlots = {_Slot1, _Slot2, _Slot3, _Slot4, _Slot5, _Slot6, _Slot7, _Slot8};
        co_await IBaseGameLogic::StartActivity();

        Lock();
        co_await Animation();
        Unlock();
        _state = INSTRUCTION;
        co_await WCH::ShowSkippableInstructions(_menuBar, _Instructions, kOrderInstruction);
        _CheckButton->node->SetActive(true);
        co_await DragAPiece();

        Lock();
        co_await Say(_FinPrimeraActividad);
        co_await SecondPartAnimation();
        Unlock();
        co_await AskFirstQuestion();
        co_await Seconds(1);
        co_await AskSecondQuestion();
        co_await Seconds(1);
        co_await EndActivity();
    }

    // The mascot tells what the game is; then the slots and the pictures come in, with the first and last in place.
    Routine<> Animation() {
        _state = INTRO;
        co_await Talk(_Intro, /*stopOthers=*/false);
        co_await Seconds(0.8f);
        co_await Talk(_Secuencia, /*stopOthers=*/false);
        co_await Seconds(1);
        _Slots->SetPosition({0, 0, _Slots->Position().z});
        _Pictures->SetPosition({0, -225, _Pictures->Position().z});
        _Quimbor->node->SetPosition(kOutOfView);
        for (size_t k = 0; k < _AllSlots.size(); ++k) _AllSlots[k]->_CorrectPicture = _AllItems[k];
        _Slot1->SelfComplete();
        _Slot8->SelfComplete();
        _Seq->SetActive(false);
    }

    enum class Step { Idle, Dragging, WaitingForRelease, Done };

    // The order part, until a right check or the third wrong one.
    Routine<> DragAPiece() {
        Step step = Step::Idle;
        Vec2 pressedAt{0};
        Ref<DragablePicture> grabbed;
        int grabbedOrder = 0;
        Vec3 grabbedFrom{0};
        while (step != Step::Done) {
            _state = GAME;
            if (Held()) {
                co_await NextFrame();
                continue;
            }
            InputB::Stamp();
            const bool held = InputB::WasTouchedDown;
            switch (step) {
                case Step::Idle: {
                    if (!held) break;
                    pressedAt = InputB::WorldTouchInside;
                    grabbed = nullptr;
                    for (const Ref<DragablePicture>& picture : _AllItems) {
                        if (!picture->_Placed && Utils::Bounds2D(picture->_Box).Contains(InputB::WorldTouch)) {
                            grabbed = picture;
                            break;
                        }
                    }
                    if (!grabbed) {
                        step = Step::WaitingForRelease;
                        continue;
                    }
                    Utils::StopLiveAudios();
                    _menuBar->ShowInstructions(false);
                    grabbedOrder = grabbed->_Sprite->order;
                    grabbed->_Sprite->order += 100;
                    grabbedFrom = grabbed->_T->Position();
                    grabbed->_InitialPosition = grabbedFrom;
                    step = Step::Dragging;
                    continue;
                }
                case Step::Dragging:
                    if (held) {
                        const Vec2 moved = InputB::WorldTouchInside - pressedAt;
                        grabbed->_T->SetPosition({grabbedFrom.x + moved.x, grabbedFrom.y + moved.y, grabbedFrom.z});
                        break;
                    }
                    Drop(grabbed, grabbedFrom);
                    grabbed->_Sprite->order = grabbedOrder;
                    grabbed = nullptr;
                    step = Step::Idle;
                    break;
                case Step::WaitingForRelease:
                    if (held) break;
                    step = Step::Idle;
                    if (const Ref<DragablePicture> picture = TappedPicture()) {
                        InnerPlayClip(picture->_Audio);
                    } else if (const Ref<DragableSlot> slot = TappedSlot()) {
                        _menuBar->ShowInstructions(false);
                        Globals::PlayClip(slot->_Holding->_Audio, true, 1);
                    } else if (_CheckButton->node->Active() &&
                               Utils::Bounds2D(_CheckButton).Contains(InputB::WorldTouchInside)) {
                        step = co_await Check();
                        continue;
                    }
                    break;
                case Step::Done: break;
            }
            co_await NextFrame();
        }
    }

    // While the exit dialog is open, the pointer belongs to it.
    static bool Held() { return Input::Modal() != nullptr || Time::scale == 0; }

    // The first empty slot under the finger takes the picture; one that is full refuses it. Let go almost where it was
    // picked up, the picture was tapped: it says what it shows.
    void Drop(Ref<DragablePicture> picture, Vec3 grabbedFrom) {
        Ref<DragableSlot> taker;
        for (const Ref<DragableSlot>& slot : _AllSlots) {
            if (!Utils::Bounds2D(slot->_Container).Contains(InputB::WorldTouchInside)) continue;
            if (!slot->_Holding) taker = slot;
            break;
        }
        if (taker) {
            taker->_Holding = picture;
            picture->OnPlaced();
            picture->_T->SetPosition(taker->_SetPos->Position());
            return;
        }
        if (glm::distance(picture->_T->Position(), grabbedFrom) < kTapDistance) InnerPlayClip(picture->_Audio);
        picture->_T->SetPosition(grabbedFrom);
    }

    Ref<DragablePicture> TappedPicture() const {
        for (const Ref<DragablePicture>& picture : _AllItems) {
            if (WCH::Tapped(picture->_Box)) return picture;
        }
        return nullptr;
    }

    // A slot with a picture that has something to say; an empty one is passed over.
    Ref<DragableSlot> TappedSlot() const {
        for (const Ref<DragableSlot>& slot : _AllSlots) {
            if (slot->_Holding && slot->_Holding->_Audio && WCH::Tapped(slot->_Container)) return slot;
        }
        return nullptr;
    }

    // The paw: all slots must be full; then right, or the misplaced pictures go back and a hint follows.
    Routine<Step> Check() {
        _state = AUDIO_VO;
        _CheckButton->node->SetActive(false);
        _menuBar->ShowInstructions(false);
        Lock();
        const bool full = std::ranges::all_of(_AllSlots, [](const auto& slot) { return bool(slot->_Holding); });
        if (!full) {
            co_await Say(_DebesCompletarAntesDeAvanzar);
            Unlock();
            _CheckButton->node->SetActive(true);
            co_return Step::Idle;
        }
        if (std::ranges::all_of(_AllSlots, [](const auto& slot) { return slot->IsRight(); })) {
            ScoreTurn();
            Utils::StopLiveAudios();
            co_await Seconds(PlaySFXGood());
            Unlock();
            co_return Step::Done;
        }
        Utils::StopLiveAudios();
        co_await Seconds(PlaySFXBad());
        for (const Ref<DragableSlot>& slot : _AllSlots) {
            if (slot->IsRight()) continue;
            slot->_Holding->Reset();
            slot->_Holding = nullptr;
        }
        const int errors = TurnMisses();
        CountMiss();
        _menuBar->ShowInstructions(false);
        Lock();
        if (errors < 2) {
            co_await Say(errors == 0 ? _PrimeraPista : _OtraPista);
            for (const Ref<DragableSlot>& slot : _AllSlots) {
                if (slot->IsRight()) continue;
                slot->SelfComplete();
                break;
            }
            co_await Seconds(1);
            co_await Say(_AhoraSigueTu);
            Unlock();
            _CheckButton->node->SetActive(true);
            co_return Step::Idle;
        }
        co_await Say(_AllWrong);
        for (const Ref<DragableSlot>& slot : _AllSlots) {
            if (slot->IsRight()) continue;
            slot->SelfComplete();
            co_await Seconds(1);
        }
        Unlock();
        co_return Step::Done;
    }

    // One picture's clip at a time; the same picture again silences it.
    void InnerPlayClip(AudioClipRef PlayMe) {
        _menuBar->ShowInstructions(false);
        Lock();
        if (_Tween) {
            _Tween.Kill(false);
            _Tween = {};
        }
        if (_LastClip && _LastClip == PlayMe) {
            Utils::StopLiveAudios();
            _LastClip = nullptr;
            Unlock();
            return;
        }
        const float length = Globals::PlayClip(PlayMe, true, 1);
        _Tween = RueTween::Time(length, node).OnComplete([this] {
            _LastClip = nullptr;
            _Tween = {};
            Unlock();
        });
        _LastClip = PlayMe;
    }

    // The story line leaves, and the mascot introduces the questions and steps aside.
    Routine<> SecondPartAnimation() {
        _state = AUDIO_VO;
        _Slots->SetPosition(kGroupsAway);
        _Pictures->SetPosition(kGroupsAway);
        co_await Seconds(0.5f);
        _Quimbor->node->SetPosition(kMascotSpeaks);
        co_await Talk(_IntroConflicto);
        co_await Seconds(0.5f);
        bool arrived = false;
        const Ref<Node> mascot = _Quimbor->node;
        RueTween::Generic(
            1, [mascot](float t) { mascot->SetPosition(Utils::Lerp(kMascotSpeaks, kMascotAside, t)); }, node)
            .OnComplete([&arrived] { arrived = true; });
        while (!arrived) co_await NextFrame();
    }

    Routine<> AskFirstQuestion() {
        const Question conflict{_FirstQuestionObj,
                                _QuestionOneImages,
                                {_FQ_Opt1, _FQ_Opt3, _FQ_Opt4},
                                _FQ_Opt2,
                                _FirstQuestionWrong,
                                _FirstQuestionTotallyWrong,
                                _FirstQuestionRight,
                                false};
        _state = INSTRUCTION;
        ShowQuestion(conflict);
        SetAudioTextInstruction(kConflictQuestion, _InstructionFirstQuestion);
        _menuBar->ShowInstructions(false);
        Lock();
        co_await Talk(_InstructionFirstQuestion);
        Unlock();
        co_await Answer(conflict);
    }

    Routine<> AskSecondQuestion() {
        const Question solution{
            _SecondQuestionObj,   _QuestionTwoImages,          {_SQ_Opt1, _SQ_Opt4, _SQ_Opt2}, _SQ_Opt3,
            _SecondQuestionWrong, _SecondQuestionTotallyWrong, _SecondQuestionRight,           true};
        _state = INSTRUCTION;
        ShowQuestion(solution);
        co_await Seconds(1);
        _menuBar->ShowInstructions(false);
        Lock();
        SetAudioTextInstruction(kSolutionQuestion, _InstructionSecondQuestion);
        co_await Talk(_SecondQuestionQuib);
        Unlock();
        co_await Answer(solution);
    }

    // The question's screen, its pictures fading in one after another.
    void ShowQuestion(const Question& question) {
        question.screen->SetActive(true);
        for (size_t i = 0; i < question.images.size(); ++i) {
            const Ref<Sprite> image = question.images[i];
            image->color = Color{0, 0, 0, 0};
            RueTween::Generic(
                1, [image](float t) { image->color = Utils::Lerp(Color{0, 0, 0, 0}, Color{}, t); }, image->node)
                .Delay(0.2f * static_cast<float>(i));
        }
    }

    // 2 at the first try, 1 at the second; after two misses the right picture is shown, for nothing.
    Routine<> Answer(Question question) {
        BeginTurn(2, 1);
        while (true) {
            _state = GAME;
            const bool wrong =
                std::ranges::any_of(question.wrong, [](const auto& option) { return WCH::Tapped(option); });
            if (!wrong && !WCH::Tapped(question.right)) {
                co_await NextFrame();
                continue;
            }
            _state = AUDIO_VO;
            if (!wrong) break;
            Utils::StopLiveAudios();
            co_await Seconds(PlaySFXBad());
            if (CountMiss()) {
                _menuBar->ShowInstructions(false);
                Lock();
                co_await Talk(question.wrongClip);
                Unlock();
                continue;
            }
            for (const Ref<Collider>& option : question.wrong) option->node->SetActive(false);
            _menuBar->ShowInstructions(false);
            Lock();
            ShowRightPicture(question.right);
            co_await Talk(question.totallyWrongClip);
            Unlock();
            if (!question.second) co_await Seconds(1);
            question.screen->SetActive(false);
            co_return;
        }
        for (const Ref<Collider>& option : question.wrong) option->node->SetActive(false);
        ShowRightPicture(question.right);
        Utils::StopLiveAudios();
        co_await Seconds(PlaySFXGood());
        _menuBar->ShowInstructions(false);
        Lock();
        co_await Talk(question.rightClip);
        Unlock();
        if (!question.second) question.screen->SetActive(false);
        ScoreTurn();
        co_await NextFrame();
    }

    // It glides to the middle of the screen and grows; nothing waits for it.
    void ShowRightPicture(Ref<Collider> option) {
        const Ref<Node> picture = option->node;
        const Vec3 from = picture->Position();
        RueTween::Generic(
            0.6f,
            [picture, from](float t) {
                picture->SetPosition(Utils::Lerp(from, kChosenPlace, t));
                const float scale = Utils::Lerp(1.0f, kChosenScale, t);
                picture->localScale = {scale, scale, 1};
            },
            picture);
    }

    // The mascot's mouth moves while the clip plays, which stops all else first unless told not to.
    Routine<> Talk(AudioClipRef clip, bool stopOthers = true) {
        _Quimbor->PlayHappyTalk();
        co_await Seconds(Globals::PlayClip(clip, stopOthers, 1));
        _Quimbor->PlayHappyShut();
    }
    Routine<> Say(AudioClipRef clip) { co_await Seconds(Globals::PlayClip(clip, true, 1)); }
    void Lock() { _menuBar->LockQuibButton(true); }
    void Unlock() { _menuBar->LockQuibButton(false); }

    AudioClipRef _Intro, _Secuencia, _Instructions, _DebesCompletarAntesDeAvanzar, _PrimeraPista, _OtraPista, _AllWrong,
        _AhoraSigueTu, _FinPrimeraActividad, _IntroConflicto, _InstructionFirstQuestion, _FirstQuestionWrong,
        _FirstQuestionRight, _FirstQuestionTotallyWrong, _SecondQuestionQuib, _InstructionSecondQuestion,
        _SecondQuestionWrong, _SecondQuestionRight, _SecondQuestionTotallyWrong;
    Ref<DragablePicture> _Item1, _Item2, _Item3, _Item4, _Item5, _Item6, _Item7, _Item8;
    std::vector<Ref<DragablePicture>> _AllItems;
    Ref<DragableSlot> _Slot1, _Slot2, _Slot3, _Slot4, _Slot5, _Slot6, _Slot7, _Slot8;
    std::vector<Ref<DragableSlot>> _AllSlots;
    Ref<Collider> _CheckButton;
    // Wrong checks so far.
    Ref<Node> _Slots, _Pictures;
    Ref<Node> _FirstQuestionObj, _SecondQuestionObj;
    Ref<Collider> _FQ_Opt1, _FQ_Opt2, _FQ_Opt3, _FQ_Opt4;
    std::vector<Ref<Sprite>> _QuestionOneImages;
    Ref<Collider> _SQ_Opt1, _SQ_Opt2, _SQ_Opt3, _SQ_Opt4;
    std::vector<Ref<Sprite>> _QuestionTwoImages;
    Ref<QuimborHeadFront> _Quimbor;
    Ref<Node> _Seq;
    // The picture clip playing, and the timer that ends it.
    AudioClipRef _LastClip;
    RueTweener _Tween;
};

QUIMBOR_COMPONENT(W08R01A03);
QUIMBOR_SLOT(W08R01A03, RPW08R01A03);

}  // namespace
}  // namespace quimbor
