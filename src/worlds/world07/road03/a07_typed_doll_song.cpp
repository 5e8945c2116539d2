#include <algorithm>
#include <array>

#include "activity_frame/base_game_logic.h"
#include "core/tween/easer.h"
#include "core/tween/rue_tween.h"
#include "engine/collision/collider.h"
#include "engine/render/sprite.h"
#include "karaoke/karaoke_station.h"
#include "templates/typed/typed_answer_kit.h"

namespace quimbor {
namespace {

using namespace W07Aids;

// The doll song reads nothing but its two opening clips: all else is in its scene.
struct RPW07R03A07 : ResourcePathsActivity {
    RPW07R03A07() {
        audioQuibIntro = audiosPath + "intro";
        audioQuibGameObjective = audiosPath + "Instructions";
    }
};

constexpr auto kListen = "Escucha la canción.";
constexpr auto kTypingInstruction = "Escribe con el teclado las palabras que faltan, y presiona la huella de Quimbor.";
// While the second half is sung, the first stays coloured.
constexpr float kFirstHalfStaysColoured = 15.85f;
constexpr float kSongSpeed = 0.8f;
constexpr float kFlyTime = 1.6f;
constexpr Vec2 kOffScreen{1000, 0};

// The song, each gap's word in brackets.
constexpr auto kSong =
    "Tengo una [muñeca]\nde pelo color miel;\nla acuesto en su [cama]\ny la tapo muy bien.\n\n"
    "Temprano en la mañana\ncocinamos las dos;\nseguimos la [receta],\n¡y qué rico sabor!\n\n"
    "Ponemos la mesa\ncon un plato y una flor,\ny a mi muñeca le presto\nmi mejor [tenedor].";

// Anita sings a song about her doll, in two halves, its words lit as they are sung. Then its four missing words are
// typed one by one: each box flies in from the right, its speaker sings the lines around its gap, and the paw checks
// it. A word gives 4 at the first try, one less for each miss, and nothing after the third, when the box writes it.
class W07R03A07 : public GameLogic<RPW07R03A07, TypedAnswerActivity> {
public:
    void Declare(Schema& schema) override {
        TypedAnswerActivity::Declare(schema);
        schema.Field("_Intro", _Intro);
        schema.Field("_Instructions", _Instructions);
        schema.Field("_Boxes", _Boxes);
        schema.Field("_AidCircleDisplay", _AidCircleDisplay);
        schema.Field("_EsasNoSonLasLetrasPista", _EsasNoSonLasLetrasPista);
        schema.Field("_TeDoyOtraPista", _TeDoyOtraPista);
        schema.Field("_EstasSonLasLetras", _EstasSonLasLetras);
        schema.Field("_Song1", _Song1);
        schema.Field("_Song2", _Song2);
        schema.Field("_Song3", _Song3);
        schema.Field("_Song4", _Song4);
        schema.Field("_EntireSongA", _EntireSongA);
        schema.Field("_EntireSongB", _EntireSongB);
        schema.Field("_Outro", _Outro);
        schema.Field("_KaraokeA", _KaraokeA);
        schema.Field("_TextToRedify", _TextToRedify);
        schema.Field("_KaraokeB", _KaraokeB);
        schema.Field("_ReplayOrPauseSongButton", _ReplayOrPauseSongButton);
        schema.Field("_NextButton", _NextButton);
        schema.Field("_ReplayOrPausePoemSprite", _ReplayOrPausePoemSprite);
        schema.Field("_WhenPlaying", _WhenPlaying);
        schema.Field("_WhenPaused", _WhenPaused);
        schema.Field("_Keyboard", _Keyboard);
    }

private:
    Routine<> StartActivity() override {
        _menuBar->LockQuibButton(true);
        co_await IBaseGameLogic::StartActivity();
        _state = INTRO;
        // The words are there while she is told to listen.
        co_await _KaraokeA->LoadSubtitle("");
        co_await _KaraokeB->LoadSubtitle("");
        co_await WCH::ShowSkippableInstructions(_menuBar, _Intro, kListen);
        co_await HandleSong();

        _menuBar->LockQuibButton(false);
        ShowTyping();
        SetupInitialKaraoke();
        co_await WCH::ShowSkippableInstructions(_menuBar, _Instructions, kTypingInstruction);
        const std::array songs{_Song1, _Song2, _Song3, _Song4};
        const std::array<void (W07R03A07::*)(), 4> setters{&W07R03A07::SetupKaraoke1, &W07R03A07::SetupKaraoke2,
                                                           &W07R03A07::SetupKaraoke3, &W07R03A07::SetupKaraoke4};
        for (size_t i = 0; i < _Boxes.size(); ++i) {
            const Ref<InputTypingBoxWithSound> box = _Boxes.at(i);
            co_await FlyOntoScreenAndDisplay(songs.at(i), box->_SoundButton, box->node, box, box->_CheckButton,
                                             _AidCircleDisplay, [this, setter = setters.at(i)] { (this->*setter)(); });
            if (i + 1 < _Boxes.size()) co_await Seconds(1.2f);
        }

        _AidCircleDisplay->ClearAll();
        _state = OUTRO;
        _menuBar->LockQuibButton(true);
        _menuBar->ShowInstructions(false);
        co_await Seconds(1.2f);
        co_await Seconds(PlayAudioClip(_Outro, true));
        co_await EndActivity();
    }

