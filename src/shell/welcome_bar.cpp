#include "shell/welcome_bar.h"

#include "engine/tween/tween.h"

namespace quimbor {
namespace {

const TweenOptions kSlide{.time = 0.5f, .ease = Ease::Linear, .local = true};
const TweenOptions kUnroll{.time = 0.9f, .ease = Ease::Linear};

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

Routine<> WelcomeBar::ShowAndHideSequence(std::vector<std::string> texts, std::vector<AudioClipRef> clips,
                                          float delay) {
    co_await Seconds(delay);
    co_await Tween::MoveTo(node, _showPos, kSlide);
    co_await Tween::ScaleTo(_whiteBar, {1, 1}, kUnroll);
    for (size_t i = 0; i < std::min(texts.size(), clips.size()); ++i) {
        _text->text = texts.at(i);
        co_await Seconds(_AudioSource->Play(clips.at(i)) + 1);
    }
    _text->text.clear();
    co_await Tween::ScaleTo(_whiteBar, {0, 1}, kUnroll);
    co_await Tween::MoveTo(node, _hidePos, kSlide);
}

}  // namespace quimbor
