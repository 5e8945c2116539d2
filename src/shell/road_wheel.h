#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/collision/collider.h"

namespace quimbor {

// The wheel of a road screen. A vertical drag turns it, and the seat that enters the drop area chooses one of the three
// roads, or none. It shows that road with the pupil's progress on it: stars, keys, freed friends and the world's prize.
class ActivitiesLoader : public Component {
public:
    void Declare(Schema& schema) override;

    // Before its start step.
    void SetActivityButtons(std::vector<Ref<BoxCollider>> buttons) { _activityButtons = std::move(buttons); }
    // The wheel clicks into place on it, and turns no more until the finger lifts.
    void OnSeatEntered(Ref<Node> seat);
    void SendObjectToVerify(Ref<Node> seat) { VerifyObject(seat); }
    // Opens the road's key activity, unless the key is won or the road has no star yet.
    void ToKeyMovie(const std::string& road);
    void ToKeyMovieRoad01() { ToKeyMovie("01"); }
    void ToKeyMovieRoad02() { ToKeyMovie("02"); }
    void ToKeyMovieRoad03() { ToKeyMovie("03"); }
    // The buttons of the roads take no finger until they are enabled again, 0.2 s after.
    void DisableButtonColliders();
    void EnableButtonColliders();

    bool Dragging() const { return dragLock; }
    // None while the roads are hidden.
    Ref<Node> ShownRoad() const { return _shownRoad; }

private:
    void Start() override;
    void Update() override;
    Routine<> ForceWaitForRoadPath();
    void AddKeyButton(const std::string& road, float inset);

    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();
    void TurnTo(float degrees);
    // The parent's active children, from the front, in as many places as it has children.
    static std::vector<Ref<Node>> GetFirstChildren(Ref<Node> parent);

    void VerifyObject(Ref<Node> seat);
    void CorrectCarouselRotation(Ref<Node> seat);
    void LoadLastRoad();
    void ShowRoad();
    void HideRoads();
    void StoreCurrentActivityButtons();
    void BackToWorldSelection();

    // Degrees a second for each pixel that the finger moves in a frame.
    float rotationSpeed = 7;
    AudioClipRef _noStars;
    Ref<Node> _roads, endObject;
    // The seats, as they hang at the start.
    std::vector<Ref<Node>> hijosDelCarrusel;

    std::vector<Ref<BoxCollider>> _activityButtons;
    // Off while the wheel turns; a button cut off by the edge is off as well.
    bool _buttonsOn = true;
    Ref<Node> _shownRoad;
    float _angle = 0;
    bool dragLock = false;
    bool lockCarouselInput = false;
};

}  // namespace quimbor
