/*
 * Prepare takes up a clip, Update moves its position by fixed steps, and Draw opens the film when
 * first needed and shows the picture for that position. The sound plays separately on an
 * AudioSource, started at the film's position and then left to run. That source may be given
 * another clip, so it is paused, resumed or stopped only while it holds this film's sound.
 */
#include "engine/video/video_player.h"

#include "engine/audio/audio.h"
#include "engine/video/video_frames.h"

namespace quimbor {

QUIMBOR_COMPONENT(VideoPlayer);

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Declare(Schema& schema) {
    Renderer::Declare(schema);
    schema.Field("clip", clip);
    schema.Field("size", size);
    schema.Field("audioSource", audioSource);
}

void VideoPlayer::Prepare() {
    if (!clip) throw std::logic_error("the video player has no clip");
    if (IsPrepared()) return;
    // Must come before `_prepared` changes, because OwnsSound knows the old film's sound by it.
    Stop();
    _prepared = clip;
    _frames.reset();
    _corrupt = false;
    _shownPosition = 0;
    if (clip->Sound()) Audio::Preload(*clip->Sound());
}

void VideoPlayer::Play() {
    Prepare();
    // A player that is switched off is prepared but does not start.
    if (_playing || !Enabled() || !node->Active()) return;
    _playing = true;
    // At the end of the film there is no sound left to start.
    if (_prepared->Sound() && _position < _prepared->Length()) PlaySound();
}

void VideoPlayer::PlaySound() {
    if (!audioSource) audioSource = node->GetOrAdd<AudioSource>();
    // A position above 0 means that the sound was under way, so it goes on from its own place.
    if (OwnsSound() && audioSource->Position() > 0) return audioSource->Resume();
    audioSource->Play(_prepared->Sound());
    audioSource->SetPosition(static_cast<float>(_position));
}

bool VideoPlayer::OwnsSound() const {
    return audioSource && _prepared && _prepared->Sound() && audioSource->clip == _prepared->Sound();
}

void VideoPlayer::Pause() {
    if (_playing && OwnsSound()) audioSource->Pause();
    _playing = false;
}

void VideoPlayer::Stop() {
    if (OwnsSound()) audioSource->Stop();
    _playing = false;
    // `_shownPosition` is left alone, which is what keeps the picture.
    _position = 0;
}

void VideoPlayer::Update() {
    // A source that ignores the global pause keeps the picture running along with its sound.
    const bool held = Audio::Paused() && !(audioSource && audioSource->ignorePause);
    if (!_playing || held) return;
    _position = std::min<double>(_position + 1.0 / Time::kStepsPerSecond, _prepared->Length());
    _shownPosition = _position;
}

void VideoPlayer::Draw(Painter& painter) {
    // After one failure nothing is tried or logged again until Prepare takes up another clip.
    if (!_prepared || _corrupt) return;
    try {
        if (!_frames) _frames = std::make_unique<VideoFrames>(_prepared->Path());
        Mesh screen;
        screen.AddQuad(LocalRect(), colors::kWhite);
        painter.Draw(screen, &_frames->At(_shownPosition));
    } catch (const std::exception& error) {
        // Its time still runs, so that whoever waits for the end goes on.
        _corrupt = true;
        Log::Error("the asset \"{}\" is corrupt: {}", _prepared->Key(), error.what());
    }
}

}  // namespace quimbor
