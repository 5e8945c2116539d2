#include "templates/stories/activity_movie.h"

namespace quimbor {

Routine<> ActivityMovie::LoadMedia() {
    _moviePlayer = LoadVideo("Plane", Table().introMovie);
    co_await VideoActivity::LoadMedia();
}

Routine<> ActivityMovie::WaitForLoad() {
    co_await VideoActivity::WaitForLoad();
    // There is nothing to praise, only the way on.
    const auto invitation = Clips({"QuibToNextChallenge", "QuibPressFlashingArrow"});
    _scoreScreen->perfectScore = _scoreScreen->goodScore = _scoreScreen->badScore = invitation;
}

Routine<> ActivityMovie::StartActivity() {
    _score = Globals::maxScore;
    co_await VideoActivity::StartActivity();
    co_await Seconds(1);
    co_await Show(_moviePlayer);
    Finish();
}

}  // namespace quimbor
