#pragma once

#include "activity_frame/tables/video_tables.h"
#include "templates/stories/video_activity.h"

namespace quimbor {

// The child watches the video of a ResourcePathsMovie, and that earns three stars.
class ActivityMovie : public VideoActivity {
protected:
    Routine<> LoadMedia() override;
    Routine<> WaitForLoad() override;
    Routine<> StartActivity() override;
};

}  // namespace quimbor
