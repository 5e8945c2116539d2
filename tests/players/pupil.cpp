/*
 * Plays an activity by finger, and throws where a child could not do the same. The constructor
 * waits for the activity and takes its node's name as the slot; PlayToTheEnd looks up that slot's
 * player and loops, waiting for the turn, checking the screen, letting the player act and pausing
 * a moment. Touches on nodes go through Reach, which finds an uncovered point, while those on bare
 * points need only be on screen. Each lift sets _lifted, from which RestFinger spaces the next
 * touch.
 */
#include "players/pupil.h"

#include "drive/scene_report.h"
#include "engine/collision/physics.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "players/player.h"

namespace quimbor {
namespace {

constexpr double kLongestLoad = 20;
constexpr double kLongestGame = 2400;
constexpr double kMoment = 0.1;
// The least seconds between screenshots while she plays, and while she only watches.
constexpr double kTurnInterval = 1;
constexpr double kWatchInterval = 6;
// A player that is stuck must not fill the disk.
constexpr int kMostShots = 150;
// Applies to the shorter side of a target's area, in world units.
constexpr float kSmallestTarget = 79;
constexpr float kSmallestText = 27.5f;
constexpr float kLongestInstruction = 9;
// No child's finger touches again sooner after it lifts; faster, one sound would start over itself.
constexpr double kBetweenTouches = 0.25;

void Require(bool condition, Ref<Node> subject, std::string_view otherwise) {
    if (!condition) throw std::runtime_error(fmt::format("{} {}", subject->Path(), otherwise));
}

Vec2 OnScreen(Vec2 worldPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera->View().Contains(worldPoint)) {
        throw std::runtime_error(fmt::format("the point ({}, {}) is off screen", worldPoint.x, worldPoint.y));
    }
    return camera->WorldToScreen({worldPoint, 0});
}

Rect AreaOf(Ref<Node> node) {
    // The collider comes first because it is what a touch hits. A node with neither gets an empty
    // area at its position: enough as the place of a drag, but too small for Reach.
    if (const Ref<Collider> collider = node->TryGet<Collider>()) return collider->WorldBounds().Flat();
    if (const Ref<Renderer> renderer = node->TryGet<Renderer>()) return renderer->WorldBounds().Flat();
    return Rect::Around(node->Position(), Vec2(0));
}

bool ShowsAnything(Ref<Node> node) {
    return std::ranges::any_of(node->Tree(), [](Ref<Node> part) { return IsVisible(*part); });
}

// Whether a press there goes to the target, and not to something in front of it.
bool Reaches(Vec2 point, Ref<Node> target) {
    if (!Camera::Main()->View().Contains(point)) return false;
    const Vec2 onScreen = OnScreen(point);
    // A button at the point takes the press before any collider, so a target behind it is not
    // reached. A target that is itself a button counts only when it is the one found here.
    if (const Ref<Button> button = Button::At(onScreen)) return button->node == target;
    return !target->TryGet<Button>() && (Physics::Pick(onScreen) == target || Physics2D::Pick(onScreen) == target);
}

}  // namespace

Pupil::Pupil(Driver& driver, Skill skill) : _driver(driver), _skill(skill) {
    if (!AwaitActivity(_driver, kLongestLoad)) throw std::runtime_error("no activity is open");
    _activity = Scene::FindFirst<IBaseGameLogic>();
    _slot = _activity->node->name;
}

Ref<Node> Pupil::At(std::string_view path) const {
    // The activity's own nodes win over others in the scene that have the same path.
    const Ref<Node> own = _activity->node->FindChild(path);
    return own ? own : Scene::Get(path);
}

std::vector<Ref<Node>> Pupil::Touchable(std::string_view parentPath) const {
    std::vector<Ref<Node>> nodes = At(parentPath)->Children();
    std::erase_if(nodes, [](Ref<Node> node) { return !IsTouchable(*node); });
    return nodes;
}

Ref<Node> Pupil::Choose(const std::vector<Ref<Node>>& options, const std::function<bool(Ref<Node>)>& isRight) const {
    // Comparing with Good() serves both skills: a good pupil stops at the first true, a bad one at
    // the first false.
    const auto choice = std::ranges::find_if(options, [&](Ref<Node> option) { return isRight(option) == Good(); });
    return choice == options.end() ? nullptr : *choice;
}

