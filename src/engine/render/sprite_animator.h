#pragma once

#include <map>

#include "engine/render/sprite.h"

namespace quimbor {

// What an animation does when it reaches its end. In a scene file: once, loop or pingPong.
enum class Wrap { Once, Loop, PingPong };
void Read(const Data& data, Wrap& wrap);

// In a scene file `{frames: [open, shut], fps: 8, wrap: once}`, or the frames alone.
struct SpriteClip {
    // Names in the sprite's collection. One with a "/" in it is a whole key, and an empty one shows nothing.
    std::vector<std::string> frames;
    float fps = 10;
    Wrap wrap = Wrap::Loop;

    float Length() const { return frames.size() / fps; }
};
void Read(const Data& data, SpriteClip& clip);

// Plays frame animations, by name, on the Sprite of its node. A name that is not among `clips` is a clip of one frame:
// the picture of that name in the sprite's collection.
class SpriteAnimator : public Component {
public:
    std::map<std::string, SpriteClip, std::less<>> clips;
    std::string defaultClip;
    // Plays the default clip before the first frame, unless another was chosen by then.
    bool autoPlay = false;
    float speed = 1;
    // Called when a clip that plays once has ended.
    std::function<void()> onCompleted;

    // Shows the first frame at once; a clip that is already playing goes on. Throws when there is no such clip.
    void Play(std::string_view name);
    // The current clip, or else the default one.
    void Play();
    void PlayFromFrame(std::string_view name, int frame);
    // Stays on the frame shown; Resume goes on from there.
    void Stop() { _playing = false; }
    void Resume() { _playing = !_clip.frames.empty(); }
    // Shows that frame of the current clip, or the nearest that it has, without starting or stopping it.
    void SetFrame(int frame);

    bool HasClip(std::string_view name) const;
    bool Playing() const { return _playing; }
    bool IsPlaying(std::string_view name) const { return _playing && name == _clipName; }
    const std::string& ClipName() const { return _clipName; }
    const SpriteClip& CurrentClip() const { return _clip; }
    int FrameCount() const { return static_cast<int>(_clip.frames.size()); }
    int Frame() const { return _frame; }

    void Declare(Schema& schema) override;

private:
    void Start() override;
    void LateUpdate() override;
    void CheckPictures() const;
    void Select(std::string_view name);
    void Show(int frame);

    std::string _clipName;
    SpriteClip _clip;
    // Frames played since the clip began.
    double _progress = 0;
    int _frame = 0;
    bool _playing = false;
};

}  // namespace quimbor
