/*
 * Plays a world's opening video and moves on to the activity selection. A video that ends and one
 * that is skipped both go through ToActivitySelection, which saves the stars first.
 */
#include "templates/stories/world_intro_video.h"

namespace quimbor {

Routine<> WorldIntroVideo::LoadMedia() {
    _moviePlayer = LoadVideo("Plane", Table().introMovie);
    co_await VideoActivity::LoadMedia();
}

Routine<> WorldIntroVideo::StartActivity() {
    SetAudioTextExitMenu(Table().textExitMenu, nullptr);
    co_await VideoActivity::StartActivity();
    co_await Seconds(1);
    co_await Show(_moviePlayer);
    co_await ToActivitySelection();
}

void WorldIntroVideo::OnAcceptExitButton() {
    // This must come before StartRoutine, since it stops all routines: the new one would be
    // stopped too.
    LeaveExitDialog();
    StartRoutine(ToActivitySelection());
}

void WorldIntroVideo::SetCompletedWorldIntro() {
    Globals::save->SetIntroStars(Globals::currentWorld);
}

Routine<> WorldIntroVideo::ToActivitySelection() {
    SetCompletedWorldIntro();
    co_await Seconds(1);
    SetReturnRoad("01");
    Globals::LoadMenu(Globals::Menus::ActivitySelection);
}

}  // namespace quimbor
