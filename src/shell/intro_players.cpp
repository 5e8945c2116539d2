/*
 * Plays one of two greetings and then loads the menu that the scene names. The video version
 * gathers its two endings, a press and a timer, in one flag that a single routine waits for. The
 * narrated version runs its slides beside the sound, and a press stops its routines and loads the
 * menu directly.
 */
#include "core/globals.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "engine/tween/tween.h"
#include "engine/video/video_player.h"

namespace quimbor {

// Turns a menu's name in the data into its value, so a new menu needs an entry here before a scene
// can name it.
void Read(const Data& data, Globals::Menus& menu) {
    using enum Globals::Menus;
    menu = data.Choose<Globals::Menus>({{"QuimborIntro", QuimborIntro},
                                        {"Login", Login},
                                        {"WorldSelection", WorldSelection},
                                        {"ActivitySelection", ActivitySelection}});
}

// What both of Quimbor's greetings share: any press skips them, and a menu opens afterwards.
class IntroPlayer : public Component {
public:
    void Declare(Schema& schema) override { schema.Field("menuToLoad", _menuToLoad); }

protected:
    static bool AnyPress() {
        // Letters and digits arrive as typed text, while keys that write nothing have to be listed
        // here to count as a press.
        constexpr std::array kKeys{Key::Escape, Key::Enter, Key::Tab,  Key::Backspace, Key::Delete, Key::Left,
                                   Key::Right,  Key::Up,    Key::Down, Key::Home,      Key::End};
        return Input::Down() || !Input::TypedText().empty() || std::ranges::any_of(kKeys, Input::KeyDown);
    }

    void GoToNextScene() { Globals::LoadMenu(_menuToLoad); }

private:
    Globals::Menus _menuToLoad = Globals::Menus::Login;
};

// Quimbor's greeting as a video.
class QuimborVideoClipIntro : public IntroPlayer {
public:
    void Declare(Schema& schema) override {
        // Without this call the menu's field would not be declared for this component.
        IntroPlayer::Declare(schema);
        schema.Field("videoClipPlayer", _videoClipPlayer);
    }

private:
    void Start() override { StartRoutine(VideoClipPlayback()); }

    void Update() override {
        // A press counts only while the video plays. It sets the flag instead of loading the menu,
        // so that VideoClipPlayback stays the one place that stops the video and moves on.
        if (_videoClipPlayer->IsPlaying() && AnyPress()) _isVideoClipComplete = true;
    }

    Routine<> VideoClipPlayback() {
        _videoClipPlayer->Play();
        // Runs beside this routine, so the wait below ends at the press or at the timer, whichever
        // comes first.
        StartRoutine(VideoClipState());
        co_await Until([this] { return _isVideoClipComplete; });
        _videoClipPlayer->Stop();
        for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
        GoToNextScene();
    }

    Routine<> VideoClipState() {
        // Half a second is left after the clip: one of 12 s ends the wait at 12.5 s. After a skip
        // this merely sets a flag that is already true.
        co_await Seconds(_videoClipPlayer->Length() + 0.5);
        _isVideoClipComplete = true;
    }

    Ref<VideoPlayer> _videoClipPlayer;
    bool _isVideoClipComplete = false;
};
QUIMBOR_COMPONENT(QuimborVideoClipIntro);

// Quimbor's greeting as a narration with captioned slides. It ends with the narration, or at any press.
class QuimborVideoClipIntroUiVer : public IntroPlayer {
public:
    void Declare(Schema& schema) override {
        IntroPlayer::Declare(schema);
        schema.Field("audioSource", audioSource);
        schema.Field("introImgs", introImgs);
        schema.Field("introTxt", introTxt);
        schema.Field("fadeInTime", fadeInTime);
        schema.Field("stayTime", stayTime);
        schema.Field("fadeOutTime", fadeOutTime);
    }

private:
    enum class TipoFade { FadeIN, FadeOUT };

    void Start() override { StartRoutine(Narrate()); }

    void Update() override {
        // Further presses must not load the menu again while this scene is still there.
        if (skipped || !AnyPress()) return;
        skipped = true;
        // Narrate would otherwise reach its own end and load the menu a second time.
        StopAllRoutines();
        GoToNextScene();
    }

    Routine<> Narrate() {
        co_await NextFrame();
        const float length = audioSource->Play();
        co_await Seconds(0.4);
        StartRoutine(RutinaVideo());
        // The narration alone sets the end, however many slides are left. One of 10 s leads to the
        // menu about 10.45 s after it began, counting the 0.4 s before the slides.
        co_await Seconds(length + 0.05);
        co_await NextFrame();
        GoToNextScene();
    }

    // With the default times a slide takes 0.4 + 1.3 + 0.4 = 2.1 s, so five need 10.5 s. Each
    // picture needs a caption at the same index, as at() throws when there is none.
    Routine<> RutinaVideo() {
        for (size_t i = 0; i < introImgs.size(); ++i) {
            // The caption's fade is not awaited, so it runs together with the picture's.
            FadeText(introTxt.at(i), fadeInTime, TipoFade::FadeIN);
            co_await FadeImagen(introImgs.at(i), fadeInTime, TipoFade::FadeIN);
            co_await Seconds(stayTime);
            FadeText(introTxt.at(i), fadeOutTime, TipoFade::FadeOUT);
            co_await FadeImagen(introImgs.at(i), fadeOutTime, TipoFade::FadeOUT);
        }
    }

    // Of a picture or a caption.
    template <class Graphic>
    static Tween Fade(Ref<Graphic> graphic, float timeFading, TipoFade tipoFade) {
        const float from = tipoFade == TipoFade::FadeIN ? 0 : 1;
        graphic->visible = true;
        // Set before the tween begins, so that a graphic just made visible does not flash at its
        // old alpha.
        graphic->color.a = from;
        const auto apply = [graphic](float alpha) { graphic->color.a = alpha; };
        // The goal is the opposite end: 0 goes to 1 for FadeIN, and 1 to 0 for FadeOUT.
        return Tween::Value(graphic->node, from, 1 - from, apply, {.time = timeFading, .ease = Ease::Linear});
    }
    static Tween FadeImagen(Ref<Sprite> image, float timeFading, TipoFade tipoFade) {
        return Fade(image, timeFading, tipoFade);
    }
    static Tween FadeText(Ref<RichText> text, float timeFading, TipoFade tipoFade) {
        return Fade(text, timeFading, tipoFade);
    }

    Ref<AudioSource> audioSource;
    std::vector<Ref<Sprite>> introImgs;
    std::vector<Ref<RichText>> introTxt;
    float fadeInTime = 0.4f, stayTime = 1.3f, fadeOutTime = 0.4f;
    bool skipped = false;
};
QUIMBOR_COMPONENT(QuimborVideoClipIntroUiVer);

}  // namespace quimbor
