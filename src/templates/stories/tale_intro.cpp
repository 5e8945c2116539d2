/*
 * Runs what happens before the first page: Quimbor's greeting, the choice among options and the
 * slide that clears the screen. The routines are building blocks that a tale awaits in turn, and
 * they meet in `_state`: AskForOption waits on it and OnOptionSelected changes it.
 * `_optionSelected` carries the choice on to BringChosenForward. Movement is done either by easing
 * frame by frame or by a tween of fixed length.
 */
#include "engine/render/camera.h"
#include "templates/stories/tale_swipe.h"

namespace quimbor {
namespace {

constexpr float kAsideX = -300;

// Each frame one of the node's vectors covers a part of what is left of its way, until it is within `arrival`.
Routine<> EaseTo(Ref<Node> node, Vec3 Node::* vector, Vec3 target, float speed, float arrival) {
    // PrepareOptions and OnOptionSelected leave the intro's objects hidden, so the node is shown
    // before it moves.
    Utils::RenderGameObjectAndChilds(node, true);
    // Steps shrink with the rest of the way and would never quite end, hence the arrival distance
    // and the exact value set after it. At speed 5 and 60 frames a second, a step covers a twelfth
    // of the rest.
    while (glm::distance((*node).*vector, target) > arrival) {
        (*node).*vector = Lerp((*node).*vector, target, speed * Time::Delta());
        co_await NextFrame();
    }
    (*node).*vector = target;
}

}  // namespace

Routine<> TaleSwipe::TaleIntro() {
    _state = INTRO;
    co_await Say(_quibScript, "QuibIntro");
    co_await OpenInstruction();
    co_await TalkUntilSilence();
    co_await Seconds(2);

    const float left = Camera::Main()->View().min.x;
    const std::vector<Slide> exits = {
        {_quib, left - QuibClearance()}, {Intro(), left - QuibClearance()}, {_BG, left - BookClearance()}};
    co_await SlideTogether(exits, _maxDistance);
    // Quimbor and the book are only switched off, since TaleOtro brings the same objects back.
    for (const Slide& exit : exits) exit.node->SetActive(false);
    CancelInstruction();
    OpenFirstPage();
}

// The slides are held by value, so they last across the frames this routine waits. Nothing stops
// early: a slide that has arrived keeps easing until the last one is there, and then all are set
// exactly on their targets.
Routine<> TaleSwipe::SlideTogether(std::vector<Slide> slides, float arrival) {
    const auto arrived = [arrival](const Slide& slide) {
        return std::abs(slide.node->Position().x - slide.x) <= arrival;
    };
    // The speed grows by 0.1 per frame, not per second: the tenth frame eases with 1.0, the
    // fiftieth with 5.0. This gives a slow start.
    for (float speed = 0.1f; !std::ranges::all_of(slides, arrived); speed += 0.1f) {
        for (const Slide& slide : slides) {
            Utils::X(slide.node, Lerp(slide.node->Position().x, slide.x, speed * Time::Delta()));
        }
        co_await NextFrame();
    }
    for (const Slide& slide : slides) Utils::X(slide.node, slide.x);
}

float TaleSwipe::QuibClearance() const {
    // Measured by the body's height: 200 high gives 300 beyond the edge of the view.
    return 1.5f * _quib->Child("Body")->Get<Renderer>()->WorldBounds().Size().y;
}

float TaleSwipe::BookClearance() const {
    return 2.5f * _BG->Get<Renderer>()->WorldBounds().Size().y;
}

// Returns once an option has been chosen. While it waits, the instruction button leads to the
// intro's own handler; the usual one is put back afterwards.
Routine<> TaleSwipe::AskForOption(std::string questionClip) {
    SetAudioTextInstruction(Table().introInstruction, Clip(questionClip));
    co_await OpenInstruction();
    co_await TalkUntilSilence();

    _menuBar->OnInstructionCallback = [this] { OnQuibIntroInstruction(); };
    // Has to come before EnableInteractions, which decides by the state what to enable.
    _state = WAIT_FOR_USER;
    EnableInteractions(true);
    co_await Until([this] { return _state == AUDIO_VO; });
    _menuBar->OnInstructionCallback = [this] { OnInstructionButton(); };
}

void TaleSwipe::OnQuibIntroInstruction() {
    // Pressing again replaces the running routine instead of adding a second one.
    _cRoutine.Stop();
    _cRoutine = StartRoutine(PlayIntroInstruction());
}

Routine<> TaleSwipe::PlayIntroInstruction() {
    // Waits for a sound to be live first, so that he talks along with it and not from the press
    // onwards.
    co_await Until(Utils::LiveAudios);
    co_await TalkUntilSilence();
}

Routine<> TaleSwipe::OnOptionSelected(Ref<Node> btn) {
    StopInstructionCoroutinesKaraokes();
    _quibScript->PlayHappyShut();
    co_await NextFrame();

    SetAudioTextInstruction(actRes->textQuibGameObjective, Clip("QuibGameObjective"));
    Utils::RenderGameObjectAndChilds(Intro(), false);
    // Stored before the state changes, because the state is what releases AskForOption.
    _optionSelected = btn->name;
    _state = AUDIO_VO;
    EnableInteractions(false);
}

// The clip plays on through the rest. With a start of 2 and a length of 1, he talks for 2 s, is
// still for 1 s and then talks until silence.
Routine<> TaleSwipe::SayWithRest(std::string key, float restStart, float restLength) {
    Play(key);
    _quibScript->PlayHappyTalk();
    co_await Seconds(restStart);
    _quibScript->PlayHappyShut();
    co_await Seconds(restLength);
    co_await TalkUntilSilence();
}

Routine<> TaleSwipe::TalkUntilSilence() {
    _quibScript->PlayHappyTalk();
    co_await Silence();
    _quibScript->PlayHappyShut();
}

Routine<> TaleSwipe::StepAside() {
    const Vec3 from = _quib->Position();
    // The speed is twice the distance, so the step takes half a second from anywhere: from x 0,
    // 300 / 600.
    co_await MoveQuib({kAsideX, from.y, from.z}, 2 * std::abs(from.x - kAsideX));
}

Routine<> TaleSwipe::MoveQuib(Vec3 targetPos, float speed) {
    const float distance = glm::distance(_quib->Position(), targetPos);
    // Without the check, a move to where he already stands could divide zero by zero, as StepAside
    // from its own target would.
    if (distance > 0) co_await Tween::MoveTo(_quib, targetPos, {.time = distance / speed, .ease = Ease::Linear});
}

Routine<> TaleSwipe::ScaleIntroGameObject(Vec3 targetScale, std::string gameObjectName, float speed, float delay) {
    if (delay > 0) co_await Seconds(delay);
    co_await EaseTo(Intro()->Child(gameObjectName), &Node::localScale, targetScale, speed, 0.01f);
}

Routine<> TaleSwipe::MoveIntroGameObject(Vec3 targetPos, std::string gameObjectName, float speed) {
    return EaseTo(Intro()->Child(gameObjectName), &Node::localPosition, targetPos, speed, 0.1f);
}

Routine<> TaleSwipe::PresentOptions(int firstClip) {
    // Stops at the first missing number, so the options must be numbered without a gap. With
    // `firstClip` 3, Option00 is told by intro03 and Option01 by intro04.
    for (int i = 0; Intro()->FindChild("Option0" + std::to_string(i)); ++i) {
        const std::string option = "Option0" + std::to_string(i);
        _quibScript->StartEyeTracking(Intro()->Child(option));
        StartRoutine(Say(_quibScript, "intro" + Utils::AddSerialSuffix(firstClip + i, 2)));
        co_await ScaleIntroGameObject(Vec3(1), option, 5, 0.25f * i);
        co_await Silence();
        co_await Seconds(0.5f);
    }
    co_await Seconds(1);
    _quibScript->StopEyeTracking();
}

Routine<> TaleSwipe::BringChosenForward() {
    _quibScript->StartEyeTracking(Intro()->Child(_optionSelected));
    // Runs beside the move below, so the option grows while it comes to the middle. The easing
    // also makes it visible again, alone among the options that the choice has hidden.
    StartRoutine(ScaleIntroGameObject({1.5f, 1.5f, 1}, _optionSelected, 5));
    co_await MoveIntroGameObject(Vec3(0), _optionSelected, 5);
    co_await Seconds(0.5f);
    _quibScript->StopEyeTracking();
}

Routine<> TaleSwipe::OpenTheBook() {
    _quibScript->LoadBody(Table().quibSpriteBody);
    // The qualified call runs this class's intro even where a derived class overrides it.
    co_await TaleSwipe::TaleIntro();
}

}  // namespace quimbor
