/*
 * Plays a listening game: a melody sounds and the player picks the matching picture.
 * LoadGameObjectsScripts builds and wires the scene, then StartActivity shuffles the order and
 * launches IntroSequence, which waits until OnNextButton changes the state. NextInstrument deals a
 * turn, Update turns a tap into an option index, and CorrectSequence or IncorrectSequence answers
 * it and shows the arrow that leads to NextInstrument again. _state decides which input counts,
 * and _progress selects the current answer, so the moment at which it is raised matters.
 */
#include "templates/words/identify_instrument.h"

#include <cmath>

#include "activity_frame/menu_bar.h"
#include "activity_frame/quimbor_head_front.h"
#include "activity_frame/score_screen.h"
#include "core/utils/collections.h"
#include "core/utils/objects.h"
#include "engine/clock.h"
#include "engine/collision/collider.h"
#include "engine/collision/physics.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_animator.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace quimbor {
namespace {

constexpr int kPointsPerTurn = 4;
constexpr int kPointsPerMiss = 2;

void PlayAll(Ref<Node> dancers, std::string_view clip) {
    for (const Ref<SpriteAnimator>& dancer : dancers->GetAllInTree<SpriteAnimator>()) dancer->Play(clip);
}

}  // namespace

void IdentifyInstrument::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
    schema.Message("OnNextButton", &IdentifyInstrument::OnNextButton);
    schema.Message("OnInstrumentButton", &IdentifyInstrument::OnInstrumentButton);
}

// Looks up in two steps: _progress picks an entry of the shuffled indexes, and that entry picks
// the instrument. If the indexes begin 3, 0, the first turn asks for instruments[3] and the second
// for instruments[0]. It needs RandomizeInstrumentIndexes to have run, and it names the next
// answer as soon as _progress is raised.
const std::string& IdentifyInstrument::CurrentInstrument() const {
    return Table().instruments.at(Table().instrumentIndexes.at(_progress));
}

const std::string& IdentifyInstrument::InstrumentType(const std::string& instrument) const {
    return Table().instrumentsTypes.at(instrument);
}

void IdentifyInstrument::Start() {
    _progress = 0;
    _progressLimit = 4;
    IBaseGameLogic::Start();
    // Set last, so that this value stands whatever the base Start leaves in _state.
    _state = INITIATING;
}

Routine<> IdentifyInstrument::LoadGameObjectsScripts() {
    _background = node->Child(0);
    _dancers = node->Child("Dancers");
    _introInstruments = node->Child("IntroInstruments");

    _quib = Instantiate(Table().quibPrefab, node);
    _quib->name = "Quimbor";
    // QuibPosition reads the mascot's own depth, so the node must exist before this call.
    _quib->SetPosition(QuibPosition());
    _quibScript = _quib->Get<QuimborHeadFront>();
    co_await Until([this] { return _quibScript->Ready(); });
    _quibScript->LoadBody(Table().setting);
    _quibScript->LoadHat(Table().setting);

    _cornerColorButtons = Instantiate(Table().cornerColorButtons, node);
    _cornerColorButtons->name = "CornerColorButtons";
    for (int i = 0; i < 2; ++i) {
        _musicNotesParticles[i] = _cornerColorButtons->Child("MusicNoteParticle" + std::to_string(i))->Get<Particles>();
    }
    // Walks both emitter slots, so it has to follow the loop that fills them.
    PlayMusicParticles(false);
    const Ref<Node> center = _cornerColorButtons->Child("CenterSprites");
    _centerCollider = center->Get<BoxCollider>();
    _spriteRendererCenter = center->Child("Sprite")->Get<Sprite>();
    _spriteRendererCenter->SetImage(Table().spritesPath + Table().setting);
    _spriteAnswerGO = center->Child("AnswerSprite");
    _spriteRendererAnswer = _spriteAnswerGO->Get<Sprite>();
    // Zero scale hides the answer picture and also serves as a mark: NextInstrument takes any
    // other scale to mean that the last turn revealed it.
    _spriteAnswerGO->localScale = Vec3{0};
    _nextButton = center->Child("NextButton")->Get<Button>();
    _nextButton->target = node;
    _nextButton->message = "OnNextButton";
    Utils::RenderGameObjectAndChilds(_nextButton->node, false);

    // The intro's own arrow, in the bottom right corner, sends the same message.
    const Ref<Node> introArrow = Instantiate(Table().cornerColorButtons + "Intro", node);
    introArrow->name = "IntroNextButton";
    _introNextButton = introArrow->Get<Button>();
    _introNextButton->target = node;
    _introNextButton->message = "OnNextButton";
    _introNextButton->SetEnabled(false);
    Utils::RenderGameObjectAndChilds(introArrow, false);

    // Colliders and sprites are collected in one pass, so one index means the same option in
    // _colorButtons, _spritesRenderers and, once a turn is dealt, _instruments. The colliders stay
    // off until EnableInteractions wakes them.
    for (const Ref<Node>& option : _cornerColorButtons->Child("Buttons")->Children()) {
        _colorButtons.push_back(option->Child("Collider")->Get<Collider2D>());
        _colorButtons.back()->SetEnabled(false);
        _spritesRenderers.push_back(option->Child("Sprite")->Get<Sprite>());
    }
    _cornerColorButtons->SetActive(false);

    for (const Ref<Button>& button : _introInstruments->GetAllInTree<Button>()) {
        button->target = node;
        // OnInstrumentButton picks its clip by the name of a node, so each button gives its own
        // node as the origin.
        button->origin = button->node;
        button->message = "OnInstrumentButton";
    }
    Utils::RenderGameObjectAndChilds(_introInstruments, false);
    co_await IBaseGameLogic::LoadGameObjectsScripts();
}

