/*
 * Plays a fixed scene as one chain of awaited steps, with no input from the child. StartActivity
 * brings the front figure in, lets it speak, sends it out and glides the back view in; StartPath
 * then moves the cursor along the path. That cursor is what the steps share: the arm hangs from it
 * and the trail follows it. The chain ends with the reward, and ParticleStarsCompleted scores and
 * finishes.
 */
#include "activity_frame/base_game_logic.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "worlds/world01/road02/trail.h"

namespace quimbor {
namespace {

struct RPW01R02A00 : ResourcePathsActivity {
    RPW01R02A00() { SetOpening("quiblook", "neptunedolphinsong", "Mira cómo escribo"); }

    std::string quibPrefab = "Prefabs/Quimbor/General/QuimborFront";
    std::string quibSpriteBody = "Scholar";
};

// The child only watches. Quimbor greets her, turns his back and traces a row of loops on the board while a song
// plays twice.
class W01R02A00 : public GameLogic<RPW01R02A00> {
    static constexpr Vec3 kArmTargetEnd{730, -350, 80};
    static constexpr float kArmTurnPerFrame = 90;

    Routine<> LoadGameObjectsScripts() override {
        _cursor = node->Child("Cursor");
        _quibArm = node->Child("QuibArm");
        _quibArmTarget = node->Child("QuibArmTarget");
        _line = node->Child("LineRenderer")->Get<Trail>();

        _quib = Instantiate(Table().quibPrefab, node)->Get<QuimborHeadFront>();
        _quib->node->name = "Quimbor";
        _quib->LoadBody(Table().quibSpriteBody);
        _quib->LoadHat(Table().quibSpriteBody);
        _quib->node->SetXY(BelowTheView(_quib->node->Child("Head"), 1));
        _quibBackhead = node->Child("QuibBackHead");
        _quibBackhead->SetXY(BelowTheView(_quibBackhead, 2));
        co_await IBaseGameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _menuBar->EnableQuibButton(false, false);
        co_await IBaseGameLogic::StartActivity();
        // All three grades share one clip, as nothing here can be done better or worse.
        _scoreScreen->perfectScore = Clips({"QuibPressFlashingArrow"});
        _scoreScreen->goodScore = _scoreScreen->badScore = _scoreScreen->perfectScore;

        _state = INTRO;
        co_await IntroQuibIn();
        co_await IntroQuibTalk();
        co_await IntroQuibOut();
        co_await IntroQuibBackHeadIn();
        _state = GAME;
        co_await StartPath();
        co_await PathCompleted();
    }

    Tween IntroQuibIn() { return Glide(_quib->node, UpTheView(0.25f), 2); }
    Routine<> IntroQuibTalk() { return Say(_quib, "QuibIntro", 1); }

    Routine<> IntroQuibOut() {
        // The extra tenth leaves a small gap between the head and the edge before the node is
        // switched off.
        co_await Glide(_quib->node, BelowTheView(_quib->node->Child("Head"), 1.1f), 1);
        _quib->node->SetActive(false);
    }

    // He comes back seen from behind, and takes the pen.
    Routine<> IntroQuibBackHeadIn() {
        // The arm must hang from the cursor before the pen moves, or the cursor would travel on
        // without it.
        _quibArm->SetParent(_cursor);
        // This glide is not awaited; it lasts one second like the arm's, so the next line covers
        // both.
        Glide(_quibBackhead, UpTheView(0), 1);
        co_await Glide(_quibArm, _cursor->Position(), 1);
    }

    Routine<> StartPath() {
        const AudioClipRef song = Clip("QuibGameObjective");
        // The target moves for one song length and the pen for two. With a song of 12 seconds the
        // target rests from second 12 while the pen goes on to second 24.
        Glide(_quibArmTarget, kArmTargetEnd, song->Length());
        const Curve path = Curve::Through(MarksOf(node->Child("Path")));
        const Tween pen = Tween::MoveAlong(_cursor, path, {.time = 2 * song->Length(), .ease = Ease::Linear});
        while (pen.Running()) {
            Utils::RotateTorwards2D(_quibArm, _quibArmTarget, kArmTurnPerFrame);
            _line->Follow(_cursor);
            // Starting the song whenever the source is idle gives the second playing without a
            // counter.
            if (!_audSour->IsPlaying()) _audSour->Play(song);
            co_await NextFrame();
        }
    }

    Routine<> PathCompleted() {
        _state = OUTRO;
        _menuBar->ShowMenuBar(false);
        Utils::StopLiveAudios();
        co_await Reward();
    }

    void ParticleStarsCompleted() override {
        After(1, [this] {
            ScoreWhole(Globals::maxScore);
            Finish();
        });
    }

    static Tween Glide(Ref<Node> part, TweenTarget to, float seconds) {
        return Tween::MoveTo(part, to, {.time = seconds, .ease = Ease::Linear});
    }

    static Vec2 UpTheView(float fraction) { return Camera::Main()->ViewportToWorld({0.5f, fraction}); }

    // Under the middle of the bottom edge, by so many halves of the picture's height.
    static Vec2 BelowTheView(Ref<Node> picture, float halves) {
        // With an extent of 200 and halves of 1.1, the point lies 220 under the bottom edge.
        return UpTheView(0) - Vec2(0, halves * picture->Get<Renderer>()->WorldBounds().Extents().y);
    }

    Ref<QuimborHeadFront> _quib;
    Ref<Node> _cursor, _quibBackhead, _quibArm, _quibArmTarget;
    Ref<Trail> _line;
};

QUIMBOR_COMPONENT(W01R02A00);
QUIMBOR_SLOT(W01R02A00, RPW01R02A00);

}  // namespace
}  // namespace quimbor
