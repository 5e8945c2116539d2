/*
 * Plays one video from start to finish and ends the activity, with the score settled before the
 * video begins.
 */
#include "templates/stories/activity_movie.h"

namespace quimbor {

Routine<> ActivityMovie::LoadMedia() {
    // Needed before MovieClip, which writes to the player.
    _moviePlayer = node->Child("Plane")->Get<VideoPlayer>();
    MovieClip(Assets::Load<VideoClip>(Table().introMovie));
    co_await VideoActivity::LoadMedia();
}

void ActivityMovie::MovieClip(VideoClipRef clip) {
    _moviePlayer->clip = std::move(clip);
}

Routine<> ActivityMovie::WaitForLoad() {
    co_await VideoActivity::WaitForLoad();
    // There is nothing to praise, only the way on.
    const auto invitation = Clips({"QuibToNextChallenge", "QuibPressFlashingArrow"});
    // All three results get the same invitation, so the score makes no difference to what is said.
    _scoreScreen->perfectScore = _scoreScreen->goodScore = _scoreScreen->badScore = invitation;
}

Routine<> ActivityMovie::StartActivity() {
    ScoreWhole(Globals::maxScore);
    co_await VideoActivity::StartActivity();
    co_await Seconds(1);
    co_await Show(_moviePlayer);
    // Reached only once Show has completed, so the activity does not end over a running video.
    Finish();
}

}  // namespace quimbor
