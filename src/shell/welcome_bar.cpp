#include "shell/welcome_bar.h"

#include "engine/render/mask.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace quimbor {
namespace {

const TweenOptions kSlide{.time = 0.5f, .ease = Ease::Linear, .local = true};
const TweenOptions kUnroll{.time = 0.9f, .ease = Ease::Linear};
// Taller than the bar, so that no letter is cut at the top or the bottom.
constexpr float kWindowHeight = 120;

}  // namespace

QUIMBOR_COMPONENT(WelcomeBar);

void WelcomeBar::Declare(Schema& schema) {
    schema.Field("hidePos", _hidePos);
    schema.Field("showPos", _showPos);
    schema.Field("whiteBar", _whiteBar);
    schema.Field("text", _text);
    schema.Field("audioSource", _AudioSource);
}

void WelcomeBar::ShowWelcome(std::vector<std::string> texts, std::vector<AudioClipRef> clips, float delay) {
    StartRoutine(ShowAndHideSequence(std::move(texts), std::move(clips), delay));
}

void WelcomeBar::ShowWelcome(std::string text, AudioClipRef clip, float delay) {
    ShowWelcome(std::vector{std::move(text)}, std::vector{std::move(clip)}, delay);
}

// The first text unrolls with the bar and the last rolls up with it, so that the bar is never seen empty.
Routine<> WelcomeBar::ShowAndHideSequence(std::vector<std::string> texts, std::vector<AudioClipRef> clips,
                                          float delay) {
    const size_t count = std::min(texts.size(), clips.size());
    if (count == 0) co_return;
    co_await Seconds(delay);
    _text->text = texts.front();
    co_await Tween::MoveTo(node, _showPos, kSlide);
    co_await Unroll(1);
    for (size_t i = 0; i < count; ++i) {
        _text->text = texts.at(i);
        co_await Seconds(_AudioSource->Play(clips.at(i)) + 1);
    }
    co_await Unroll(0);
    _text->text.clear();
    co_await Tween::MoveTo(node, _hidePos, kSlide);
}

// Only as much of the text shows as the bar covers.
Tween WelcomeBar::Unroll(float to) {
    TweenOptions options = kUnroll;
    options.onStep = [this] {
        const float width = _whiteBar->Get<Sprite>()->Size().x * _whiteBar->localScale.x;
        const Ref<Mask> window = node->Get<Mask>();
        window->size = Vec2(width, kWindowHeight);
        window->center = Vec2(width / 2, 0);
    };
    return Tween::ScaleTo(_whiteBar, {to, 1}, options);
}

}  // namespace quimbor
