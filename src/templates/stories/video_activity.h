#pragma once

#include "activity_frame/base_game_logic.h"
#include "engine/video/video_player.h"

namespace quimbor {

// What the activities that are only watched have in common: a screen, which is the child Plane, and no paw. The exit
// dialog holds a video, its sound and its timer still, as it does everything else.
class VideoActivity : public IBaseGameLogic {
protected:
    void Start() override;
    // Takes the loading screen away from the first picture of `_moviePlayer`.
    Routine<> StartActivity() override;

    // Gives a clip to the player on that child.
    Ref<VideoPlayer> LoadVideo(std::string_view screen, const std::string& path);
    // Plays a video to its end, and leaves its last picture in view.
    Routine<> Show(Ref<VideoPlayer> player);
    // Waits until a video that has just started counts as finished: here, half a second after its length.
    virtual Routine<> MovieState(Ref<VideoPlayer> player);
    // The child has agreed to leave: time runs again, but the dialog stays in view and takes no other answer.
    void LeaveExitDialog();
    // The road of this world to which the child goes back.
    static void SetReturnRoad(const std::string& road);

    Ref<VideoPlayer> _moviePlayer;
};

}  // namespace quimbor
