/*
 * Steps through the frames of a clip and hands each one to the Sprite of the same node. Select
 * copies the clip, SetFrame places the progress in it, and LateUpdate advances that progress and
 * shows a frame only when its number changes. The pictures that clips name are checked once the
 * fields are read, so that a missing one is found before it is played.
 */
#include "engine/render/sprite_animator.h"

namespace quimbor {
namespace {

bool IsWholeKey(std::string_view frame) {
    return frame.find('/') != frame.npos;
}

// Once holds the last frame. PingPong does not repeat the ends: with 4 frames it gives 0 1 2 3 2 1
// and then 0 again. A single frame returns early, since its period of 2 * last would be a division
// by zero.
int FrameAfter(int played, int count, Wrap wrap) {
    if (wrap == Wrap::Once || count == 1) return std::min(played, count - 1);
    if (wrap == Wrap::Loop) return played % count;
    const int last = count - 1;
    return last - std::abs(played % (2 * last) - last);
}

}  // namespace

QUIMBOR_COMPONENT(SpriteAnimator);

void Read(const Data& data, Wrap& wrap) {
    wrap = data.Choose<Wrap>({{"once", Wrap::Once}, {"loop", Wrap::Loop}, {"pingPong", Wrap::PingPong}});
}

void Read(const Data& data, SpriteClip& clip) {
    if (data.IsMap()) {
        data.Unpack("frames", clip.frames, "fps", clip.fps, "wrap", clip.wrap);
    } else {
        Read(data, clip.frames);
    }
    if (clip.frames.empty() || clip.fps <= 0) data.Expected("a clip with frames and a speed above 0");
}

void SpriteAnimator::Play(std::string_view name) {
    if (!IsPlaying(name)) PlayFromFrame(name, 0);
}

void SpriteAnimator::Play() {
    Play(_clipName.empty() ? defaultClip : _clipName);
}

void SpriteAnimator::PlayFromFrame(std::string_view name, int frame) {
    Select(name);
    SetFrame(frame);
    _playing = true;
}

void SpriteAnimator::SetFrame(int frame) {
    if (_clip.frames.empty()) Select(defaultClip);
    _progress = std::clamp(frame, 0, FrameCount() - 1);
    Show(static_cast<int>(_progress));
}

bool SpriteAnimator::HasClip(std::string_view name) const {
    return clips.contains(name) || node->Get<Sprite>()->HasSprite(name);
}

void SpriteAnimator::Declare(Schema& schema) {
    schema.Field("clips", clips);
    schema.Field("default", defaultClip);
    schema.Field("autoPlay", autoPlay);
    schema.Field("speed", speed);
    schema.AfterFields([this] { CheckPictures(); });
}

void SpriteAnimator::Start() {
    if (autoPlay && _clipName.empty()) Play();
}

void SpriteAnimator::LateUpdate() {
    if (!_playing) return;
    // A negative speed holds the frame instead of playing backwards.
    _progress += std::max(0.0f, Time::Delta() * speed * _clip.fps);
    // The small addition keeps a sum such as 2.99999 from showing frame 3 one update late.
    const int played = static_cast<int>(_progress + 1e-4);
    const int frame = FrameAfter(played, FrameCount(), _clip.wrap);
    if (frame != _frame) Show(frame);
    // The last frame gets its full time: 3 frames at 10 a second end after 0.3 seconds, when
    // `played` reaches 3.
    if (_clip.wrap != Wrap::Once || played < FrameCount()) return;
    // Cleared before the callback, so that a Play made there is not undone.
    _playing = false;
    // A copy, since the callback may replace itself.
    if (const auto completed = onCompleted) completed();
}

void SpriteAnimator::CheckPictures() const {
    const Ref<Sprite> sprite = node->Get<Sprite>();
    for (const auto& [name, clip] : clips) {
        for (const std::string& frame : clip.frames) {
            if (frame.empty() || (IsWholeKey(frame) ? Assets::Exists<Picture>(frame) : sprite->HasSprite(frame)))
                continue;
            throw std::runtime_error(fmt::format("the clip \"{}\" has no picture \"{}\"", name, frame));
        }
    }
    if (!defaultClip.empty() && !HasClip(defaultClip)) {
        throw std::runtime_error(fmt::format("there is no clip \"{}\"", defaultClip));
    }
}

void SpriteAnimator::Select(std::string_view name) {
    if (!HasClip(name)) {
        throw std::out_of_range(fmt::format("{} has no clip \"{}\", nor is there such a picture in \"{}\"",
                                            node->Path(), name, node->Get<Sprite>()->Collection()));
    }
    const auto declared = clips.find(name);
    // A lone picture plays once, so it too ends and calls onCompleted.
    _clip = declared != clips.end() ? declared->second : SpriteClip{.frames = {std::string(name)}, .wrap = Wrap::Once};
    _clipName = name;
}

void SpriteAnimator::Show(int frame) {
    _frame = frame;
    const std::string& picture = _clip.frames.at(frame);
    const Ref<Sprite> sprite = node->Get<Sprite>();
    // Without a given collection, a whole key also moves the folder in which later plain names are
    // looked up.
    IsWholeKey(picture) ? sprite->SetImage(picture) : sprite->SetSprite(picture);
}

}  // namespace quimbor