    // Sung until the next button is pressed; replay/pause stops the singing, or starts it again from the top.
    Routine<> HandleSong() {
        _NextButton->node->SetActive(true);
        _ReplayOrPauseSongButton->node->SetActive(true);
        co_await _KaraokeA->LoadSubtitle("");
        co_await _KaraokeB->LoadSubtitle("");
        bool done = false;
        while (!done) {
            Sing();
            for (float countdown = _PossibleTimeToWait; countdown > 0;) {
                const bool next = WCH::Tapped(_NextButton), replay = !next && WCH::Tapped(_ReplayOrPauseSongButton);
                if (next || replay) {
                    StopSinging();
                    countdown = 0;
                    done = next;
                } else {
                    countdown -= Time::Delta();
                }
                co_await NextFrame();
            }
            _ReplayOrPausePoemSprite->SetPicture(_WhenPaused);
            _state = GAME;
            for (bool replay = false; !done && !replay;) {
                replay = WCH::Tapped(_ReplayOrPauseSongButton);
                done = !replay && WCH::Tapped(_NextButton);
                co_await NextFrame();
            }
        }
        _NextButton->node->SetActive(false);
        _state = INTRO;
    }

    // The first half, and when it has been sung, the second. Each runs here, so that stopping it stops the singing
    // where it is: a skip never starts the second half.
    void Sing() {
        _state = AUDIO_VO;
        _PossibleTimeToWait = _EntireSongA->Length() + _EntireSongB->Length();
        _audSour->clip = _EntireSongA;
        _singing =
            StartRoutine(_KaraokeA->StartSubtitlingPerCharacter(_audSour, kFirstHalfStaysColoured, kSongSpeed, [this] {
                _audSour->clip = _EntireSongB;
                _singing = StartRoutine(_KaraokeB->StartSubtitlingPerCharacter(_audSour, 0.5f, kSongSpeed));
            }));
        _ReplayOrPausePoemSprite->SetPicture(_WhenPlaying);
    }

    void StopSinging() {
        _KaraokeA->UndoColoring();
        _KaraokeB->UndoColoring();
        Utils::StopLiveAudios();
        _singing.Stop();
    }

    // The sung words give way to the song's stanzas with their gaps, all above the keyboard; the pictures and the
    // song's buttons go.
    void ShowTyping() {
        if (const Ref<Node> song = node->Child("Song")) song->SetActive(false);
        if (const Ref<Node> stanzas = node->Child("Stanzas")) stanzas->SetActive(true);
        _ReplayOrPauseSongButton->node->SetActive(false);
        if (const Ref<Node> pictures = node->Child("Pictures")) pictures->SetActive(false);
    }

    // One box: it flies in, is answered, and goes two seconds later, leaving its word in the song.
    Routine<> FlyOntoScreenAndDisplay(AudioClipRef chunk, Ref<Collider> chunkButton, Ref<Node> boxNode,
                                      Ref<InputTypingBoxWithSound> box, Ref<Collider> checkButton,
                                      Ref<TypeYourAnswerCircleAid> circle, std::function<void()> updateText) {
        circle->ClearAll();
        const float z = boxNode->Position().z;
        boxNode->SetPosition({kOffScreen, z});
        co_await NextFrame();
        boxNode->SetActive(true);
        bool landed = false;
        RueTween::Generic(
            kFlyTime,
            [boxNode, z](float t) {
                boxNode->SetPosition({kOffScreen * (1 - Easer::EaseValue(EasingTypes::OutBounce, t)), z});
            },
            boxNode)
            .OnComplete([boxNode, z, &landed] {
                boxNode->SetPosition({0, 0, z});
                landed = true;
            });
        co_await While([&landed] { return !landed; });
        co_await CheckBox(box, checkButton, circle, chunkButton, chunk);
        circle->ClearAll();
        co_await Seconds(2);
        boxNode->SetActive(false);
        updateText();
    }

