/*
 * Plays the ending of a road and settles where the child goes next. LoadMedia picks the videos
 * from the stars and keys in the save, StartActivity shows them and grants the key afterwards, and
 * the two derived classes supply how a video is loaded and when it counts as finished. The final
 * player doubles as a flag: while it is empty, StartActivity takes the road's own ending. The rule
 * given to the constructor sets the star threshold and the activity the child returns to.
 */
#include "templates/stories/road_key_video.h"

#include "support/worlds.h"

namespace quimbor {
namespace {

constexpr int kStarsPerActivity = 2;
constexpr int kKeysPerWorld = 3;

}  // namespace

// Walks the roads until one matches, by its own key or by the name built for its counterpart. Road
// numbers in that name count from 1: for world 1 and r = 1, a key ending in Movie gives W1R02AKey,
// any other key W1R02AKeyMovie.
RoadKeyRule DescribedKeyRule(std::string_view keyClass) {
    for (const WorldDescription& world : kWorldDescriptions) {
        for (size_t r = 0; r < world.roads.size(); ++r) {
            const RoadDescription& road = world.roads.at(r);
            // Activities are numbered from 00, so a road of 6 ends at "05".
            const std::string last = fmt::format("{:02}", road.activities - 1);
            if (keyClass == road.key) return {road.Counted(), last};
            // The other class is on the other template.
            const std::string other =
                fmt::format("W{}R{:02}AKey{}", world.id, r + 1, road.key.ends_with("Movie") ? "" : "Movie");
            if (keyClass == other) return {road.otherKeyCounts, last};
        }
    }
    throw std::logic_error(fmt::format("no road has the key class {}", keyClass));
}

Routine<> RoadKeyVideo::LoadMedia() {
    const auto& table = Table();
    // Read before GrantKey runs, so this count leaves out the key that this road may add.
    const int keysWon = Globals::save->GetRoadKeys(Globals::currentWorld);
    // With 2 keys won the index is 2, and if the stars suffice, 2 + 1 reaches 3 and the final
    // video is loaded too. A count outside 0 to 2 falls back to the first video.
    const int pair = keysWon >= 0 && keysWon < kKeysPerWorld ? keysWon : 0;
    _moviePlayer = LoadPlayer(Video::Road, (KeyEarned() ? table.good : table.bad).at(pair));
    if (KeyEarned() && keysWon + 1 >= kKeysPerWorld) _finalMoviePlayer = LoadPlayer(Video::Final, table.finalVideo);
    co_await VideoActivity::LoadMedia();
}

Routine<> RoadKeyVideo::StartActivity() {
    SetAudioTextExitMenu(Table().textExitMenu, nullptr);
    co_await VideoActivity::StartActivity();
    co_await Show(_moviePlayer);
    co_await Seconds(_pauses.afterVideo);

    // This ending returns here, so the grant further down cannot run a second time. When the final
    // video reports false, control falls through to the road's ending.
    if (_finalMoviePlayer && co_await WatchFinalVideo(_finalMoviePlayer)) {
        GrantKey();
        co_return Globals::LoadMenu(Globals::Menus::WorldSelection);
    }
    co_await Seconds(_pauses.beforeRoad);
    if (KeyEarned()) GrantKey();
    ToActivitySelection();
}

// Does not call GrantKey, which StartActivity reaches only after the video and its pause.
void RoadKeyVideo::OnAcceptExitButton() {
    LeaveExitDialog();
    ToActivitySelection();
}

bool RoadKeyVideo::KeyEarned() const {
    const int stars = Globals::save->RequestRoadStars(Globals::currentWorld, Globals::currentRoad);
    // With 5 counted activities the threshold is 10 stars.
    return stars >= kStarsPerActivity * _rule.activityCount;
}

void RoadKeyVideo::GrantKey() {
    Globals::save->AddRoadKey(Globals::currentWorld, Globals::currentRoad);
}

void RoadKeyVideo::ToActivitySelection() {
    const std::string road = Globals::currentRoad;
    SetReturnRoad(road);
    // The place is written twice, in the road's own entry and as the current activity; both are
    // set before the menu is loaded.
    Globals::CurrentActivityRoad(road) = _rule.lastActivity;
    Globals::currentActivity = _rule.lastActivity;
    Globals::LoadMenu(Globals::Menus::ActivitySelection);
}

Ref<VideoPlayer> ActivityKeyMovie::LoadPlayer(Video video, const std::string& path) {
    return LoadVideo(video == Video::Final ? "SubVid" : "Plane", path);
}

Routine<> ActivityKeyMovie::MovieState(Ref<VideoPlayer> player) {
    co_await WatchUntilSeen(player, &ActivityKeyMovie::isMovieComplete);
}

// The road's video stays in view under the final one, but silent and still.
Routine<bool> ActivityKeyMovie::WatchFinalVideo(Ref<VideoPlayer> player) {
    player->audioSource = _audSour;
    player->Prepare();
    _moviePlayer->SetEnabled(false);
    player->Play();
    co_await SubMovieState(player);
    // A final video that stopped by itself leaves the child on her road, with the key her stars earn.
    if (!player->IsPlaying()) co_return false;
    // Reached while the player still runs, as it does just past the watched share. The check above
    // has to come before this Stop, which ends the playing itself.
    player->Stop();
    co_return true;
}

Routine<> ActivityKeyMovie::SubMovieState(Ref<VideoPlayer> player) {
    co_await WatchUntilSeen(player, &ActivityKeyMovie::isSubMovieComplete);
}

// A video that stands still counts as finished too, so that the child is never left waiting. Scaled time stands
// still behind the exit dialog, so a video paused there never does.
Routine<> ActivityKeyMovie::WatchUntilSeen(Ref<VideoPlayer> player, bool ActivityKeyMovie::* complete) {
    constexpr double kWatchedShare = 0.997f;
    constexpr float kLockTimer = 0.3f;
    this->*complete = false;
    while (!(this->*complete)) {
        // A video without a length counts as wholly seen, which avoids a division by zero and ends
        // the watch at once. Otherwise a 20 s video is finished at 19.94 s.
        const double seen = player->Length() > 0 ? player->Position() / player->Length() : 1;
        if (seen >= kWatchedShare) {
            this->*complete = true;
            break;
        }
        const auto share = static_cast<float>(seen);
        // The exact comparison holds because the stored value went through the same cast to float.
        // Both begin at 0, so a video that never starts also runs into the time limit.
        if (share == previousVidTime) {
            currentLockTime += Time::Delta();
        } else {
            currentLockTime = 0;
            previousVidTime = share;
        }
        if (currentLockTime >= kLockTimer) {
            // The next watch shares this timer and must not begin with it already full.
            currentLockTime = 0;
            this->*complete = true;
            break;
        }
        co_await NextFrame();
    }
}

Ref<VideoPlayer> ActivityKeyMovieAlt::LoadPlayer(Video video, const std::string& path) {
    // Here the path names a prefab, and the player comes with the object made from it.
    const Ref<Node> movieObject = Instantiate(path, node);
    movieObject->name = video == Video::Final ? "FinalMovieObject" : "MovieObject";
    return movieObject->Get<VideoPlayer>();
}

// Ends by the timer alone and so reports true in every case: this variant leads on to the map.
Routine<bool> ActivityKeyMovieAlt::WatchFinalVideo(Ref<VideoPlayer> player) {
    StartRoutine(FinalMovieState(player));
    player->audioSource = _audSour;
    player->Play();
    co_await Until([this] { return _isFinalMovieComplete; });
    player->Stop();
    co_return true;
}

Routine<> ActivityKeyMovieAlt::FinalMovieState(Ref<VideoPlayer> player) {
    _isFinalMovieComplete = false;
    // A 12 s video is finished after 12.5 s.
    co_await Seconds(static_cast<float>(player->Length()) + 0.5f);
    _isFinalMovieComplete = true;
}

}  // namespace quimbor
