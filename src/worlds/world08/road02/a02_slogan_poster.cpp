/*
 * Runs one activity as a single chain of awaited routines: an opening animation, a board that is
 * polled frame by frame, and a screen where finished posters can be saved. StartActivity holds the
 * order, and each stage returns only when it is over, so the next can rely on what it left on
 * screen. The pickers and the file saver do their own input handling and report back by return
 * value, while this class decides which of them is asked first in a frame. The menu bar's mascot
 * button is locked and unlocked around the stretches where speech or saving must not be
 * interrupted.
 */
#include "activity_frame/base_game_logic.h"
#include "activity_frame/loading_screen.h"
#include "core/input_b.h"
#include "core/tween/component_tweens.h"
#include "core/tween/rue_tween.h"
#include "core/utils/pointer.h"
#include "engine/clock.h"
#include "engine/input/input.h"
#include "templates/typed/typed_answer_kit.h"
#include "worlds/world08/road02/poster_aids.h"

namespace quimbor {
namespace {

using W07Aids::WCH;
using namespace W08Aids;

struct RPW08R02A02 : ResourcePathsOpeningOnly {};

constexpr auto kInstruction =
    "Elige una imagen y el mensaje que será tu eslogan. Cuando lo tengas listo, presiona mi huella.";
// Where a picture goes on the poster when it is chosen, resized or turned.
constexpr Vec3 kPictureHome{-296.2653f, -30.755316f, 0};
// Both are white and differ only in alpha, so a Lerp between them fades a sprite without tinting
// it.
constexpr Color kClear{1, 1, 1, 0}, kWhite{1, 1, 1, 1};
constexpr float kShowResult = 6;

// After a street scene in which people put up a recycling sign, the child makes an ecology poster: one of five
// pictures, which she moves, resizes and turns, and one of five slogans in a size and a colour. Done with both gives
// the whole score. Then she may keep any of nine ready-made posters as a picture file, one at a time, until Done.
class W08R02A02 : public GameLogic<RPW08R02A02> {
public:
    void Declare(Schema& schema) override {
        GameLogic::Declare(schema);
        schema.Field("_SloganPicker", _SloganPicker);
        schema.Field("_PosterPicker", _PosterPicker);
        schema.Field("_FileSaver", _FileSaver);
        schema.Field("_First", _First);
        schema.Field("_Second", _Second);
        schema.Field("_Intro", _Intro);
        schema.Field("_Instructions", _Instructions);
        schema.Field("_TooSoon", _TooSoon);
        schema.Field("_Rima", _Rima);
        schema.Field("_Directo", _Directo);
        schema.Field("_GranPublicista", _GranPublicista);
        schema.Field("_MeHagoGrande", _MeHagoGrande);
        schema.Field("_GenialSlogan", _GenialSlogan);
        schema.Field("_Outro", _Outro);
        schema.Field("_Intro1", _Intro1);
        schema.Field("_Intro2", _Intro2);
        schema.Field("_Intro3", _Intro3);
        schema.Field("_InSloganInstructions", _InSloganInstructions);
        schema.Field("_DoneButton", _DoneButton);
        schema.Field("_IntructionButton", _IntructionButton);
        schema.Field("_Quimbor", _Quimbor);
        schema.Field("_QuimborTween", _QuimborTween);
        schema.Field("_StreetView", _StreetView);
        schema.Field("_FinalGameBG", _FinalGameBG);
        schema.Field("_SelectAPictureBG", _SelectAPictureBG);
        schema.Field("_Sign", _Sign);
        schema.Field("_People", _People);
        schema.Field("_Auto1", _Auto1);
        schema.Field("_Auto2", _Auto2);
        schema.Field("_Auto3", _Auto3);
        schema.Field("_Auto4", _Auto4);
        schema.Field("_AutoTarget1", _AutoTarget1);
        schema.Field("_AutoTarget2", _AutoTarget2);
        schema.Field("_SignEnd", _SignEnd);
        schema.Field("_PeopleEnd", _PeopleEnd);
        schema.Field("_RoomGO", _RoomGO);
        schema.Field("_StreetViewGO", _StreetViewGO);
        schema.Field("_SavingFileText", _SavingFileText);
        schema.Field("_SavingFileGO", _SavingFileGO);
    }

private:
    Routine<> StartActivity() override {
        _progress = 0;
        _progressLimit = 1;
        _menuBar->LockQuibButton(true);
        // The qualified name runs IBaseGameLogic's own version and bypasses any override in
        // between.
        co_await IBaseGameLogic::StartActivity();
        // The wait ends as soon as one of the three tests fails, so a missing or inactive loading
        // screen does not hold up the animation. The null test has to stay first.
        co_await While(
            [this] { return _loadingScreen && _loadingScreen->node->Active() && _loadingScreen->Progress() < 1; });
        _state = INTRO;
        co_await Animation();

        _menuBar->LockQuibButton(false);
        co_await Seconds(1);
        ShowBoard(true);
        co_await WCH::ShowSkippableInstructions(_menuBar, _Instructions, kInstruction);
        co_await Flow();

        _state = OUTRO;
        _menuBar->ShowInstructions(false);
        _menuBar->LockQuibButton(true);
        ShowBoard(false);
        co_await Seconds(1);
        // One tween drives both backgrounds in opposite directions: at t = 0.25 the new one has
        // alpha 0.25 and the old one 0.75.
        co_await Fade(1, [this](float t) {
            _SelectAPictureBG->color = Utils::Lerp(kClear, kWhite, t);
            _FinalGameBG->color = Utils::Lerp(kWhite, kClear, t);
        });
        _Second->SetActive(true);
        _FileSaver->node->SetActive(true);
        co_await Seconds(PlayAudioClip(_Outro));
        _menuBar->LockQuibButton(true);
        co_await SelectSaveOrPass();
        co_await EndActivity();
        _menuBar->LockQuibButton(false);
    }

