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
    // The text lies on the bar, so that the first unrolls with it and the last rolls up with it: the bar is never
    // seen empty, and the voice begins as it unrolls.
    for (size_t i = 0; i < std::min(texts.size(), clips.size()); ++i) {
        _text->text = texts.at(i);
        float said = _AudioSource->Play(clips.at(i)) + 1;
        if (i == 0) {
            co_await Tween::ScaleTo(_whiteBar, {1, 1}, kUnroll);
            said -= kUnroll.time;
        }
        co_await Seconds(std::max(0.0f, said));
    }
    co_await Tween::ScaleTo(_whiteBar, {0, 1}, kUnroll);
    _text->text.clear();
    co_await Tween::MoveTo(node, _hidePos, kSlide);
}

}  // namespace quimbor
