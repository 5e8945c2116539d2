/*
 * Reads keyed animation tracks and plays them on a node and its children. Reading sorts the keys
 * of each track by time, and a check after the fields are read looks for missing pictures. From
 * then on Update advances the clock, Show folds it into the clip according to its wrap, and Apply
 * sets one property for each track. Playing and jumping to a position both end in Show, so they
 * give the same picture for the same time.
 */
#include "engine/render/animation.h"

#include "engine/text/rich_text.h"

namespace quimbor {
namespace {

using Property = AnimationTrack::Property;

Property PropertyNamed(const std::string& name) {
    static const std::map<std::string, Property> kProperties{
        {"position", Property::Position}, {"rotation", Property::Rotation}, {"scale", Property::Scale},
        {"color", Property::Color},       {"alpha", Property::Alpha},       {"active", Property::Active},
        {"visible", Property::Visible},   {"sprite", Property::Sprite}};
    if (!kProperties.contains(name)) throw std::runtime_error(fmt::format("\"{}\" cannot be animated", name));
    return kProperties.at(name);
}

// The whole text must be a number, so "1.5s" is refused.
float ReadTime(const std::string& text) {
    char* end = nullptr;
    const float seconds = std::strtof(text.c_str(), &end);
    // Written as a negated comparison so that NaN is refused too; as a map key it would break the
    // order of the keys.
    if (text.empty() || *end != '\0' || !(seconds >= 0)) {
        throw std::runtime_error(fmt::format("expected a time in seconds, not \"{}\"", text));
    }
    return seconds;
}

// Packs each kind of value into the four numbers that Apply unpacks, so the two switches must
// agree. Position and scale use x and y, a flag or an alpha fills all four, and a sprite leaves
// them at 0.
AnimationTrack::Key ReadKey(const Data& data, Property property) {
    switch (property) {
        case Property::Position:
        case Property::Scale: return {{data.As<Vec2>(), 0, 0}};
        // A lone number is a turn about z: 90 becomes (0, 0, 90).
        case Property::Rotation: return {{data.IsList() ? data.As<Vec3>() : Vec3(0, 0, data.As<float>()), 0}};
        case Property::Alpha: return {glm::vec4(data.As<float>())};
        case Property::Active:
        case Property::Visible: return {glm::vec4(data.As<bool>())};
        case Property::Sprite: return {.sprite = data.Text()};
        case Property::Color: break;
    }
    const Color color = data.As<Color>();
    return {{color.r, color.g, color.b, color.a}};
}

// Replaces the alpha of everything in the tree, so differences between its sprites are lost.
void SetAlpha(Node& tree, float alpha) {
    for (const Ref<Sprite>& sprite : tree.GetAllInTree<Sprite>()) sprite->color.a = alpha;
    for (const Ref<RichText>& text : tree.GetAllInTree<RichText>()) text->alpha = alpha;
}

void Apply(const AnimationTrack& track, float time, bool smooth, Node& node) {
    // The first key later than `time`. Before the first key its value already holds, and from the
    // last key on that one stays.
    const auto next = track.keys.upper_bound(time);
    const auto& [start, key] = next == track.keys.begin() ? *next : *std::prev(next);
    glm::vec4 value = key.numbers;
    if (next != track.keys.begin() && next != track.keys.end()) {
        // The next key is strictly later than this one, so the division is never by zero. With
        // keys at 1 and 3, time 1.5 gives a share of 0.25, which easing turns into about 0.16.
        const float share = (time - start) / (next->first - start);
        value = Lerp(value, next->second.numbers, smooth ? glm::smoothstep(0.0f, 1.0f, share) : share);
    }

    switch (track.property) {
        case Property::Position: node.localPosition = {Vec2(value), node.localPosition.z}; break;
        case Property::Rotation: node.localRotation = FromEuler(value); break;
        case Property::Scale: node.localScale = {Vec2(value), node.localScale.z}; break;
        case Property::Color: node.Get<Sprite>()->color = {value.r, value.g, value.b, value.a}; break;
        case Property::Alpha: SetAlpha(node, value.x); break;
        // Switches read the key itself, not the blended value, so they change exactly at a key's
        // time.
        case Property::Active: node.SetActive(key.numbers.x != 0); break;
        case Property::Visible: node.Get<Renderer>()->visible = key.numbers.x != 0; break;
        case Property::Sprite: node.Get<Sprite>()->SetSprite(key.sprite); break;
    }
}

}  // namespace

QUIMBOR_COMPONENT(Animation);

float AnimationClip::Length() const {
    float length = 0;
    // Relies on each track having a key, which the reading of tracks demands. A clip with no
    // tracks has length 0.
    for (const AnimationTrack& track : tracks) length = std::max(length, track.keys.rbegin()->first);
    return length;
}

static void Read(const Data& data, std::vector<AnimationTrack>& tracks) {
    for (const auto& [path, properties] : data.Entries()) {
        for (const auto& [name, keys] : properties.Entries()) {
            // This reference lasts only until the next emplace_back, so a track is filled
            // completely before another is added.
            AnimationTrack& track = tracks.emplace_back(AnimationTrack{path, PropertyNamed(name)});
            for (const auto& [time, value] : keys.Entries())
                track.keys[ReadTime(time)] = ReadKey(value, track.property);
            if (track.keys.empty()) keys.Expected("at least one key");
        }
    }
}

void Read(const Data& data, AnimationClip& clip) {
    data.Unpack("tracks", clip.tracks, "wrap", clip.wrap, "smooth", clip.smooth);
}

float Animation::Play(std::string_view name) {
    // Looked up first, so that an unknown name throws before the current clip is disturbed.
    const float length = Length(name);
    _clipName = name;
    _playing = true;
    SetPosition(0);
    return length;
}

float Animation::Length(std::string_view name) const {
    return Clip(name).Length();
}

void Animation::SetPosition(float seconds) {
    _time = seconds;
    Show();
}

void Animation::Declare(Schema& schema) {
    schema.Field("clips", clips);
    schema.Field("default", defaultClip);
    schema.Field("autoPlay", autoPlay);
    schema.Field("speed", speed);
    schema.AfterFields([this] { CheckTracks(); });
}

void Animation::OnEnable() {
    if (autoPlay) Play();
}

// Only a clip that plays once stops by itself. For the other wraps the time keeps growing, and
// Show folds it.
void Animation::Update() {
    if (!_playing) return;
    _time += Time::Delta() * speed;
    const AnimationClip& clip = Clip(_clipName);
    if (clip.wrap == Wrap::Once && Time::HasReached(clip.Length(), _time)) {
        // Set back to the exact end, so that the last frame shows the final keys and not a time
        // past them.
        _time = clip.Length();
        _playing = false;
    }
    Show();
}

const AnimationClip& Animation::Clip(std::string_view name) const {
    // A single clip stands in only when neither the caller nor the component names one; a wrong
    // default still throws.
    if (name.empty() && defaultClip.empty() && clips.size() == 1) return clips.begin()->second;
    const auto clip = clips.find(name.empty() ? defaultClip : name);
    if (clip == clips.end()) throw std::out_of_range(fmt::format("{} has no animation \"{}\"", node->Path(), name));
    return clip->second;
}

// Finds a missing picture while the component is being read, rather than when playback reaches
// that key.
void Animation::CheckTracks() const {
    for (const auto& [name, clip] : clips) {
        for (const AnimationTrack& track : clip.tracks) {
            const Ref<Node> animated = node->Child(track.path);
            for (const auto& [time, key] : track.keys) {
                if (key.sprite.empty() || animated->Get<Sprite>()->HasSprite(key.sprite)) continue;
                throw std::runtime_error(fmt::format("the animation \"{}\" has no picture \"{}\"", name, key.sprite));
            }
        }
    }
}

void Animation::Show() {
    const AnimationClip& clip = Clip(_clipName);
    const float length = clip.Length();
    double time = _time;
    // A length of 0 is left out because fmod by zero gives NaN. With length 2, time 5 loops to 1.
    if (length > 0 && clip.wrap == Wrap::Loop) time = std::fmod(time, length);
    // A round trip takes twice the length. With length 2, time 3 gives 2 - |3 - 2| = 1 on the way
    // back, and time 4 gives 0 again.
    if (length > 0 && clip.wrap == Wrap::PingPong) time = length - std::abs(std::fmod(time, 2 * length) - length);
    for (const AnimationTrack& track : clip.tracks) Apply(track, time, clip.smooth, *node->Child(track.path));
}

}  // namespace quimbor
