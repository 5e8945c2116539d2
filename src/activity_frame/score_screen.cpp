/*
 * Turns a score into stars and plays the closing sequence for that many. ScoreCatch stores the
 * count, which the later steps read, and starts one of three routines; each opens the screen,
 * sends the stars off with their sparks, waits, and then shows the buttons. The landing of the
 * highest star, not the routine, reports completion and starts the praise, so the praise and the
 * wait for the buttons run side by side.
 */
#include "activity_frame/score_screen.h"

#include "activity_frame/attention.h"
#include "core/globals.h"
#include "core/utils/objects.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/tween/tween.h"

namespace quimbor {
namespace {

constexpr int kMostStars = 3;
constexpr float kBeat = 0.1f;
// Long enough to enjoy the stars before there is something to choose.
constexpr float kSecondsBeforeButtons = 3;
constexpr float kPauseBetweenClips = 0.2f;

}  // namespace

QUIMBOR_COMPONENT(ScoreScreenGameLogic);

void ScoreScreenGameLogic::Declare(Schema& schema) {
    schema.Message("Replay", &ScoreScreenGameLogic::Replay);
    schema.Message("Home", &ScoreScreenGameLogic::Home);
    schema.Message("Next", &ScoreScreenGameLogic::Next);
}

void ScoreScreenGameLogic::OnCreate() {
    EnableButtons(false);
}

void ScoreScreenGameLogic::ScoreCatch(int score) {
    _stars = Globals::StarsForScore(score);
    // Cleared at each start, so ScoreComplete speaks of this run and not of an earlier one.
    _scoreComplete = false;
    StartRoutine(_stars == 1 ? CPlay9() : _stars == 2 ? CPlay14() : CPlay16());
}

// One star: the button that beckons is the one to try again.
Routine<> ScoreScreenGameLogic::CPlay9() {
    Open({{-332, -226}});
    co_await Seconds(kBeat);
    Burst(1);
    Fly(1, {-332, -51}, 0.5f);
    co_await Seconds(kSecondsBeforeButtons);
    EnableButtons(true);
    // The buttons appear 3.1 seconds after the start, and Replay begins to pulse a second later.
    co_await Seconds(1);
    Pulse("Replay", 0.3f);
}

Routine<> ScoreScreenGameLogic::CPlay14() {
    Open({{-332, -226}, {-3, -126}});
    Fly(1, {-332, -51}, 1);
    co_await Seconds(kBeat);
    Burst(1);
    co_await Seconds(kBeat);
    Fly(2, {-5, 56}, 0.5f);
    co_await Seconds(kBeat);
    Burst(2);
    co_await Seconds(kSecondsBeforeButtons);
    EnableButtons(true);
    Pulse("Next", 0.2f);
}

Routine<> ScoreScreenGameLogic::CPlay16() {
    static constexpr std::array<Vec2, kMostStars> kPlaces{{{-332, -51}, {-7, 56}, {337, -65}}};
    Open({{-332, -226}, {-7, -226}, {335, -235}});
    // Stars leave at 0, 0.2 and 0.4 seconds, each with its sparks 0.1 later. The third lands at
    // about 1.4, and the buttons come at about 3.5.
    for (int star = 1; star <= kMostStars; ++star) {
        if (star > 1) co_await Seconds(kBeat);
        Fly(star, kPlaces.at(star - 1), 1);
        co_await Seconds(kBeat);
        Burst(star);
    }
    co_await Seconds(kSecondsBeforeButtons);
    EnableButtons(true);
    Pulse("Next", 0.3f);
}

// The stars that were earned wait, tiny, at `starts`.
void ScoreScreenGameLogic::Open(const std::vector<Vec2>& starts) {
    // Only x and y change, so the camera keeps its depth.
    Camera::Main()->node->SetXY(node->Position());
    // Sets all three stars both ways, so a star switched off for an earlier score comes back when
    // it is earned.
    for (int star = 1; star <= kMostStars; ++star) Star(star)->SetActive(star <= _stars);
    for (int star = 1; star <= _stars; ++star) {
        // Star 1 takes entry 0. `starts` needs an entry for each earned star, as `at` throws on a
        // missing one.
        Star(star)->localPosition = {starts.at(star - 1), 2};
        Star(star)->localScale = Vec3(0.1f);
    }
}

void ScoreScreenGameLogic::Fly(int star, Vec2 place, float seconds) {
    TweenOptions flight{.time = seconds, .ease = Ease::Linear, .local = true};
    // Only the highest earned star carries the callback, so completion is reported once for each
    // score.
    if (star == _stars) flight.onComplete = [this] { PostScoreScreen(); };
    Tween::MoveTo(Star(star), Vec3(place, 1), flight);
    // Growth runs on the tween's default options; `seconds` times the flight alone.
    Tween::ScaleTo(Star(star), Vec3(1));
}

void ScoreScreenGameLogic::Burst(int star) {
    const auto sparks = node->Child(fmt::format("Star{}Particles", star))->Get<Particles>();
    // Set before playing, so the sparks go on after the first burst; nothing in this class stops
    // them.
    sparks->loop = true;
    sparks->Play();
}

void ScoreScreenGameLogic::PostScoreScreen() {
    _scoreComplete = true;
    if (OnScoreComplete) OnScoreComplete();
    StartRoutine(PlayAudioClips());
}

Routine<> ScoreScreenGameLogic::PlayAudioClips() {
    // A copy, because the routine sleeps between clips and a change to the list meanwhile would
    // upset the loop.
    const std::vector<AudioClipRef> praise = _stars == 1 ? badScore : _stars == 2 ? goodScore : perfectScore;
    for (const AudioClipRef& clip : praise) {
        if (clip) co_await Seconds(Globals::PlayClip(clip) + kPauseBetweenClips);
    }
}

void ScoreScreenGameLogic::EnableButtons(bool enable) {
    for (const char* button : {"Replay", "Home", "Next"}) Utils::RenderGameObjectAndChilds(node->Child(button), enable);
}

void ScoreScreenGameLogic::Pulse(std::string_view button, float seconds) {
    // The qualifier is needed: inside the class the plain name finds the member, which hides the
    // free function.
    quimbor::Pulse(node->Child(button), {.half = seconds});
}

void ScoreScreenGameLogic::Replay() {
    if (OnReplayBttn) OnReplayBttn();
}

void ScoreScreenGameLogic::Home() {
    if (OnHomeBttn) OnHomeBttn();
}

void ScoreScreenGameLogic::Next() {
    if (OnNextBttn) OnNextBttn();
}

Ref<Node> ScoreScreenGameLogic::Star(int star) const {
    return node->Child(fmt::format("Stars/Star{}gold", star));
}

}  // namespace quimbor
