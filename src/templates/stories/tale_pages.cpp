/*
 * Turns the pages of a tale by swipe and reads them aloud. While the state is GAME, Update takes
 * the pointer first, so that ScrollScreen moves the pages by this frame's input. A release sets
 * targets and `_autoScroll`; the pages then glide until `_atIn` and `_atOut` both hold, and
 * presses are ignored meanwhile. The arriving page starts its reading through `_cRoutine`, which
 * the next accepted press stops.
 */
#include "activity_frame/attention.h"
#include "engine/input/input.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "karaoke/karaoke_station.h"
#include "templates/stories/tale_swipe.h"

namespace quimbor {
namespace {

// A page let go to the right of this turns back; anywhere else, forward.
constexpr float kTurnBackX = 100;

}  // namespace

float TaleSwipe::OffScreenX() {
    // A view 1024 wide gives 2524.
    return Camera::Main()->View().Size().x + 1500;
}

void TaleSwipe::OpenFirstPage() {
    _atIn = false;
    _autoScroll = true;
    OpenTurn();
}

void TaleSwipe::Update() {
    if (_state != GAME) return;
    Color& background = Camera::Main()->background;
    background = Lerp(background, _talePageColors.at(_currentPageIndex), _smooth * 10 * Time::Delta());
    TrackPointer();
    TendSwipeHint();
    ScrollScreen();
    ScaleNextButton();
}

void TaleSwipe::TrackPointer() {
    // A press must begin inside the swipe area, but its release counts anywhere.
    if (Input::Down() && Utils::IsInsideRectTransform(_swipeRect)) CaptureInitialPosition();
    if (!_down) return;
    if (Input::Up()) {
        _down = false;
        SetDestinationPositions();
    } else {
        CalculateDeltaPosition();
    }
}

void TaleSwipe::CaptureInitialPosition() {
    if (_autoScroll) return;
    _cRoutine.Stop();
    Utils::StopLiveAudios();
    if (_currentKaraoke) _currentKaraoke->UndoColoring();
    _down = _tap = true;
    _downTick = 0;
    _pressX = Input::WorldPosition().x;
}

void TaleSwipe::CalculateDeltaPosition() {
    _downTick += Time::Delta();
    _pull = Input::WorldPosition().x - _pressX;
    // Once lost, the tap does not come back during this press, even if the finger returns to where
    // it began.
    if (_downTick >= _downTimeLimit || std::abs(_pull) >= _maxDistance) _tap = false;
}

void TaleSwipe::SetDestinationPositions() {
    _autoScroll = true;
    _atIn = false;
    // Kept for OnPageInPlace, which runs when the page has glided back.
    _tapped = _tap;
    if (_tap) {
        _cRoutine = StartRoutine(PageTapped());
    } else {
        TurnPage(_pull > kTurnBackX ? -1 : 1);
    }
}

void TaleSwipe::TurnPage(int step) {
    const int next = _currentPageIndex + step;
    // Past either cover, the page only glides back.
    if (next < 0 || next >= std::ssize(_talePages)) return;
    _previousPageIndex = std::exchange(_currentPageIndex, next);
    // Turning forward puts the new page at the right and sends the old one left; turning back
    // mirrors this. With 2524 and step -1, the new page starts at -2524 and the old one leaves for
    // 2524, from wherever it was let go.
    Utils::X(CurrentPage(), step * OffScreenX());
    _outX = -step * OffScreenX();
    _atOut = false;
}

void TaleSwipe::ScrollScreen() {
    if (_down) Utils::X(CurrentPage(), _pull);
    if (!_autoScroll) return;
    if (!_atIn && GlidePage(CurrentPage(), 0)) OnPageInPlace();
    if (!_atOut) _atOut = GlidePage(_talePages.at(_previousPageIndex), _outX);
    _autoScroll = !_atIn || !_atOut;
}

bool TaleSwipe::GlidePage(Ref<Node> page, float x) const {
    const float from = page->Position().x;
    const bool arrived = std::abs(from - x) <= 0.1f;
    // Easing alone would never reach the target, so the last 0.1 is a jump.
    Utils::X(page, arrived ? x : Lerp(from, x, _smooth * 10 * Time::Delta()));
    return arrived;
}

void TaleSwipe::OnPageInPlace() {
    _atIn = true;
    // A tap has started what it does already, which may be short or silent.
    if (!_tapped && !_cRoutine.Running()) _cRoutine = StartRoutine(PlayKaraoke());
    // The button's visibility must be settled before EnableInteractions, which enables it only if
    // it is shown.
    Utils::RenderGameObjectAndChilds(_nextButton->node, OnLastPage());
    EnableInteractions(true);
}

Routine<> TaleSwipe::PlayKaraoke() {
    // Pages count from 0, matching the numbers LoadMedia gives the clips.
    const std::string number = Utils::AddSerialSuffix(_currentPageIndex, 2);
    if (const Ref<Node> text = CurrentPage()->FindChild("Texto")) {
        _audSour->clip = Clip("taleAudioClip" + number);
        _currentKaraoke = text->Get<KaraokeStation>();
        co_await _currentKaraoke->StartSubtitlingPerCharacter(_audSour, 0.5f, 0.8f);
    } else {
        co_await Say("taleAudioClip" + number);
    }
    // Effects are optional per page and follow the reading.
    if (_activityAudios.contains("taleSFX" + number)) co_await Say("taleSFX" + number);
}

void TaleSwipe::ScaleNextButton() {
    const float scale = _nextButton->Enabled() ? Breathing() : 1;
    _nextButton->node->localScale = {scale, scale, 1};
}

void TaleSwipe::TendSwipeHint() {
    // Hiding also resets the tick, so any sound or page movement makes the wait for the hint start
    // over.
    if (Utils::LiveAudios() || !PageAtRest()) return ShowQuibSwipeHint(false);
    if (_quibSwipeAnim->Playing()) return;
    _quibSwipeTick += Time::Delta();
    if (_quibSwipeTick >= _quibSwipeTimeLimit) ShowQuibSwipeHint(true);
}

// The hint hides itself once it has played through.
void TaleSwipe::ShowQuibSwipeHint(bool show) {
    _quibSwipeTick = 0;
    _stopSwipeHintCoroutine.Stop();
    // The node is switched on before Play is called on its animation.
    _quibSwipeAnim->node->SetActive(show);
    if (show) _stopSwipeHintCoroutine = StartRoutine(StopQuibSwipeHint(_quibSwipeAnim->Play()));
}

Routine<> TaleSwipe::StopQuibSwipeHint(float seconds) {
    co_await Seconds(seconds);
    // This stops the very routine it is called from, so it has to remain the last step.
    ShowQuibSwipeHint(false);
}

}  // namespace quimbor