    // The kit's check of one box, with the song's lines in place of the whole song. The box's speaker sings them; the
    // paw checks at once, even while they are sung.
    Routine<> CheckBox(Ref<InputTypingBoxWithSound> box, Ref<Collider> checkButton, Ref<TypeYourAnswerCircleAid> circle,
                       Ref<Collider> chunkButton, AudioClipRef chunk) {
        WCH::BeginBox(*this);
        checkButton->node->SetActive(true);
        circle->ClearAll();
        box->_Text->text.clear();
        _state = GAME;
        while (true) {
            bool check = false;
            if (WCH::Tapped(box->_FocusBox)) {
                _menuBar->ShowInstructions(false);
                co_await Seconds(PlayAudioClip(box->_AidAudio, true));
                OpenKeyboard(box, checkButton);
                co_await NextFrame();
            } else if (WCH::Tapped(chunkButton)) {
                Log::Info("Replaying!");
                co_await NextFrame();
                _menuBar->ShowInstructions(false);
                _menuBar->LockQuibButton(true);
                for (float countdown = PlayAudioClip(chunk, true); countdown > 0;) {
                    if (WCH::Tapped(checkButton)) {
                        _menuBar->ShowInstructions(false);
                        checkButton->node->SetActive(false);
                        Utils::StopLiveAudios();
                        check = true;
                        break;
                    }
                    if (WCH::Tapped(box->_FocusBox)) {
                        Utils::StopLiveAudios();
                        _menuBar->ShowInstructions(false);
                        co_await Seconds(PlayAudioClip(box->_AidAudio, true));
                        OpenKeyboard(box, checkButton);
                        break;
                    }
                    if (WCH::Tapped(chunkButton)) {
                        Utils::StopLiveAudios();
                        break;
                    }
                    countdown -= Time::Delta();
                    co_await NextFrame();
                }
                _menuBar->LockQuibButton(false);
            }
            if (!check) {
                FollowKeyboard(box);
                if (!WCH::Tapped(checkButton)) {
                    co_await NextFrame();
                    continue;
                }
                _menuBar->ShowInstructions(false);
                checkButton->node->SetActive(false);
            }

            CloseKeyboard();
            _state = AUDIO_VO;
            if (WCH::Matches(box->_Text->text, box->_DesiredString)) {
                ScoreTurn();
                circle->ClearAll();
                Log::Info("Player passed");
                co_await Seconds(PlaySFXGood());
                co_await Seconds(PlayQuibCongrats());
                co_await NextFrame();
                co_return;
            }
            _menuBar->ShowInstructions(false);
            _menuBar->LockQuibButton(true);
            co_await Seconds(PlaySFXBad());
            CountMiss();
            co_await DisplayClue(box, TurnMisses(), circle);
            _menuBar->LockQuibButton(false);
            if (TurnMisses() >= WCH::kMostMisses) {
                co_await NextFrame();
                co_return;
            }
            checkButton->node->SetActive(true);
            box->_Text->text.clear();
            _state = GAME;
        }
    }

    Routine<> DisplayClue(Ref<InputTypingBoxWithSound> box, int misses, Ref<TypeYourAnswerCircleAid> circle) {
        co_await WCH::DisplayClue(*this, circle, box, misses, _EsasNoSonLasLetrasPista, _TeDoyOtraPista,
                                  _EstasSonLasLetras);
    }

    // The keyboard stays clear of the box and of its paw.
    void OpenKeyboard(Ref<InputTypingBoxWithSound> box, Ref<Collider> checkButton) {
        WCH::OpenKeyboard(_Keyboard, *box, {checkButton->node, box->_SoundButton->node});
        _keyboardHeld = true;
    }

    // What is typed shows in the box, in small letters, while the keyboard is open.
    void FollowKeyboard(Ref<InputTypingBoxWithSound> box) {
        if (_keyboardHeld) _keyboardHeld = WCH::FollowKeyboard(*box, _Keyboard);
    }

    void CloseKeyboard() {
        if (_Keyboard->IsOpen()) _Keyboard->Close();
        _keyboardHeld = false;
    }

    void SetupInitialKaraoke() { ShowGapped(0); }
    void SetupKaraoke1() { ShowGapped(1); }
    void SetupKaraoke2() { ShowGapped(2); }
    void SetupKaraoke3() { ShowGapped(3); }
    void SetupKaraoke4() { ShowGapped(4); }

    // The song with its first `filled` gaps written in, one stanza on each panel.
    void ShowGapped(int filled) {
        const std::string song = WCH::Gapped(kSong, filled);
        size_t from = 0;
        for (const Ref<RichText>& stanza : _TextToRedify) {
            const size_t end = std::min(song.find("\n\n", from), song.size());
            stanza->text = song.substr(from, end - from);
            from = std::min(end + 2, song.size());
        }
    }

    AudioClipRef _Intro, _Instructions;
    std::vector<Ref<InputTypingBoxWithSound>> _Boxes;
    Ref<TypeYourAnswerCircleAid> _AidCircleDisplay;
    AudioClipRef _EsasNoSonLasLetrasPista, _TeDoyOtraPista, _EstasSonLasLetras;
    AudioClipRef _Song1, _Song2, _Song3, _Song4, _EntireSongA, _EntireSongB, _Outro;
    Ref<KaraokeStation> _KaraokeA;
    // The song with its gaps, a stanza on each panel.
    std::vector<Ref<RichText>> _TextToRedify;
    Ref<KaraokeStation> _KaraokeB;
    Ref<Collider> _ReplayOrPauseSongButton, _NextButton;
    float _PossibleTimeToWait = 0;
    Ref<Sprite> _ReplayOrPausePoemSprite;
    PictureRef _WhenPlaying, _WhenPaused;

    Ref<OnScreenKeyboard> _Keyboard;

    // The half being sung, and whether the open box follows the keyboard.
    RoutineHandle _singing;
    bool _keyboardHeld = false;
};

QUIMBOR_COMPONENT(W07R03A07);
QUIMBOR_SLOT(W07R03A07, RPW07R03A07);

}  // namespace
}  // namespace quimbor
