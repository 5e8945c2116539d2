#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/render/sprite_animator.h"

namespace quimbor {

// Brings the mascot's front view to life. By itself it only blinks; an activity dresses it, moves its mouth while it
// speaks and has its eyes follow things. It is ready as soon as its node has been active.
class QuimborHeadFront : public Component {
public:
    bool Ready() const { return static_cast<bool>(_mouth); }

    // By a picture's name under Sprites/Quimbor/Body, Hat, Mask or Glasses. An unknown name takes that piece off.
    void LoadBody(std::string_view body);
    void LoadHat(std::string_view hat);
    void LoadMask(std::string_view mask);
    void LoadGlasses(std::string_view glasses);
    void SetBodySprite(PictureRef body, PictureRef bodyOutline);

    void PlayHappyTalk() { Play("HappyTalk"); }
    void PlayHappyShut() { Play("HappyShut"); }
    void PlayUnhappyTalk() { Play("UnhappyTalk"); }
    void PlayUnhappyShut() { Play("Unhappyshut"); }
    // Any of the mouth's clips.
    void Play(std::string_view clip) { _mouth->Play(clip); }

    void StartEyeTracking(Ref<Node> target);
    // A point at a z of -1 or less does not turn the eyes.
    void StartEyeTracking(Vec3 point);
    void StopEyeTracking();
    // Looks ahead and closes its mouth.
    void NeutralAnimations();
    // Holds the eyelids and the mouth as they are.
    void StopAllAnimations();

private:
    void OnCreate() override;
    void Update() override;
    void PlayOnPupils(std::string_view clip);
    void LookAt(Vec2 point);
    void ScheduleBlink();

    std::vector<Ref<SpriteAnimator>> _eyeLids, _eyePupils;
    Ref<SpriteAnimator> _mouth;
    Ref<Node> _eyeTracker;
    Ref<Node> _target;
    std::optional<Vec2> _targetPoint;
    float _secondsToBlink = 0;
};

// For trying out the mascot's waving arm on its own: a press plays it on the node's animation, and the next press while
// it plays stops it.
class ManualAnimationTest : public Component {
public:
    static constexpr std::string_view kClip = "brazo_quimbor_veno_ani";

private:
    void Update() override;
};

}  // namespace quimbor
