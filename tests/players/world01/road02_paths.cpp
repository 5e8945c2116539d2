/*
 * Drives a finger along a curved path, and first picks an exercise when the activity waits for a
 * choice. The stroke is worked out in full before the finger goes down, by sampling the scene's
 * spline and pushing each point sideways by a sine wave. A bad pupil fails first and then follows
 * the same stroke, so both are expected to reach 16.
 */
#include "players/world01/road02_paths.h"

#include "engine/tween/spline.h"

namespace quimbor {
namespace {

// A six-year-old's finger, at some 300 units a second.
constexpr float kWobble = 28;
constexpr float kStep = 5;
// The sine's argument grows by one every 28 units, so a full sway to both sides takes about 176.
constexpr float kSwayLength = 28;

void FollowThePath(Pupil& pupil) {
    const Ref<Node> figure = pupil.At("Exercises/Drag");
    const std::vector<Vec2> stroke = WobblyStroke(kWobble);
    if (!pupil.Good()) {
        // She lets go at once, and then sets off straight through the border.
        pupil.Tap(figure);
        pupil.Drag(figure, Vec2(0, -340));
    }
    pupil.Press(stroke.front());
    for (const Vec2 point : stroke) {
        pupil.Move(point);
        // Once the state leaves GAME the rest of the stroke is dropped, but the finger is still
        // lifted below.
        if (pupil.State() != IBaseGameLogic::GAME) break;
    }
    pupil.Look();
    pupil.Release();
}

bool Choosing(Pupil& pupil) {
    return pupil.State() == IBaseGameLogic::WAIT_FOR_USER;
}

void ChooseOrFollow(Pupil& pupil) {
    Choosing(pupil) ? pupil.Tap(pupil.Touchable("ExerciseSelection/ExerciseButtons").at(0)) : FollowThePath(pupil);
}

const bool added =
    AddPlayer({.slot = "W01R02A00", .best = 16, .worst = 16}) &&
    AddPlayer({.slot = "W01R02A01", .turn = ChooseOrFollow, .best = 16, .worst = 16, .isTurn = [](Pupil& pupil) {
                   return Choosing(pupil) || pupil.State() == IBaseGameLogic::GAME;
               }});

}  // namespace

std::vector<Vec2> WobblyStroke(float wobble, float phase) {
    const Curve middle = Scene::FindFirst<BezierSpline>()->path;
    std::vector<Vec2> stroke;
    // The end itself is not sampled: a path 12 long gives points at 0, 5 and 10.
    for (float along = 0; along < middle.Length(); along += kStep) {
        const float fraction = along / middle.Length();
        const Vec2 ahead = middle.DirectionAt(fraction);
        // The clamp lets the sway grow over the first 28 units, so the stroke begins exactly on
        // the path whatever the phase; at 14 it has half its strength.
        const float sway = wobble * std::sin(phase + along / kSwayLength) * Clamp01(along / kSwayLength);
        // Swapping the components and negating one turns the direction a quarter round: (1, 0)
        // becomes (0, 1), square to the path.
        stroke.push_back(middle.At(fraction) + sway * Vec2(-ahead.y, ahead.x));
    }
    return stroke;
}

}  // namespace quimbor
