#pragma once

#include "templates/stories/video_activity.h"
#include "templates/stories/video_tables.h"

namespace quimbor {

// The video that opens a world each time the child enters it. Watched or skipped, it marks the world as started and
// leads to its first road.
class WorldIntroVideo : public GameLogic<ResourcePathsWorldIntroVideo, VideoActivity> {
protected:
    Routine<> LoadMedia() override;
    Routine<> StartActivity() override;
    void OnAcceptExitButton() override;

private:
    Routine<> ToActivitySelection();
    // Marks the world as started in the progress save.
    void SetCompletedWorldIntro();
};

// A world's introduction: it differs from the others only in its videos (content/worldNN/world.yaml).
#define QUIMBOR_INTRODUCTION(Name, Table)           \
    struct Name : WorldIntroVideo {};               \
    struct Table : ResourcePathsWorldIntroVideo {}; \
    QUIMBOR_COMPONENT(Name);                        \
    QUIMBOR_SLOT(Name, Table)

}  // namespace quimbor
