#pragma once

#include "engine/render/sprite_animator.h"

namespace quimbor {

// The values that one property of one node takes, by time in seconds.
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale, Color, Alpha, Active, Visible, Sprite };
    struct Key {
        glm::vec4 numbers{0};
        std::string sprite;
    };

    // From the animation's own node, which is ".".
    std::string path;
    Property property = Property::Position;
    std::map<float, Key> keys;
};

// In a scene file:
//
//     Swipe:
//       wrap: loop
//       tracks:
//         Hand: {position: {0: [200, 0], 1.5: [-200, 0]}, alpha: {1.2: 1, 1.5: 0, 2: 0}}
struct AnimationClip {
    std::vector<AnimationTrack> tracks;
    Wrap wrap = Wrap::Once;
    // Whether each move eases in and out, or keeps one speed.
    bool smooth = true;

    // The time of its last key.
    float Length() const;
};
void Read(const Data& data, AnimationClip& clip);

// Plays authored sequences on its node and those below it. `position` ([x, y]; the depth is kept), `rotation`, `scale`,
// `color` and `alpha` (of every sprite and text in the track's tree) glide from key to key; `active`, `visible` and
// `sprite` switch.
class Animation : public Component {
public:
    std::map<std::string, AnimationClip, std::less<>> clips;
    // It may be left out when there is only one clip.
    std::string defaultClip;
    // Plays the default clip whenever the component is switched on.
    bool autoPlay = false;
    float speed = 1;

    // From the start, which is shown at once; gives the clip's length. With no name, the default clip.
    float Play(std::string_view name = {});
    // The nodes stay as they are.
    void Stop() { _playing = false; }
    bool Playing() const { return _playing; }
    float Length(std::string_view name = {}) const;
    // Seconds since the clip began.
    float Position() const { return static_cast<float>(_time); }
    // Shows that moment of the current clip, without starting or stopping it.
    void SetPosition(float seconds);

    void Declare(Schema& schema) override;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;
    const AnimationClip& Clip(std::string_view name) const;
    void CheckTracks() const;
    void Show();

    std::string _clipName;
    double _time = 0;
    bool _playing = false;
};

}  // namespace quimbor
