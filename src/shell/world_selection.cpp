/*
 * Lays the worlds out in a row, fills in each one's progress, and lets the pupil drag the row or
 * tap a world. SetReady runs first and glides to the current world, and Update does nothing until
 * it has set _ready. From then on a press, its moves and its release set _destX, and ScrollMenu
 * alone moves the row towards it.
 */
#include "shell/world_selection.h"

#include "core/globals.h"
#include "core/utils/pointer.h"
#include "engine/collision/physics.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "shell/roads.h"
#include "shell/welcome_bar.h"

namespace quimbor {
namespace {

// A press that lasts this long or travels further is no tap.
constexpr float kDownTimeLimit = 0.8f, kMaxDistance = 10;
constexpr float kGlideRate = 2.5f;

// "World03" gives "03".
std::string IdOf(Ref<Node> world) {
    return world->name.substr(5, 2);
}

}  // namespace

QUIMBOR_COMPONENT(IWorldSelection);

void IWorldSelection::Declare(Schema& schema) {
    schema.Field("menuCanvas", _menuCanvas);
    schema.Field("welcomeBar", _welcomeBar);
    schema.Field("welcomeStrings", _welcomeStrings);
    schema.Field("welcomeAudioClips", _welcomeAudioClips);
    schema.Field("welcomeDelay", _welcomeDelay);
    schema.Field("activeWorlds", activeWorlds);
    schema.Field("padding", _padding);
}

Routine<> IWorldSelection::SetReady() {
    _worlds = node->Child("Worlds");
    _worldRect = node->Child("InteractionRectangle");
    Globals::save->UpdateTotalStars();
    node->Child("TotalStars/StarText")->Get<RichText>()->text = std::to_string(Globals::save->GetTotalStars());
    for (int i = 0; i < activeWorlds; ++i) {
        const Ref<Node> world = _worlds->Child(i);
        world->localPosition = {_padding * i, 0, 0};
        CheckWorldObject(world);
        // The row moves left to centre a world: with a padding of 400 the third one needs -800.
        // Without a match the first world stays the goal.
        if (IdOf(world) == Globals::currentWorld) _destX = -_padding * i;
    }

    do {
        co_await NextFrame();
        ScrollMenu();
    } while (std::abs(_worlds->localPosition.x - _destX) >= 10);
    // The exchange clears the flag, so the welcome does not play again on the next visit unless
    // something sets it.
    if (std::exchange(Globals::mainWelcome, false)) Welcome();
    _ready = true;
}

void IWorldSelection::CheckWorldObject(Ref<Node> checkObject) {
    const SaveManager& save = *Globals::save;
    const std::string id = IdOf(checkObject);
    // A negative star count shows as 0. Seven stars in a world of four activities read "7/12".
    checkObject->Child("StarCounterText")->Get<RichText>()->text =
        fmt::format("{}/{}", std::max(0, save.GetWorldStars(id)), 3 * save.GetWorldActivies(id));
    for (const std::string& road : kRoads) {
        const bool freed = save.GetRoadKeyState(id, road) == 1;
        const Ref<Node> child = checkObject->Child(fmt::format("Nino{}", road.back()));
        child->Get<Sprite>()->SetSprite(fmt::format("nino{}_{}", road.back(), freed ? 2 : 1));
    }
}

void IWorldSelection::Welcome() {
    const Ref<Node> bar = Instantiate(_welcomeBar, Instantiate(_menuCanvas));
    bar->Get<WelcomeBar>()->ShowWelcome(_welcomeStrings, _welcomeAudioClips, _welcomeDelay);
}

void IWorldSelection::Update() {
    if (!_ready) return;
    if (Input::Down() && Utils::IsInsideRectTransform(_worldRect)) CaptureMousePosition();
    // The release comes before the drag step: it clears _down, so that CalculateDeltaPosition
    // cannot overwrite the goal just snapped to a world.
    if (Input::Up()) OnRelease();
    if (_down) CalculateDeltaPosition();
    ScrollMenu();
}

void IWorldSelection::CaptureMousePosition() {
    _down = true;
    _downTick = 0;
    _initX = _oldX = Input::WorldPosition().x;
}

void IWorldSelection::OnRelease() {
    // The distance is the net one between the press and the last frame's pointer, not the length
    // of the path.
    const bool tap = _down && _downTick < kDownTimeLimit && std::abs(_oldX - _initX) <= kMaxDistance;
    _down = false;
    UpdateClosestToCenter();
    if (tap) GoToActivitySelection();
}

void IWorldSelection::CalculateDeltaPosition() {
    _downTick += Time::Delta();
    const float x = Input::WorldPosition().x;
    // With the row at -400, a pointer that goes from 50 to 30 gives -420. ScrollMenu jumps there
    // in the same frame, because _down is set.
    _destX = _worlds->localPosition.x + x - std::exchange(_oldX, x);
}

void IWorldSelection::UpdateClosestToCenter() {
    // At -620 with a padding of 400 this is 1.55, which rounds to 2, so the goal is -800. The
    // clamp brings a row pulled past either end back to its last world.
    const int nearest = static_cast<int>(std::round(-_worlds->localPosition.x / _padding));
    _destX = -_padding * std::clamp(nearest, 0, activeWorlds - 1);
}

void IWorldSelection::ScrollMenu() {
    float& x = _worlds->localPosition.x;
    // At 60 frames a second this covers about 4% of the remaining gap each frame, so the row slows
    // as it nears the goal.
    x = Lerp(x, _destX, kGlideRate * Time::Delta());
    if (_down || std::abs(x - _destX) <= 0.1f) x = _destX;
}

void IWorldSelection::GoToActivitySelection() {
    const Ref<Node> hit = Physics::Pick(Input::Position());
    if (!hit || hit->Parent() != _worlds) return;
    // Stops Update, so that a second tap cannot load again.
    _ready = false;
    Globals::LoadActivity(IdOf(hit), "00", "00");
}

}  // namespace quimbor