Routine<> IdentifyInstrument::OpenActivity() {
    _menuBar->EnableQuibButton(false);
    _scoreScreen->perfectScore = {Clip("QuibYouDidIt"), Clip("outro"), Clip("QuibPressFlashingArrow")};
    // Started and stopped at once just to obtain a handle, which ShowNextButton later restarts and
    // stops.
    _cRoutineNextButton = StartRoutine(NextButtonScale(_nextButton->node));
    _cRoutineNextButton.Stop();
    co_await IBaseGameLogic::StartActivity();
    co_await Seconds(1);
}

Routine<> IdentifyInstrument::StartActivity() {
    co_await OpenActivity();
    // Has to come before the first turn, since CurrentInstrument reads the shuffled indexes.
    Table().RandomizeInstrumentIndexes();
    StartRoutine(IntroSequence());
}

Routine<> IdentifyInstrument::IntroSequence() {
    _state = INTRO;
    co_await QuibTalkSequence("introQuibPart00");
    PlayAll(_dancers, "Dance");
    co_await Say("music");
    PlayAll(_dancers, "Idle");
    co_await QuibTalkSequence("introQuibPart01");

    // Only the height changes on the way out; x and depth are kept so that the mascot drops
    // straight down.
    const Vec3 home = _quib->Position();
    co_await MoveQuib({home.x, -800, home.z}, 0.5f);
    _quib->SetActive(false);
    co_await Seconds(1);

    co_await FadeInInstrument(_introInstruments);
    Utils::EnableTk2dButtonGameObjectAndChilds(_introInstruments, true);
    Utils::RenderGameObjectAndChilds(_introNextButton->node, true);
    _introNextButton->SetEnabled(true);
    _cRoutineIntroNextButton = StartRoutine(IntroNextButtonScale());
    // OnNextButton answers the intro arrow only in this state, and it sets the state back to
    // INTRO, which ends the wait below.
    _state = WAIT_FOR_USER;
    co_await While([this] { return _state == WAIT_FOR_USER; });
    _cRoutineIntroNextButton.Stop();
    // The mascot comes back where the instruments were.
    Utils::RenderGameObjectAndChilds(_introInstruments, false);
    co_await Seconds(1);

    _quib->SetActive(true);
    co_await MoveQuib(QuibPosition(), 0.5f);
    co_await Say(_quibScript, "QuibIntro");
    co_await InstructAndLeave(_quibScript);
    _quib->SetActive(false);

    // Started on its own and not awaited, so the intro nodes are put away without waiting for the
    // first melody to end.
    StartRoutine(NextInstrument());
    _introInstruments->SetActive(false);
    _dancers->SetActive(false);
}

