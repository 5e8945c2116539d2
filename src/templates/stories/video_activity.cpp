/*
 * Readies, plays and times the video of an activity that is only watched, and clears the way when
 * the child leaves early. `_moviePlayer` must be set, as by LoadVideo, before StartActivity runs,
 * because that prepares it; Show then plays it.
 */
#include "templates/stories/video_activity.h"

#include "engine/render/camera.h"

namespace quimbor {

void VideoActivity::Start() {
    Camera::Main()->background = colors::kBlack;
    IBaseGameLogic::Start();
}

Routine<> VideoActivity::StartActivity() {
    _menuBar->EnableQuibButton(false, false);
    _moviePlayer->Prepare();
    co_await IBaseGameLogic::StartActivity();
}

Ref<VideoPlayer> VideoActivity::LoadVideo(std::string_view screen, const std::string& path) {
    const Ref<VideoPlayer> player = node->Child(screen)->Get<VideoPlayer>();
    player->clip = Assets::Load<VideoClip>(path);
    return player;
}

Routine<> VideoActivity::Show(Ref<VideoPlayer> player) {
    player->audioSource = _audSour;
    player->Play();
    co_await MovieState(player);
    player->Stop();
}

Routine<> VideoActivity::MovieState(Ref<VideoPlayer> player) {
    // A timer decides, not a signal from the player: a clip of 12 seconds holds Show for 12.5.
    co_await Seconds(static_cast<float>(player->Length()) + 0.5f);
}

void VideoActivity::LeaveExitDialog() {
    // Stopped before time runs again, so that a Show still counting down cannot carry its caller
    // on to the next step.
    StopAllRoutines();
    for (const Ref<VideoPlayer>& player : node->GetAllInTree<VideoPlayer>()) player->Pause();
    _exitMenu->SetEnabled(false);
    Scene::Hold(nullptr);
    Globals::Resume();
}

void VideoActivity::SetReturnRoad(const std::string& road) {
    Globals::CurrentLastRoadWorld(Globals::currentWorld) = road;
    Globals::currentRoad = road;
}

}  // namespace quimbor