    void ShowBoard(bool show) {
        _First->SetActive(show);
        _SloganPicker->node->SetActive(show);
        _PosterPicker->node->SetActive(show);
    }

    // A tween from 0 to 1 over `seconds`, waited for.
    Routine<> Fade(float seconds, RueTweener::FloatCallback step) {
        // The handle reads as true while the tween runs, and that is what the wait polls. The step
        // may capture the caller's this because the caller stays suspended here until the tween
        // ends.
        const RueTweener tween = RueTween::Generic(seconds, std::move(step), node);
        co_await While([tween] { return static_cast<bool>(tween); });
    }

    // Starts the move and returns at once; a caller that needs the end must wait on the handle.
    // The start point is fixed at the call, even with a delay, but the target's position is read
    // at each step.
    static RueTweener Move(Ref<Node> piece, Ref<Node> target, float seconds, float delay = 0) {
        const Vec3 from = piece->Position();
        return RueTween::Generic(
                   seconds,
                   [piece, target, from](float t) { piece->SetPosition(Utils::Lerp(from, target->Position(), t)); },
                   piece)
            .Delay(delay);
    }

    // The mascot tells what the street is doing, and the street puts up its sign while the cars go by.
    Routine<> Animation() {
        _QuimborTween->Do();
        co_await Seconds(1.5f);
        co_await Talk(_Intro1, 1);
        co_await Talk(_Intro2, 0.8f);
        _QuimborTween->DoBackwards();
        co_await Seconds(1);
        co_await Fade(1, [this](float t) { _StreetView->color = Utils::Lerp(kClear, kWhite, t); });
        co_await Seconds(1);

        // The clip is not waited for, so it plays over the sign and the people moving in.
        PlayAudioClip(_Intro3);
        Move(_Sign, _SignEnd, 1);
        Move(_People, _PeopleEnd, 1);
        co_await Seconds(3);
        // Cars 1 and 2 share one target, cars 3 and 4 the other, and they set off 0.8 seconds
        // apart. Waiting for the last is enough: it ends at 2.4 + 3 = 5.4 seconds, after the
        // others at 3, 3.8 and 4.6.
        Move(_Auto1, _AutoTarget1, 3);
        Move(_Auto3, _AutoTarget2, 3, 0.8f);
        Move(_Auto2, _AutoTarget1, 3, 1.6f);
        const RueTweener last = Move(_Auto4, _AutoTarget2, 3, 2.4f);
        co_await While([last] { return static_cast<bool>(last); });
        co_await Seconds(1);
        co_await Fade(1, [this](float t) { _FinalGameBG->color = Utils::Lerp(kClear, kWhite, t); });
        // Switched off only once the fade has ended, so the street does not vanish while the new
        // background is still half transparent.
        _StreetViewGO->SetActive(false);
        _RoomGO->SetActive(false);
    }

