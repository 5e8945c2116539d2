#pragma once

#include "templates/stories/video_activity.h"
#include "templates/stories/video_tables.h"

namespace quimbor {

// The child watches the video of a ResourcePathsMovie, and that earns three stars.
class ActivityMovie : public GameLogic<ResourcePathsMovie, VideoActivity> {
protected:
    Routine<> LoadMedia() override;
    Routine<> WaitForLoad() override;
    Routine<> StartActivity() override;
    // The video to show: by default the table's.
    void MovieClip(VideoClipRef clip);
};

}  // namespace quimbor