Routine<> IdentifyInstrument::FadeInInstrument(Ref<Node> instrumentsParent) {
    // Each presentation is awaited, so the instruments appear one after another in table order.
    for (const std::string& key : Table().instruments) co_await PresentInstrument(instrumentsParent, key);
}

Routine<> IdentifyInstrument::PresentInstrument(Ref<Node> instrumentsParent, std::string key) {
    // The intro node must have a child named exactly like the table key, and that child needs a
    // "white" cover of its own.
    const Ref<Node> instrument = instrumentsParent->Child(key);
    Utils::RenderGameObjectAndChilds(instrument, true);
    co_await NextFrame();
    // Not awaited, so the cover fades while the melody plays.
    StartRoutine(AlphaSprite(instrument->Child("white")->Get<Sprite>(), 0, 0.5f));
    co_await Say(key + "SFX");
}

// The wrong options are of other families than the answer, each once, as many as the panel has buttons.
Routine<> IdentifyInstrument::NextInstrument() {
    if (_progress >= _progressLimit) co_return Finish();
    BeginTurn(kPointsPerTurn, kPointsPerMiss);
    // Compares exactly with zero, which works because ScaleGameObject finishes by assigning the
    // target itself.
    if (Vec2(_spriteAnswerGO->localScale) != Vec2(0)) {
        const Vec3 from = _spriteAnswerGO->localScale;
        // Twice the distance per second makes the shrink last about half a second from any size:
        // from scale 1 the distance is 1.73 and the speed 3.46.
        co_await ScaleGameObject(_spriteAnswerGO, Vec3{0}, 2 * glm::distance(from, Vec3{0}));
    }
    if (!_cornerColorButtons->ActiveSelf()) {
        _cornerColorButtons->SetActive(true);
        PlayMusicParticles(false);
    }
    _quib->SetActive(false);
    _background->SetActive(false);

    const std::string& answer = CurrentInstrument();
    Strings others;
    for (const std::string& key : Table().instruments) {
        // The answer shares its own family, so this test leaves it out too and it cannot appear
        // twice.
        if (InstrumentType(key) != InstrumentType(answer)) others.push_back(key);
    }
    others = Utils::ShuffleList(others);
    // The answer goes in first so that the cut at the panel's size can never drop it. With four
    // buttons, it would be joined by the first three of the shuffled others.
    _instruments = {answer};
    for (const std::string& other : others) {
        if (_instruments.size() == _spritesRenderers.size()) break;
        _instruments.push_back(other);
    }
    // Shuffled a second time, or the answer would always sit on the first button.
    _instruments = Utils::ShuffleList(_instruments);
    for (size_t i = 0; i < _spritesRenderers.size(); ++i) {
        // A table too short for the panel leaves its last buttons empty.
        const bool shown = i < _instruments.size();
        _spritesRenderers[i]->node->Parent()->SetActive(shown);
        if (shown) _spritesRenderers[i]->SetImage(Table().spritesPath + _instruments[i]);
    }
    _spriteRendererAnswer->SetImage(Table().spritesPath + answer + "Center");

    // The turn opens only after the melody has been played through.
    co_await PlayMusic();
    OpenTurn();
}

void IdentifyInstrument::Update() {
    if (_state != GAME || !Input::Down()) return;
    const Vec2 point = Input::WorldPosition();
    // Taps at or above the menu's edge belong to the menu and are ignored here.
    if (point.y >= _menuBar->MenuSpace()) return;
    // Any collider under the point ends the handling, option or not; the centre is tried only when
    // nothing was hit.
    if (const Ref<Collider2D> hit = Physics2D::OverlapPoint(point)) {
        const auto option = std::ranges::find(_colorButtons, hit);
        if (option != _colorButtons.end()) OnOptionClick(static_cast<int>(option - _colorButtons.begin()));
        return;
    }
    // Treats the centre as a circle around the world origin, with half the box's width as its
    // radius. For a box 200 wide, a tap at (60, 80) is 100 away and replays the melody, while (80,
    // 80) is about 113 away and does nothing.
    if (std::hypot(point.x, point.y) <= _centerCollider->WorldBounds().Size().x / 2)
        _cRoutine = StartRoutine(PlayMusic());
}

