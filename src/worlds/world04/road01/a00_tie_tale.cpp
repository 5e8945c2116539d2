#include "core/utils/objects.h"
#include "engine/input/button.h"
#include "engine/tween/tween.h"
#include "karaoke/simple_karaoke.h"
#include "templates/stories/tale_swipe.h"

namespace quimbor {
namespace {

struct RPW04R01A00 : RPTaleSwipe {
    RPW04R01A00() {
        taleGameObject += "Cuento_Corbata";
        introInstruction = "Elige la alternativa que te parezca presionando la huella de Quimbor.";
        textAudioClips = Numbered("corbata", 20);
        audiosIntros = Numbered("intro", 7);
        quibSpriteBody = "libro_corbata";
    }
};

// Quimbor reads three answers to what a tie is for, each coloured as he reads it; the child keeps one with his paw,
// and he puts on his own tie to tell the tale of a party where everybody had to wear one. The choice is not scored.
class W04R01A00 : public TaleSwipe {
public:
    void Declare(Schema& schema) override {
        TaleSwipe::Declare(schema);
        schema.Message("PlayOptionKaraoke", &W04R01A00::PlayOptionKaraoke);
    }

protected:
    Routine<> LoadMedia() override {
        co_await TaleSwipe::LoadMedia();
        _generalAudios["QuibIntro"] = Clip("intro06");
    }

    // A tap on an answer's card reads it again; its paw chooses it. Both wait until he has asked.
    Routine<> LoadGameObjectsScripts() override {
        co_await TaleSwipe::LoadGameObjectsScripts();
        for (int i = 0; i < std::ssize(Intro()->Children()); ++i) {
            const Ref<Node> option = Option(i);
            Wire(option->Child("TextBG"), "PlayOptionKaraoke", option->Child("Text"));
            Wire(option->Child("Button"), "OnOptionSelected", Intro()->Children().at(i));
        }
        _karaokeAudSrc = Intro()->Get<AudioSource>();
    }

    Routine<> TaleIntro() override {
        _state = INTRO;
        co_await StepAside();
        Intro()->Get<Renderer>()->visible = true;
        Play("intro00");
        co_await TalkUntilSilence();
        co_await Seconds(0.5f);

        for (int i = 0; i < kOptions; ++i) {
            _quibScript->StartEyeTracking(Option(i));
            Utils::RenderGameObjectAndChilds(Option(i), true);
            co_await Seconds(0.8f);
            co_await PlayOptionKaraoke(Option(i)->Child("Text"));
            co_await Silence();
            co_await Seconds(0.5f);
        }

        co_await Seconds(1);
        _quibScript->StopEyeTracking();
        co_await AskForOption("intro04");
        co_await Seconds(1);

        _quibScript->StopEyeTracking();
        _quibScript->LoadBody(Table().quibSpriteBody);
        Play("intro05");
        co_await TalkUntilSilence();
        co_await TaleSwipe::TaleIntro();
    }

    // The chosen answer stays, in the first answer's place; the others go at once.
    Routine<> OnOptionSelected(Ref<Node> btn) override {
        CancelInstruction();
        Utils::StopLiveAudios();
        _quibScript->PlayHappyShut();
        if (_currentSimpleKaraoke) _currentSimpleKaraoke->UndoColoring();
        co_await NextFrame();

        SetAudioTextInstruction(actRes->textQuibGameObjective, Clip("QuibGameObjective"));
        Utils::EnableTk2dButtonGameObjectAndChilds(Intro(), false);
        _optionSelected = btn->name;
        for (int i = 0; const Ref<Node>& option : Intro()->Children()) {
            if (option->name != _optionSelected) {
                option->SetActive(false);
            } else {
                option->Child("Button")->SetActive(false);
                if (i != 0) Tween::MoveTo(option, kChosenPlace, {.time = 1, .local = true});
            }
            ++i;
        }
        _quibScript->StartEyeTracking(Intro()->Child(_optionSelected));
        _state = AUDIO_VO;
        EnableInteractions(false);
    }

    // Reads an answer on the answers' own source, colouring it as far as the clip has got. Its clip is named after
    // the answer's number: the answer "Option01" reads "intro02".
    Routine<> PlayOptionKaraoke(Ref<Node> option) {
        if (_currentSimpleKaraoke) _currentSimpleKaraoke->UndoColoring();
        _currentSimpleKaraoke = option->Get<ISimpleKaraokeTMP>();
        const int number = option->Parent()->name.at(7) - '0' + 1;
        const AudioClipRef clip = Clip("intro0" + std::to_string(number));
        _karaokeAudSrc->Play(clip);
        _quibScript->PlayHappyTalk();
        while (Utils::LiveAudios()) {
            _currentSimpleKaraoke->SetProgress(_karaokeAudSrc->Position() / clip->Length());
            co_await NextFrame();
        }
        _currentSimpleKaraoke->SetProgress(1);
        _quibScript->PlayHappyShut();
    }

private:
    static constexpr int kOptions = 3;
    static constexpr Vec3 kChosenPlace{0, -200, 0};

    Ref<Node> Option(int i) const { return Intro()->Child("Option0" + std::to_string(i)); }

    void Wire(Ref<Node> at, std::string message, Ref<Node> origin) {
        const Ref<Button> button = at->Get<Button>();
        button->target = node;
        button->message = std::move(message);
        button->origin = std::move(origin);
        button->SetEnabled(false);
    }

    Ref<AudioSource> _karaokeAudSrc;
    Ref<ISimpleKaraokeTMP> _currentSimpleKaraoke;
};

QUIMBOR_COMPONENT(W04R01A00);
QUIMBOR_SLOT(W04R01A00, RPW04R01A00);

}  // namespace
}  // namespace quimbor
