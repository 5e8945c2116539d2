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

// The rule of the road key class of that name, as the road's description gives it: the class that the road's key slot
// carries counts the activities that count from the outset, the other one as many as the description says. Throws for a
// class that no road has.
RoadKeyRule DescribedKeyRule(std::string_view keyClass);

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
    // Plays the final video until it counts as finished. True when the child is then taken to the map with her key;
    // false for the road's own ending.
    virtual Routine<bool> WatchFinalVideo(Ref<VideoPlayer> player) = 0;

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
    Routine<bool> WatchFinalVideo(Ref<VideoPlayer> player) override;
    // The final video's watch, by the same rule as the road's.
    Routine<> SubMovieState(Ref<VideoPlayer> player);
    // Until the video is nearly all seen, or has stood still for a moment; then the flag `complete` is set.
    Routine<> WatchUntilSeen(Ref<VideoPlayer> player, bool ActivityKeyMovie::* complete);

    bool isMovieComplete = false;
    bool isSubMovieComplete = false;
    // Shared by both watches: the share of its video last seen, and for how long it has not moved.
    float previousVidTime = 0;
    float currentLockTime = 0;
};

// A road key whose videos are objects, each with its own player and clip.
class ActivityKeyMovieAlt : public RoadKeyVideo {
protected:
    explicit ActivityKeyMovieAlt(RoadKeyRule rule) : RoadKeyVideo(std::move(rule), {.afterVideo = 0.3f}) {}

private:
    Ref<VideoPlayer> LoadPlayer(Video video, const std::string& path) override;
    Routine<bool> WatchFinalVideo(Ref<VideoPlayer> player) override;
    // A timer beside the final video: it counts as finished half a second after its length, whatever its player says.
    Routine<> FinalMovieState(Ref<VideoPlayer> player);

    bool _isFinalMovieComplete = false;
};

}  // namespace quimbor