void IdentifyInstrument::OnOptionClick(int option) {
    // A melody cut short never reaches the end of PlayMusic, where the notes are hidden and the
    // flag is cleared, so both are done here.
    PlayMusicParticles(false);
    StopInstructionCoroutinesKaraokes();
    _cRoutinePlaying = false;
    EnableInteractions(false);
    StartRoutine(CurrentInstrument() == _instruments.at(option) ? CorrectSequence() : IncorrectSequence());
}

Routine<> IdentifyInstrument::CorrectSequence() {
    co_await Right(0.5f);
    EnableInteractions(false);
    co_await Say(CurrentInstrument() + "Correct");
    co_await Say(CurrentInstrument() + "SFX");
    // Raised only after the last clip named by CurrentInstrument, which from here on means the
    // next turn's answer.
    ++_progress;
    StopInstructionCoroutinesKaraokes();
    ShowNextButton(true);
    EnableInteractions(true);
}

Routine<> IdentifyInstrument::IncorrectSequence() {
    // True means another try: the hint is spoken and the same turn reopens with _progress
    // unchanged, so the answer and the options stay as they are.
    if (co_await Miss(0.5f)) {
        co_await Say(Table().instrumentsHints.at(CurrentInstrument()));
        co_return OpenTurn();
    }
    Play("errorPart00");
    StartRoutine(
        ScaleGameObject(_spriteAnswerGO, Vec3{1}, glm::distance(_spriteAnswerGO->localScale, Vec3{1}) / 0.98f));
    co_await Silence();
    co_await Seconds(0.5f);
    co_await Say(CurrentInstrument(), 2);
    ++_progress;
    StopInstructionCoroutinesKaraokes();
    ShowNextButton(true);
    EnableInteractions(true);
}

// Both arrows send this message, and the state tells them apart: WAIT_FOR_USER means the intro's
// arrow, and the three turn states mean the panel's. In other states it stops the sounds and does
// nothing more.
void IdentifyInstrument::OnNextButton() {
    Utils::StopLiveAudios();
    if (_state == WAIT_FOR_USER) {
        Utils::RenderGameObjectAndChilds(_introNextButton->node, false);
        _introNextButton->SetEnabled(false);
        _introNextButton->node->SetActive(false);
        _state = INTRO;
    } else if (_state == GAME || _state == CORRECT || _state == ERROR) {
        // Switches the arrow off before the next turn starts, so a second tap cannot start
        // NextInstrument twice.
        EnableInteractions(false);
        ShowNextButton(false);
        StartRoutine(NextInstrument());
    }
}

void IdentifyInstrument::OnInstrumentButton(Ref<Node> instrument) {
    // Cuts off the previous instrument, so that quick taps do not pile up sounds.
    Utils::StopLiveAudios();
    Play(instrument->name + "SFX");
}

Routine<> IdentifyInstrument::PlayMusic() {
    _cRoutinePlaying = true;
    PlayMusicParticles(true);
    co_await Say(CurrentInstrument() + "SFX");
    PlayMusicParticles(false);
    _cRoutinePlaying = false;
}

void IdentifyInstrument::PlayMusicParticles(bool play) {
    for (const Ref<Particles>& notes : _musicNotesParticles) notes->node->SetActive(play);
}

Routine<> IdentifyInstrument::QuibTalkSequence(std::string clip) {
    Play(clip);
    _quibScript->PlayHappyTalk();
    // Waits on live audio in general and not on this clip alone, so another sound still playing
    // keeps the mouth moving.
    co_await While(Utils::LiveAudios);
    _quibScript->PlayHappyShut();
    co_await NextFrame();
}

