/*
 * Turns the wheel with the finger and shows the road of the seat that reaches the drop area. A
 * drag rotates the node until CarouselLogic reports a new seat; the rest of that drag is then
 * ignored, the seat's road becomes the current one and is saved, and the wheel snaps to the seat's
 * angle. Progress, angles and roads are all looked up by the current road in Globals, so it must
 * be set first. Roads are shown and hidden by their depth, and SwipeWorld takes presses only while
 * one is shown.
 */
#include "shell/road_wheel.h"

#include <algorithm>

#include "core/globals.h"
#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/input/button.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "shell/drop_area.h"
#include "shell/road_progress.h"
#include "shell/road_scroller.h"
#include "shell/roads.h"

namespace quimbor {
namespace {

// What a seat stands for, looked up by its node's name.
struct Seat {
    // Empty for a seat that hides the roads.
    std::string road;
    // The wheel's, when the seat is in the drop area.
    float angle;
};

// Twelve seats stand 30 degrees apart, in three rounds of three roads and a blank. Road "01" thus
// comes up at -30, 90 and 210. CarouselLogic reports nodes whose names begin with "Seat", and one
// that is not listed here makes at() throw.
const std::map<std::string, Seat> kSeats = {
    {"Seat01", {"01", -30}}, {"Seat02", {"02", 0}},   {"Seat03", {"03", 30}},  {"SeatNull1", {"", 60}},
    {"Seat05", {"01", 90}},  {"Seat06", {"02", 120}}, {"Seat07", {"03", 150}}, {"SeatNull2", {"", 180}},
    {"Seat09", {"01", 210}}, {"Seat10", {"02", 240}}, {"Seat11", {"03", 270}}, {"SeatNull3", {"", 300}},
};
// Not quite the seats' own angles: road "01" opens at -29 instead of -30, and "03" at 23 instead
// of 30. Each road that can be current needs an entry.
const std::map<std::string, float> kOpeningAngles = {{"01", -29}, {"02", 0}, {"03", 23}};

// The menu's camera sees only the first of these.
constexpr float kShownDepth = 100, kOtherDepth = -1, kHiddenDepth = -50;
constexpr Vec3 kOutOfSight{1000, 10000, 0};

}  // namespace

QUIMBOR_COMPONENT(ActivitiesLoader);

void ActivitiesLoader::Declare(Schema& schema) {
    schema.Field("rotationSpeed", rotationSpeed);
    schema.Field("noStars", _noStars);
    schema.Field("roads", _roads);
    schema.Field("endObject", endObject);
    schema.Message("StoreCurrentActivityButtons", &ActivitiesLoader::StoreCurrentActivityButtons);
    schema.Message("BackToWorldSelection", &ActivitiesLoader::BackToWorldSelection);
}

void ActivitiesLoader::Start() {
    const Ref<Collider> rim = node->Get<Collider>();
    rim->onPress = [this] { OnBeginDrag(); };
    rim->onDrag = [this] { OnDrag(); };
    rim->onRelease = [this] { OnEndDrag(); };

    // The road comes first, as the last activity is looked up on it, and both must be set before
    // the progress is painted below.
    Globals::currentRoad = Globals::save->GetLastRoad(Globals::currentWorld);
    Globals::currentActivity = Globals::save->GetLastActivity(Globals::currentWorld, Globals::currentRoad);
    // Gathered before the routine below first calls TurnTo, which holds these seats upright.
    hijosDelCarrusel = GetFirstChildren(node);
    if (const Ref<Node> background = Scene::Find("Background")) background->SetActive(false);
    RoadProgress::ShowWorld(endObject);
    RoadProgress::LoadActivityScore();
    StartRoutine(ForceWaitForRoadPath());
}

// A seat or a stop cut off by the edge of the screen takes no finger, and a seat so cut fades away, to come back once
// it is whole: the wheel's hub lies off screen, and no child should meet half a picture. The drop area lies well
// inside the screen, so a seat is wholly in view before it can reach it.
void ActivitiesLoader::Update() {
    constexpr float kSeatFade = 0.2f;
    const Rect view = Camera::Main()->View();
    const auto inView = [&](Ref<Node> part) {
        const Rect area = part->Get<Sprite>()->WorldBounds().Flat();
        return view.Contains(area.min) && view.Contains(area.max);
    };
    const auto enable = [](Ref<Collider> collider, bool enabled) {
        // The collider is touched only when its state changes, not in each frame.
        if (collider->Enabled() != enabled) collider->SetEnabled(enabled);
    };
    for (const Ref<Node>& seat : node->Children()) {
        const bool whole = inView(seat);
        // A cut seat stops taking the finger at once, while its picture still fades.
        enable(seat->Get<Collider>(), whole);
        float& alpha = seat->Get<Sprite>()->color.a;
        // A full fade takes 0.2 s: at 0.05 s a frame, alpha moves by 0.25 and is done in four
        // frames.
        const float step = Time::Delta() / kSeatFade;
        alpha = whole ? std::min(1.0f, alpha + step) : std::max(0.0f, alpha - step);
    }
    // A button needs both: no recent drag that has switched them off, and its picture wholly in
    // view. The flag alone therefore never enables a button that is cut off.
    for (const Ref<BoxCollider>& button : _activityButtons) enable(button, _buttonsOn && inView(button->node));
}

// The wheel slides in; then come the key buttons and the road.
Routine<> ActivitiesLoader::ForceWaitForRoadPath() {
    HideRoads();
    // Sets the wheel to its road before it slides in, and records the seat there so that its entry
    // is not taken for a choice.
    LoadLastRoad();
    const Ref<Node> stand = Scene::Get("CarruselBackground");
    const float y = stand->Position().y;
    stand->SetXY({-1000, y});
    Tween::MoveTo(stand, {51.9f, y}, {.time = 0.75f, .ease = Ease::InOutQuad});
    // Longer than the slide of 0.75 s, so the wheel has arrived before the rest appears.
    co_await Seconds(1);

    // The insets are 200, 100 and 0, which puts the first road's button furthest left.
    for (size_t i = 0; i < kRoads.size(); ++i) AddKeyButton(kRoads.at(i), 200 - 100.0f * i);
    ShowRoad();
    // The wheel may have been turned during the wait, so its angle and recorded seat are set again
    // for the road that is current now.
    LoadLastRoad();
}

void ActivitiesLoader::AddKeyButton(const std::string& road, float inset) {
    constexpr float kMargin = 10;
    const Ref<Node> key =
        Instantiate(fmt::format("Prefabs/MenuSelectActivities/Road{}KeyButton", road), node->Parent());
    const Ref<Sprite> picture = key->Get<Sprite>();
    // The picture's name takes the road's last digit: "02" gives n2a.
    if (IsKeyWon(road)) picture->SetImage(fmt::format("Sprites/Menus/ActivitySelection/n{}a", road.back()));
    const std::map<std::string, void (ActivitiesLoader::*)()> listeners = {{"01", &ActivitiesLoader::ToKeyMovieRoad01},
                                                                           {"02", &ActivitiesLoader::ToKeyMovieRoad02},
                                                                           {"03", &ActivitiesLoader::ToKeyMovieRoad03}};
    key->Get<Button>()->onClick = [this, listener = listeners.at(road)] { (this->*listener)(); };

    const Rect view = Camera::Main()->View();
    const Vec2 size = picture->Size();
    // Starts below the view's lower edge, to rise from there. With the right edge at 400, a width
    // of 80 and an inset of 200, x is 400 - 80 - 10 - 200 = 110.
    key->SetXY({view.max.x - size.x - kMargin - inset, view.min.y - kMargin - size.y / 2});
    // The goal is in local coordinates, so x is read back from the local position to keep the rise
    // vertical.
    Tween::MoveTo(key, {key->localPosition.x, -320}, {.time = 0.75f, .ease = Ease::Linear, .local = true});
}

void ActivitiesLoader::ToKeyMovie(const std::string& road) {
    Audio::StopAll();
    // Without a star on the road the child hears the clip. With one, the key's activity opens
    // unless the key is already won, and then nothing follows but the silence.
    if (Globals::save->RequestRoadStars(Globals::currentWorld, road) < 1) {
        Globals::PlayClip(_noStars);
    } else if (!IsKeyWon(road)) {
        Globals::LoadActivity(Globals::currentWorld, road, "Key");
    }
}

void ActivitiesLoader::OnBeginDrag() {
    dragLock = true;
    // A new press lifts the lock that the last seat's arrival has set.
    lockCarouselInput = false;
    DisableButtonColliders();
}

void ActivitiesLoader::OnDrag() {
    // With a rotationSpeed of 20, a move of 10 in a frame of 0.02 s turns the wheel by 4 degrees.
    if (!lockCarouselInput) TurnTo(_angle + rotationSpeed * Input::Delta().y * Time::Delta());
}

void ActivitiesLoader::OnEndDrag() {
    dragLock = false;
    EnableButtonColliders();
}

// The seats hang upright, as on a Ferris wheel.
void ActivitiesLoader::TurnTo(float degrees) {
    _angle = degrees;
    node->SetRotation(FromEuler({0, 0, degrees}));
    // The seats are the wheel's children and tilt with it, so they must be set upright after the
    // wheel has turned, not before.
    for (const Ref<Node>& seat : hijosDelCarrusel) {
        if (seat) seat->SetRotation(FromEuler(Vec3(0)));
    }
}

// Returns one slot for each child, with the active ones first and in order. Inactive ones leave
// null slots at the end, each logged: 12 children with 2 inactive give 10 nodes and 2 nulls, so
// callers must test for null.
std::vector<Ref<Node>> ActivitiesLoader::GetFirstChildren(Ref<Node> parent) {
    std::vector<Ref<Node>> children(parent->ChildCount());
    auto slot = children.begin();
    for (const Ref<Node>& child : parent->Children()) {
        if (child->ActiveSelf()) *slot++ = child;
    }
    for (; slot != children.end(); ++slot) Log::Error("item == null");
    return children;
}

void ActivitiesLoader::DisableButtonColliders() {
    // Only the flag changes here; Update passes it on to the colliders.
    _buttonsOn = false;
}

void ActivitiesLoader::EnableButtonColliders() {
    // The delay keeps buttons that were off from taking a tap for another 0.2 s, as SwipeWorld
    // opens only those whose collider is enabled.
    After(0.2f, [this] { _buttonsOn = true; });
}

void ActivitiesLoader::OnSeatEntered(Ref<Node> seat) {
    // Ends the turning for this drag, or the finger's next move would pull the wheel away from the
    // angle set below. The child must press again to go on to another seat.
    lockCarouselInput = true;
    SendObjectToVerify(seat);
    CorrectCarouselRotation(seat);
}

void ActivitiesLoader::VerifyObject(Ref<Node> seat) {
    const std::string& road = kSeats.at(seat->name).road;
    // A blank seat leaves the current road and activity as they were, so the lines after the
    // branches save and paint the last real road again.
    if (road.empty()) {
        HideRoads();
    } else {
        Globals::currentRoad = road;
        Globals::currentActivity = Globals::save->GetLastActivity(Globals::currentWorld, road);
        ShowRoad();
    }
    Globals::save->SaveAdvance(Globals::currentWorld, Globals::currentRoad, Globals::currentActivity);
    RoadProgress::LoadActivityScore();
}

void ActivitiesLoader::CorrectCarouselRotation(Ref<Node> seat) {
    // The angle is set outright, which also keeps it from growing over many turns: past the seat
    // at 300 comes Seat01 at -30, the same place as 330.
    TurnTo(kSeats.at(seat->name).angle);
}

void ActivitiesLoader::LoadLastRoad() {
    // Recorded before the wheel turns, so that CarouselLogic ignores this seat's own entry and
    // reports the next one. Of a road's three seats it is the one that bears its number, such as
    // Seat02 for "02".
    Scene::Get("DropCanvas")->Get<CarouselLogic>()->currentSeatInZone = node->Child("Seat" + Globals::currentRoad);
    TurnTo(kOpeningAngles.at(Globals::currentRoad));
}

void ActivitiesLoader::ShowRoad() {
    const std::string& current = Globals::currentRoad;
    for (const std::string& road : kRoads) {
        // All roads stay in the scene, and the depth alone decides which of them the camera sees.
        _roads->Child("Road" + road)->localPosition.z = road == current ? kShownDepth : kOtherDepth;
    }
    _shownRoad = _roads->Child("Road" + current);
    // The three roads share one end object, which moves to the end of whichever is shown.
    endObject->SetPosition({Vec2(_shownRoad->Child("Road" + current + "End")->Position()), 0});
    for (const char* part : {"KeyWorld", "KeyShadow"})
        endObject->Child(part)->Get<Sprite>()->visible = !IsKeyWon(current);
    Scene::Get("InteractionRectangle")->Get<SwipeWorld>()->CenterToLastRoadActivity(current);
}

void ActivitiesLoader::HideRoads() {
    for (const std::string& road : kRoads) _roads->Child("Road" + road)->localPosition.z = kHiddenDepth;
    // With no road shown, SwipeWorld takes no new presses and hides its arrow.
    _shownRoad = nullptr;
    endObject->SetPosition(kOutOfSight);
}

void ActivitiesLoader::StoreCurrentActivityButtons() {
    RoadProgress::LoadActivityScore();
}

void ActivitiesLoader::BackToWorldSelection() {
    Globals::LoadMenu(Globals::Menus::WorldSelection);
}

}  // namespace quimbor
