/*
 * Drives the mascot's eyes, mouth and costume through child nodes found by path. The animators are
 * looked up once at creation and kept, while costume pieces are looked up at each change. Starting
 * or stopping eye tracking only sets what to look at and the pupils' clip; Update then turns the
 * gaze and also counts down to the next blink. A second small component plays or stops one clip on
 * a press.
 */
#include "activity_frame/quimbor_head_front.h"

#include "core/addressable_extensions.h"
#include "core/utils/placement.h"
#include "engine/input/input.h"
#include "engine/random.h"
#include "engine/render/animation.h"

namespace quimbor {
namespace {

constexpr float kGazeDegreesPerFrame = 10;

// A body or a hat has its outline as its first child.
void Show(Ref<Node> part, PictureRef picture, PictureRef outline) {
    part->Get<Sprite>()->SetPicture(std::move(picture));
    if (part->ChildCount() > 0) part->Child(0)->Get<Sprite>()->SetPicture(std::move(outline));
}

PictureRef Costume(std::string_view folder, std::string_view name, std::string_view suffix = "") {
    // A null picture is how a piece is taken off. Otherwise folder "Hat", name "Crown" and suffix
    // "BG" give the key "Sprites/Quimbor/Hat/CrownBG".
    if (name.empty()) return nullptr;
    const std::string key = fmt::format("Sprites/Quimbor/{}/{}{}", folder, name, suffix);
    return AddressableExtensions::ResourcesLoadAddressable<Picture>(key);
}

}  // namespace

QUIMBOR_COMPONENT(QuimborHeadFront);
QUIMBOR_COMPONENT(ManualAnimationTest);

void ManualAnimationTest::Update() {
    if (!Input::Down()) return;
    const Ref<Animation> animation = node->Get<Animation>();
    if (animation->Playing()) {
        animation->Stop();
    } else {
        animation->Play(kClip);
    }
}

void QuimborHeadFront::OnCreate() {
    for (const char* eye : {"Head/EyeRight", "Head/EyeLeft"}) {
        _eyeLids.push_back(node->Child(eye)->Child("EyeLid")->Get<SpriteAnimator>());
        _eyePupils.push_back(node->Child(eye)->Child("EyePupil")->Get<SpriteAnimator>());
    }
    _eyeTracker = node->Child("Head/EyeTracker");
    // Ready tests this reference, so it turns true only after the eyes have been found.
    _mouth = node->Child("Head/Snout/Mouth")->Get<SpriteAnimator>();
    ScheduleBlink();
}

void QuimborHeadFront::Update() {
    // The position is read again each frame, so the eyes follow a target that moves. At most one
    // of target and point is set, because each way of starting clears the other.
    if (_target) LookAt(_target->Position());
    if (_targetPoint) LookAt(*_targetPoint);

    _secondsToBlink -= Time::Delta();
    if (_secondsToBlink > 0) return;
    // Both lids start in the same frame, so the eyes blink together. A new wait of 5 to 10 seconds
    // is then drawn, which keeps the blinks from falling into a rhythm.
    for (const auto& lid : _eyeLids) lid->Play("EyeLidBlink");
    ScheduleBlink();
}

void QuimborHeadFront::ScheduleBlink() {
    _secondsToBlink = Random::Range(5.0f, 10.0f);
}

void QuimborHeadFront::LoadBody(std::string_view body) {
    SetBodySprite(Costume("Body", body), Costume("Body", body, "BG"));
}

void QuimborHeadFront::LoadHat(std::string_view hat) {
    Show(node->Child("Head/Hat"), Costume("Hat", hat), Costume("Hat", hat, "BG"));
}

void QuimborHeadFront::LoadMask(std::string_view mask) {
    node->Child("Head/Mask")->Get<Sprite>()->SetPicture(Costume("Mask", mask));
}

void QuimborHeadFront::LoadGlasses(std::string_view glasses) {
    node->Child("Head/Glasses")->Get<Sprite>()->SetPicture(Costume("Glasses", glasses));
}

void QuimborHeadFront::SetBodySprite(PictureRef body, PictureRef bodyOutline) {
    Show(node->Child("Body"), std::move(body), std::move(bodyOutline));
}

void QuimborHeadFront::StartEyeTracking(Ref<Node> target) {
    _target = target;
    _targetPoint.reset();
    PlayOnPupils("EyeLook");
}

void QuimborHeadFront::StartEyeTracking(Vec3 point) {
    // The empty node clears the old target and point and starts the looking clip. The new point
    // has to be stored after this call, which would otherwise wipe it.
    StartEyeTracking(Ref<Node>());
    if (point.z > -1) _targetPoint = point;
}

void QuimborHeadFront::StopEyeTracking() {
    _target = nullptr;
    _targetPoint.reset();
    PlayOnPupils("EyeIdle");
}

void QuimborHeadFront::NeutralAnimations() {
    StopEyeTracking();
    PlayHappyShut();
}

void QuimborHeadFront::StopAllAnimations() {
    for (const auto& lid : _eyeLids) lid->Stop();
    _mouth->Stop();
}

void QuimborHeadFront::PlayOnPupils(std::string_view clip) {
    for (const auto& pupil : _eyePupils) pupil->Play(clip);
}

// The pupils are drawn looking along x, so turning them turns the gaze.
void QuimborHeadFront::LookAt(Vec2 point) {
    Utils::RotateTorwards2D(_eyeTracker, point, kGazeDegreesPerFrame);
    // Both pupils copy the tracker's one rotation, so they stay parallel however near the point
    // is.
    for (const auto& pupil : _eyePupils) pupil->node->SetRotation(_eyeTracker->Rotation());
}

}  // namespace quimbor
