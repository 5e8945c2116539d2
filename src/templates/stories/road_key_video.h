#pragma once

#include "templates/stories/video_activity.h"
#include "templates/stories/video_tables.h"

namespace quimbor {

struct RoadKeyRule {
    // The key takes two stars for each.
    int activityCount = 0;
    // Where on the road the child is left afterwards.
    std::string lastActivity;
};

// The end of a road. With enough stars its good video plays and the key is granted; without them, its bad video. The
// world's third key also brings the final video, and leads to the map.
class RoadKeyVideo : public GameLogic<RPKeyMovie, VideoActivity> {
protected:
    // In seconds: after the road's video, and then before going back to the road.
    struct Pauses {
        float afterVideo = 0;
        float beforeRoad = 0;
    };
    enum class Video { Road, Final };

    RoadKeyVideo(RoadKeyRule rule, Pauses pauses) : _rule(std::move(rule)), _pauses(pauses) {}

    // A player that holds the video at that path. The final one must lie in front of the road's.
    virtual Ref<VideoPlayer> LoadPlayer(Video video, const std::string& path) = 0;

    Routine<> LoadMedia() override;
    Routine<> StartActivity() override;
    void OnAcceptExitButton() override;

private:
    bool KeyEarned() const;
    void GrantKey();
    void ToActivitySelection();

    RoadKeyRule _rule;
    Pauses _pauses;
    // None unless the final video is to play.
    Ref<VideoPlayer> _finalMoviePlayer;
};

// A road key whose videos are clips, shown on its children Plane and SubVid. It watches their position to know when
// they end.
class ActivityKeyMovie : public RoadKeyVideo {
protected:
    explicit ActivityKeyMovie(RoadKeyRule rule)
        : RoadKeyVideo(std::move(rule), {.afterVideo = 2, .beforeRoad = 0.1f}) {}

private:
    Ref<VideoPlayer> LoadPlayer(Video video, const std::string& path) override;
    Routine<> MovieState(Ref<VideoPlayer> player) override;
};

// A road key whose videos are objects, each with its own player and clip.
class ActivityKeyMovieAlt : public RoadKeyVideo {
protected:
    explicit ActivityKeyMovieAlt(RoadKeyRule rule) : RoadKeyVideo(std::move(rule), {.afterVideo = 0.3f}) {}

private:
    Ref<VideoPlayer> LoadPlayer(Video video, const std::string& path) override;
};

}  // namespace quimbor