    // PlayAudioClip gives the clip's length in seconds, which keeps the talking face on for just
    // as long as the voice.
    Routine<> Talk(AudioClipRef clip, float pause) {
        _Quimbor->PlayHappyTalk();
        co_await Seconds(PlayAudioClip(clip));
        _Quimbor->PlayHappyShut();
        co_await Seconds(pause);
    }

    // Paired with Out: each branch of Flow that calls this must reach Out before it goes on or
    // returns, or the mascot button stays locked.
    void In() {
        _menuBar->ShowInstructions(false);
        _menuBar->LockQuibButton(true);
    }
    void Out() { _menuBar->LockQuibButton(false); }

    // Whether the pointer may act on the board now: not behind the exit dialog or a pause.
    static bool Free() { return !Input::Modal() && Time::scale != 0; }

    // The board, a frame at a time, until Done is pressed with a picture and a slogan chosen.
    Routine<> Flow() {
        // Indexed by the picker's _SelectedSlogan, so the order here must match the picker's
        // slogans, 0 to 4.
        const std::array answers{_Rima, _Directo, _GranPublicista, _MeHagoGrande, _GenialSlogan};
        const Ref<Node> picture = _PosterPicker->_TargetTransform;
        while (true) {
            _state = GAME;
            InputB::Stamp();
            // A press in the picture's box takes the picture along, whatever else lies under it.
            if (Free() && InputB::WasTouchedDown &&
                Utils::Bounds2D(_PosterPicker->_TargetBox).Contains(InputB::WorldTouchInside)) {
                // The picture moves by as much as the finger has moved since the press, so it does
                // not jump to centre itself under the finger. With the picture at (-296, -31), a
                // press at (-250, 0) and the finger now at (-200, 10), it goes to (-246, -21).
                const Vec2 grabbed = InputB::WorldTouchInside, from = picture->Position();
                while (InputB::WasTouchedDown) {
                    picture->SetPosition({from + InputB::WorldTouchInside - grabbed, 0});
                    co_await NextFrame();
                    InputB::Stamp();
                }
                // Lets the frame of the release pass, so that lifting the finger is not also read
                // as a tap on a button or picker.
                co_await NextFrame();
                continue;
            }
            // At most one branch acts in a frame: Done, then the help button, then the slogans,
            // then the pictures. The slogan branch is empty because InputCheck has already done
            // the work, and its true result keeps the picture picker from being asked too.
            if (WCH::Tapped(_DoneButton)) {
                In();
                _state = AUDIO_VO;
                // Hidden while the answer is handled, so it cannot be tapped twice. It comes back
                // only if something was still missing; that path changes no score and the loop
                // goes on.
                _DoneButton->node->SetActive(false);
                const int slogan = _SloganPicker->_SelectedSlogan;
                // A slogan of -1 means none is chosen yet; testing it here also keeps it away from
                // answers.at, which would throw.
                if (slogan != -1 && _PosterPicker->HasPicture()) {
                    ScoreWhole(Globals::maxScore);
                    co_await Seconds(PlaySFXGood());
                    co_await Seconds(PlayAudioClip(answers.at(slogan), true));
                    Out();
                    co_return;
                }
                co_await Seconds(PlaySFXBad());
                co_await Seconds(PlayAudioClip(_TooSoon, true));
                _DoneButton->node->SetActive(true);
                Out();
            } else if (WCH::Tapped(_IntructionButton)) {
                In();
                _state = AUDIO_VO;
                co_await Seconds(PlayAudioClip(_InSloganInstructions));
                Out();
                continue;
            } else if (_SloganPicker->InputCheck()) {
            } else if (_PosterPicker->InputCheck()) {
                // Any drag made before is lost here: resizing or turning a picture sends it home
                // just as choosing a new one does.
                picture->SetPosition(kPictureHome);
            }
            co_await NextFrame();
        }
    }

