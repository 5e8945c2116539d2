#pragma once

#include "activity_frame/tables/video_tables.h"
#include "templates/stories/video_activity.h"

namespace quimbor {

// The video that opens a world each time the child enters it. Watched or skipped, it marks the world as started and
// leads to its first road.
class WorldIntroVideo : public VideoActivity {
protected:
    Routine<> LoadMedia() override;
    Routine<> StartActivity() override;
    void OnAcceptExitButton() override;

private:
    Routine<> ToActivitySelection();
};

}  // namespace quimbor
