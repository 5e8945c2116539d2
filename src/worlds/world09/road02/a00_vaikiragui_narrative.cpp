#include "core/utils/objects.h"
#include "core/utils/text.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "support/unicode.h"
#include "templates/stories/interactive_text_tale.h"

namespace quimbor {
namespace {

struct RPW09R02A00 : RPInteractiveTextTaleSwipe {
    RPW09R02A00() {
        taleGameObject += "Cuento_vaikiragi";
        quibSpriteBody = "libro_vaikiragi";
        interactiveWords = {"ananás", "maika", "vi", "ikamata", "taporo", "kuri", "manu"};
    }
};

// Vaikiragui, a girl of Rapa Nui, tells of the Tapati. A tap on one of her words shows its picture beside it, until
// the next press or for five seconds of play.
class W09R02A00 : public InteractiveTextTaleSwipe {
protected:
    void Start() override {
        _wTipVisTime = 0;
        _wTipVisTimeLimit = 5;
        InteractiveTextTaleSwipe::Start();
    }

    void Update() override {
        if (_state == GAME) WordTipVisible();
        InteractiveTextTaleSwipe::Update();
    }

    void CaptureInitialPosition() override {
        _wTipVisTime = 0;
        Utils::RenderGameObjectAndChilds(_wTip, false);
        InteractiveTextTaleSwipe::CaptureInitialPosition();
    }

    Routine<> LoadGameObjectsScripts() override {
        _wTip = Instantiate("Prefabs/World09/Road02/Activity00/WordTip");
        _wTip->name = "WordTip";
        co_await Until([this] { return _wTip->TryGet<Renderer>() != nullptr; });
        _wTipRenderer = _wTip->Get<Renderer>();
        _wTipSprite = _wTip->Child(0)->Get<Sprite>();
        Utils::RenderGameObjectAndChilds(_wTip, false);
        co_await InteractiveTextTaleSwipe::LoadGameObjectsScripts();
    }

    // The tip stands at the top right of the word's middle letter, where it was first written on the page.
    Routine<> InteractionWithWord(std::string word, Ref<RichText> tmp) override {
        co_await NextFrame();
        for (const TextWord& written : tmp->Words()) {
            if (ToLower(written.text) != word) continue;
            const TextCharacter& middle = tmp->Character(written.first + (written.last - written.first) / 2);
            const Vec3 at = tmp->node->Position() + middle.corners[2];
            _wTip->SetXY({at.x, at.y});
            Utils::RenderGameObjectAndChilds(_wTip, true);
            _wTipSprite->SetSprite(Utils::NormalizeString(word));
            _wTipVisTime = 0;
            break;
        }
    }

    void WordTipVisible() {
        if (!_wTipRenderer->visible) return;
        _wTipVisTime += Time::Delta();
        if (_wTipVisTime >= _wTipVisTimeLimit) Utils::RenderGameObjectAndChilds(_wTip, false);
    }

    float _wTipVisTime = 0;
    float _wTipVisTimeLimit = 5;
    Ref<Renderer> _wTipRenderer;
    Ref<Sprite> _wTipSprite;
    Ref<Node> _wTip;
};

QUIMBOR_COMPONENT(W09R02A00);
QUIMBOR_SLOT(W09R02A00, RPW09R02A00);

}  // namespace
}  // namespace quimbor