    // The nine posters, until Done. A tapped one is saved while "Guardando" counts its dots, and what became of it
    // shows for six seconds, in which no other is saved.
    Routine<> SelectSaveOrPass() {
        co_await NextFrame();
        while (true) {
            _state = GAME;
            if (WCH::Tapped(_FileSaver->_DoneButton)) co_return;
            if (!_FileSaver->Input()) {
                co_await NextFrame();
                continue;
            }
            _state = AUDIO_VO;
            _menuBar->LockQuibButton(true);
            _SavingFileGO->SetActive(true);
            _SavingFileText->text = "Guardando";
            // The save runs as a routine of its own while the loop below polls it. saving() must
            // already be true at the first test, or the loop is skipped and the result is read too
            // early.
            _FileSaver->StartRoutine(_FileSaver->SaveTextureToFile());
            float clock = 0;
            for (int dots = 0; _FileSaver->saving();) {
                clock += Time::Delta();
                // The clock restarts from zero and drops the remainder, so a dot step takes a
                // second or slightly more. The dots go 0, 1, 2, 3 and back to 0.
                if (clock >= 1) {
                    clock = 0;
                    dots = (dots + 1) % 4;
                    _SavingFileText->text = "Guardando" + std::string(dots, '.');
                }
                co_await NextFrame();
            }
            // Success plays a sound and shows where the file went; a failure shows the saver's
            // message in the same place, and the child can go on either way.
            if (_FileSaver->success()) {
                PlaySFXGood();
                _SavingFileText->text = SavePosterToFile::kSavedAt + _FileSaver->path();
            } else {
                _SavingFileText->text = _FileSaver->message();
            }
            co_await Seconds(kShowResult);
            _SavingFileText->text.clear();
            _SavingFileGO->SetActive(false);
            // Comes after path() or message() has been read and before Input() is asked again, so
            // the next save starts from a cleared saver.
            _FileSaver->Clear();
            _menuBar->LockQuibButton(false);
            co_await NextFrame();
        }
    }

    Ref<SloganPicker> _SloganPicker;
    Ref<PosterImagePicker> _PosterPicker;
    Ref<SavePosterToFile> _FileSaver;
    // _First is shown and hidden together with the two pickers; _Second comes on after the
    // backgrounds have crossed, for the ready-made posters.
    Ref<Node> _First, _Second;
    AudioClipRef _Intro, _Instructions, _TooSoon, _Rima, _Directo, _GranPublicista, _MeHagoGrande, _GenialSlogan,
        _Outro, _Intro1, _Intro2, _Intro3, _InSloganInstructions;
    // This _DoneButton ends the board; the file saver has another of the same name, which ends the
    // saving.
    Ref<Collider> _DoneButton, _IntructionButton;
    Ref<QuimborHeadFront> _Quimbor;
    Ref<TransformTween> _QuimborTween;
    Ref<Sprite> _StreetView, _FinalGameBG, _SelectAPictureBG;
    Ref<Node> _Sign, _People, _Auto1, _Auto2, _Auto3, _Auto4, _AutoTarget1, _AutoTarget2, _SignEnd, _PeopleEnd;
    Ref<Node> _RoomGO, _StreetViewGO;
    Ref<RichText> _SavingFileText;
    Ref<Node> _SavingFileGO;
};

QUIMBOR_COMPONENT(W08R02A02);
QUIMBOR_SLOT(W08R02A02, RPW08R02A02);

}  // namespace
}  // namespace quimbor
