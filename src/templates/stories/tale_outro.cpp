#include "engine/render/camera.h"
#include "templates/stories/tale_swipe.h"

namespace quimbor {
namespace {

constexpr Vec2 kReplayPlace{-330, -200}, kNextPlace{330, -200};

}  // namespace

void TaleSwipe::OnNextButtonPressed() {
    _state = END;
    StopInstructionCoroutinesKaraokes();
    ShowQuibSwipeHint(false);
    Utils::RenderGameObjectAndChilds(_nextButton->node, false);
    EnableInteractions(false);
    _nextButton->message = "ToNextActivity";
    Utils::RenderGameObjectAndChilds(_taleGameObject, false);
    Finish();
}

Routine<> TaleSwipe::EndActivity() {
    OutroState();
    co_await TaleOtro();
    const Strings& lines = Table().audiosOutros;
    for (const std::string& line : lines) co_await Say(_quibScript, line, &line == &lines.back() ? 0 : 0.5f);
    co_await Seconds(1);

    ShowNavegationButtons(true);
    EnableInteractions(true);
    co_await Say(_quibScript, "QuibPressFlashingArrow");
}

// A tale saves its stars and hands in its result, but keeps no usage record and shows no score screen.
void TaleSwipe::OutroState() {
    _state = END;
    _menuBar->ShowMenuBar(false);
    endTime = Time::Calendar();
    HandInResult();
    SaveStars();
}

// Quimbor and the book come back from the right.
Routine<> TaleSwipe::TaleOtro() {
    const float right = Camera::Main()->View().max.x;
    _quib->SetActive(true);
    Utils::X(_quib, right + QuibClearance());
    _BG->SetActive(true);
    _BG->localRotation = FromEuler({0, 180, 0});
    Utils::X(_BG, right + BookClearance());
    // They stop in full view, so they glide all the way.
    co_await SlideTogether({{_quib, 0}, {_BG, right}}, 1);
}

void TaleSwipe::ShowNavegationButtons(bool show) {
    for (const Ref<Button>& button : {_replayButton, _homeButton, _nextButton}) {
        Utils::RenderGameObjectAndChilds(button->node, show);
    }
    _replayButton->node->SetXY(kReplayPlace);
    const Ref<Node> next = _nextButton->node;
    next->SetXY(kNextPlace);
    next->localScale = Vec3(1);
    Tween::ScaleTo(next, 1.2f, {.time = 0.3f, .ease = Ease::Linear, .loop = Loop::PingPong, .name = "Next"});
}

}  // namespace quimbor
