#include "templates/stories/road_key_video.h"

namespace quimbor {
namespace {

constexpr int kStarsPerActivity = 2;
constexpr int kKeysPerWorld = 3;

}  // namespace

Routine<> RoadKeyVideo::LoadMedia() {
    const auto& table = Table();
    const int keysWon = Globals::save->GetRoadKeys(Globals::currentWorld);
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

    if (_finalMoviePlayer) {
        co_await Show(_finalMoviePlayer);
        GrantKey();
        co_return Globals::LoadMenu(Globals::Menus::WorldSelection);
    }
    co_await Seconds(_pauses.beforeRoad);
    if (KeyEarned()) GrantKey();
    ToActivitySelection();
}

void RoadKeyVideo::OnAcceptExitButton() {
    LeaveExitDialog();
    ToActivitySelection();
}

bool RoadKeyVideo::KeyEarned() const {
    const int stars = Globals::save->RequestRoadStars(Globals::currentWorld, Globals::currentRoad);
    return stars >= kStarsPerActivity * _rule.activityCount;
}

void RoadKeyVideo::GrantKey() {
    Globals::save->AddRoadKey(Globals::currentWorld, Globals::currentRoad);
}

void RoadKeyVideo::ToActivitySelection() {
    const std::string road = Globals::currentRoad;
    SetReturnRoad(road);
    Globals::CurrentActivityRoad(road) = _rule.lastActivity;
    Globals::currentActivity = _rule.lastActivity;
    Globals::LoadMenu(Globals::Menus::ActivitySelection);
}

Ref<VideoPlayer> ActivityKeyMovie::LoadPlayer(Video video, const std::string& path) {
    return LoadVideo(video == Video::Final ? "SubVid" : "Plane", path);
}

// A video that stands still counts as finished too, so that the child is never left waiting.
Routine<> ActivityKeyMovie::MovieState(Ref<VideoPlayer> player) {
    constexpr double kWatchedShare = 0.997;
    constexpr float kLockTimer = 0.3f;
    float currentLockTime = 0;
    while (player->Position() < kWatchedShare * player->Length() && currentLockTime < kLockTimer) {
        const double previousVidTime = player->Position();
        co_await NextFrame();
        currentLockTime = player->Position() == previousVidTime ? currentLockTime + Time::Delta() : 0;
    }
}

Ref<VideoPlayer> ActivityKeyMovieAlt::LoadPlayer(Video video, const std::string& path) {
    const Ref<Node> movieObject = Instantiate(path, node);
    movieObject->name = video == Video::Final ? "FinalMovieObject" : "MovieObject";
    return movieObject->Get<VideoPlayer>();
}

}  // namespace quimbor
