#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/video/video_clip.h"

namespace quimbor {

class VideoFrames;

// Shows a film, from when it is prepared. Its position follows the engine's steps, reaches the clip's length while it
// is still playing, and stays there. The global audio pause holds it with its sound; switching it off stops it.
class VideoPlayer : public Renderer {
public:
    VideoClipRef clip;
    Vec2 size{1280, 720};
    // Where its sound goes. When none, to a source on its own node.
    Ref<AudioSource> audioSource;

    VideoPlayer();
    ~VideoPlayer() override;
    void Declare(Schema& schema) override;

    // Takes up `clip` at its first picture, at once. Throws when there is none.
    void Prepare();
    bool IsPrepared() const { return clip && clip == _prepared; }
    // Prepares if need be, and goes on from where it was paused.
    void Play();
    void Pause();
    // The position goes back to 0; the picture stays as it was.
    void Stop();
    bool IsPlaying() const { return _playing; }

    // In seconds.
    double Position() const { return _position; }
    double Length() const { return clip ? clip->Length() : 0; }

    Rect LocalRect() override { return Rect::Around(Vec2(0), size); }
    void Draw(Painter& painter) override;

protected:
    void OnDisable() override { Stop(); }

private:
    void Update() override;
    void PlaySound();
    bool OwnsSound() const;

    VideoClipRef _prepared;
    std::unique_ptr<VideoFrames> _frames;
    bool _playing = false;
    bool _corrupt = false;
    double _position = 0;
    double _shownPosition = 0;
};

}  // namespace quimbor