// The middle of the target, or else a point towards one of its corners.
Vec2 Pupil::Reach(Ref<Node> target) const {
    const Rect area = AreaOf(target);
    const Rect view = Camera::Main()->View();
    Require(IsTouchable(*target), target, "cannot be touched");
    Require(ShowsAnything(target), target, "cannot be seen");
    // The area is drawn in by one unit on each side, so a target flush with the screen's edge
    // still passes.
    Require(view.Contains(area.min + 1.0f) && view.Contains(area.max - 1.0f), target, "is not wholly on screen");
    Require(std::min(area.Size().x, area.Size().y) >= kSmallestTarget, target, "is too small for a finger");
    for (const Vec2 part : {Vec2(0), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        // The centre is tried first, then the points halfway to the corners. For a 200 by 100 area
        // those lie 50 across and 25 up or down from the centre.
        const Vec2 point = area.Center() + part * area.Size() / 4.0f;
        if (Reaches(point, target)) return point;
    }
    throw std::runtime_error(target->Path() + " is covered");
}

void Pupil::Tap(Ref<Node> target) {
    if (!target) return;
    // The rest comes before Reach, so that a target that moves is measured after the wait and not
    // before it.
    RestFinger();
    TapAt(Reach(target));
}

void Pupil::Drag(Ref<Node> piece, Ref<Node> place, double seconds) {
    if (piece) Drag(piece, AreaOf(place).Center(), seconds);
}

void Pupil::Drag(Ref<Node> piece, Vec2 place, double seconds) {
    if (!piece) return;
    RestFinger();
    const Vec2 grip = Reach(piece);
    // Keeps the offset of the grip, so that the piece's centre lands on the place. With the centre
    // at (100, 100), the grip at (80, 100) and the place at (300, 200), the finger ends at (280,
    // 200).
    Swipe(grip, place + grip - AreaOf(piece).Center(), seconds);
}

// A point is taken where it is asked for, before her finger rests.
void Pupil::TapAt(Vec2 point) {
    const Vec2 spot = OnScreen(point);
    RestFinger();
    _driver.Tap(spot);
    _lifted = Time::RealNow();
}

void Pupil::Swipe(Vec2 from, Vec2 to, double seconds) {
    const Vec2 start = OnScreen(from), end = OnScreen(to);
    RestFinger();
    _driver.Drag(start, end, seconds);
    _lifted = Time::RealNow();
}

void Pupil::Press(Vec2 point) {
    const Vec2 spot = OnScreen(point);
    RestFinger();
    _driver.Press(spot);
}

void Pupil::Release() {
    _driver.Release();
    _lifted = Time::RealNow();
}

void Pupil::RestFinger() {
    // After a lift at 10.00, a touch asked for at 10.10 waits 0.15 seconds; one asked for after
    // 10.25 does not wait.
    if (const double rest = _lifted + kBetweenTouches - Time::RealNow(); rest > 0) Wait(rest);
}

void Pupil::Move(Vec2 point) {
    // There is no rest here, because the finger is already down.
    _driver.Move(OnScreen(point));
}

void Pupil::Look() {
    if (_shots.empty() || _shotCount >= kMostShots) return;
    std::filesystem::create_directories(_shots);
    Screen::Capture().WritePng(_shots / fmt::format("{}_{:03}.png", _slot, _shotCount++));
}

void Pupil::PlayToTheEnd() {
    const Player& player = PlayerOf(_slot);
    const double limit = Time::RealNow() + kLongestGame;
    // Set back by half an interval, so the first picture of a slot that is only watched comes
    // after about 3 seconds instead of 6.
    double lastLook = Time::RealNow() - kWatchInterval / 2;
    while (!Done()) {
        if (Time::RealNow() > limit) {
            throw std::runtime_error(fmt::format("{} is stuck in the state {}", _slot, NameOf(State())));
        }
        // Asked afresh before each use, since waiting or looking may end the turn or the activity.
        // Done() must come first, because isTurn may read an activity that has left the scene.
        const auto mayAct = [&] { return !Done() && player.turn && player.isTurn(*this); };
        if (mayAct()) AwaitTurn(player);
        if (Time::RealNow() - lastLook >= (mayAct() ? kTurnInterval : kWatchInterval)) {
            Look();
            lastLook = Time::RealNow();
        }
        if (mayAct()) {
            // Checked before the turn, while the screen she is to answer is still showing.
            CheckScreen();
            player.turn(*this);
        }
        PassAMoment();
    }
}

// She takes in the screen, and hears the instruction out.
void Pupil::AwaitTurn(const Player& player) {
    const auto stillSpeaking = [this] {
        const Ref<IMenuBar> bar = _activity->MenuBarGetter();
        return Utils::LiveAudios() || (bar->InstructionVisible() && !bar->Open());
    };
    Wait(0.4);
    // The result is not used: once her patience runs out she answers even over the voice. Done()
    // ends the wait early, and keeps stillSpeaking from reading an activity that is gone.
    WaitUntil([&] { return Done() || !stillSpeaking(); }, player.patience);
}

void Pupil::PassAMoment() {
    Wait(kMoment);
    // One moment in 25 on average brings a fidget, so about one in every 2.5 seconds of these
    // pauses.
    if (!_fidgets || Done() || (*_fidgets)() % 25 != 0) return;

    const Ref<Node> button = _activity->MenuBarGetter()->node->Child((*_fidgets)() % 2 ? "MapButton" : "QuibButton");
    // TapAt does not look at what covers a point, so a button behind something else is left alone
    // here.
    if (Reaches(button->Position(), button)) TapAt(button->Position());
    CancelExitDialog();
}

void Pupil::CancelExitDialog() {
    const Ref<IExitMenu> dialog = Scene::FindFirst<IExitMenu>();
    if (!dialog || !dialog->Shown()) return;
    Wait(1.5);
    Tap(dialog->node->Child("CancelBttn"));
}

void Pupil::Scribble(double seconds, unsigned seed) {
    std::mt19937 random(seed);
    const auto within = [&](const Rect& area) {
        std::uniform_real_distribution<float> part(0.01f, 0.99f);
        // Drawn in a statement of its own, because the order in which arguments are evaluated is
        // not fixed and x and y could swap their draws.
        const float x = part(random);
        return area.min + area.Size() * Vec2(x, part(random));
    };
    // Mostly on something that has a collider, whether or not it should answer now.
    const auto somewhere = [&] {
        const Rect view = Camera::Main()->View();
        std::vector<Ref<Collider>> colliders = Scene::FindAll<Collider>();
        std::erase_if(colliders, [&](Ref<Collider> c) { return !view.Contains(c->WorldBounds().Center()); });
        if (colliders.empty() || random() % 4 == 0) return within(view);
        const Vec2 point = within(colliders.at(random() % colliders.size())->WorldBounds().Flat());
        // A collider whose centre is in view may still stick out of it, and TapAt would throw on a
        // point off screen.
        return view.Contains(point) ? point : within(view);
    };

    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end && !Done();) {
        const Vec2 point = somewhere();
        // 0 drags for 0.05 to 0.5 seconds, 1 taps twice and 2 taps once.
        const unsigned gesture = random() % 3;
        gesture == 0 ? Swipe(point, somewhere(), 0.05 + random() % 10 * 0.05) : TapAt(point);
        // Closed after each touch, so that the next one cannot land on the dialog's button for
        // leaving.
        CancelExitDialog();
        if (gesture == 1 && !Done()) TapAt(point);
        CancelExitDialog();
        Wait(random() % 8 * kMoment);
    }
}

void Pupil::CheckScreen() const {
    const Rect view = Camera::Main()->View();
    for (const Ref<RichText>& text : Scene::FindAll<RichText>()) {
        // Text that is hidden, empty or wholly outside the view cannot trouble a reader, so it is
        // not held to the rules below.
        if (!IsVisible(*text->node) || text->text.empty() || !view.Overlaps(text->WorldBounds().Flat())) continue;
        Require(!text->Overflows(), text->node, "overflows its box: " + text->text);
        Require(text->DrawnSize() >= kSmallestText, text->node, "is too small to read: " + text->text);
    }
    const Ref<IMenuBar> bar = _activity->MenuBarGetter();
    // An activity without an instruction passes.
    Require(!bar->instruction || bar->instruction->Length() <= kLongestInstruction, bar->node,
            "would cut its instruction short: " + bar->QuibText());
}

}  // namespace quimbor