Routine<> IdentifyInstrument::MoveQuib(Vec3 target, float seconds) {
    // The speed is fixed from the whole distance at the start: 400 units in 0.5 seconds gives 800
    // a second, about 13 per frame at 60 frames.
    const float speed = glm::distance(_quib->Position(), target) / seconds;
    while (glm::distance(_quib->Position(), target) > 0.1f) {
        const Vec3 position = _quib->Position();
        // Capped at what is left, so a long frame cannot overshoot. The loop stops within 0.1 of
        // the target without snapping to it, and that margin also keeps normalize away from a zero
        // vector.
        const float step = std::min(speed * Time::Delta(), glm::distance(position, target));
        _quib->SetPosition(position + glm::normalize(target - position) * step);
        co_await NextFrame();
    }
}

Routine<> IdentifyInstrument::AlphaSprite(Ref<Sprite> sprite, float targetAlpha, float speed) {
    while (std::abs(sprite->color.a - targetAlpha) > 0.1f) {
        // Covers a share of the remaining gap in each frame, so the fade slows as it nears its end
        // and speed is a rate, not a duration. From 1 to 0 at 0.5 it takes about 4.6 seconds to
        // come within 0.1, and then jumps to the target.
        sprite->color.a = std::lerp(sprite->color.a, targetAlpha, speed * Time::Delta());
        co_await NextFrame();
    }
    sprite->color.a = targetAlpha;
}

void IdentifyInstrument::ShowNextButton(bool show) {
    Utils::RenderGameObjectAndChilds(_nextButton->node, show);
    if (show) {
        StartRoutine(_cRoutineNextButton);
    } else {
        _cRoutineNextButton.Stop();
    }
}

// Breathes between its size and a fifth larger, resting at its size half of the time.
Routine<> IdentifyInstrument::NextButtonScale(Ref<Node> arrow) {
    arrow->localScale = Vec3{1};
    while (true) {
        // The scale stays at 1 until the sine passes 0.5 and is held at 1.2 from 0.7 on; a sine of
        // 0.6 gives 1.1.
        const float s = std::clamp(static_cast<float>(std::sin(Time::Now())) + 0.5f, 1.0f, 1.2f);
        arrow->localScale = {s, s, 1};
        co_await NextFrame();
    }
}

Routine<> IdentifyInstrument::IntroNextButtonScale() {
    return NextButtonScale(_introNextButton->node);
}

// Moves the scale towards the target at a steady speed, and sets it once within a tenth.
Routine<> IdentifyInstrument::ScaleGameObject(Ref<Node> go, Vec3 targetScale, float speed) {
    while (glm::distance(go->localScale, targetScale) > 0.1f) {
        const Vec3 towards = targetScale - go->localScale;
        // The fraction is capped at 1 so that a long frame lands on the target instead of passing
        // it. The loop condition keeps the length above 0.1, so the division is never by zero.
        go->localScale += towards * std::min(1.0f, speed * Time::Delta() / glm::length(towards));
        co_await NextFrame();
    }
    go->localScale = targetScale;
}

// In CORRECT and ERROR the options and the centre stay off whatever is asked: only the Next arrow may wake.
void IdentifyInstrument::EnableInteractions(bool enable) {
    if (_state == GAME || _state == CORRECT || _state == ERROR) {
        const bool options = _state == GAME && enable;
        for (const Ref<Collider2D>& option : _colorButtons) option->SetEnabled(options);
        _centerCollider->SetEnabled(options);
        const Ref<Sprite> arrow = _nextButton->node->Get<Sprite>();
        // The arrow wakes only if it is already visible, which is why callers run
        // ShowNextButton(true) before EnableInteractions(true).
        _nextButton->SetEnabled(enable && arrow->visible);
    }
    IBaseGameLogic::EnableInteractions(enable);
}

// Bottom centre, 160 above the screen's edge.
Vec3 IdentifyInstrument::QuibPosition() const {
    const Vec3 bottom = Camera::Main()->ViewportToWorld({0.5f, 0});
    return {bottom.x, bottom.y + 160, _quib->Position().z};
}

}  // namespace quimbor
