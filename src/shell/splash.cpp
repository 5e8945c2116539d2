#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "login/admin_sesion_kvt.h"
#include "shell/logo.h"

namespace quimbor {

// The first scene: it sets up what lasts for the whole run, plays the logo, swaps it for Quimbor behind a black veil,
// and goes on to his greeting.
class IMainScene : public Component {
public:
    void Declare(Schema& schema) override {
        schema.Field("verText", _verText);
        schema.Field("veil", _veil);
    }

private:
    void Start() override {
        _verText->text = "Ver. " + Device::AppVersion();
        Time::scale = 1;
        Globals::originalScreenWidth = Screen::Width();
        Globals::originalScreenHeight = Screen::Height();
        Globals::originalScreenSize = Screen::Height() / 2;
        Globals::originalScreenAspect = Screen::Aspect();
        AdminSesionKVT::Instance();
        Globals::ForceSaveInstance();
        const auto names = Globals::save->GetSaveFilesNames();
        if (names && !names->empty()) Globals::save->RequestSaveDataCheck("guest");
        StartRoutine(AnimateSplash());
    }

    Routine<> AnimateSplash() {
        co_await SplashAnimation();
        GoToMenu();
    }

    Routine<> SplashAnimation() {
        const Ref<Node> logo = Scene::Get("Velmoria");
        co_await logo->Get<Velmoria>()->Animate();
        co_await FadeVeil(1, 0.1f);
        co_await Seconds(1);
        logo->SetActive(false);
        Scene::Get("Quimbor")->Get<Sprite>()->color = colors::kWhite;
        co_await FadeVeil(0, 0.01f);
        co_await Seconds(2);
    }

    // Faster and faster, and in one jump once it is near enough.
    Routine<> FadeVeil(float alpha, float nearEnough) {
        for (float timeMod = 0; std::abs(_veil->color.a - alpha) > nearEnough; timeMod += 0.002f) {
            _veil->color.a = Lerp(_veil->color.a, alpha, Time::Delta() + timeMod);
            co_await NextFrame();
        }
        _veil->color.a = alpha;
    }

    void GoToMenu() { Globals::LoadMenu(Globals::Menus::QuimborIntro); }

    Ref<RichText> _verText;
    Ref<Sprite> _veil;
};
QUIMBOR_COMPONENT(IMainScene);

// Writes the game's version in its node's text, if it has one.
class TextoVersion : public Component {
    void Start() override {
        if (const Ref<RichText> label = node->TryGet<RichText>()) label->text = "Versión " + Device::AppVersion();
    }
};
QUIMBOR_COMPONENT(TextoVersion);

class TextoVersionZHRN : public TextoVersion {};
QUIMBOR_COMPONENT(TextoVersionZHRN);

}  // namespace quimbor
