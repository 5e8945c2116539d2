/*
 * Shows two rounds of three words on the same three frames: SetUp gathers the parts once an audio
 * source exists, and StartSequence then fills, fades and voices them. Frames, pictures and texts
 * are lists that share one frame index, and clips are matched to words by position. StartSequence
 * reads those lists at once, so ready() must be true before it is run.
 */
#include "templates/letters/spinner_intro_r.h"

#include "core/utils.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"

namespace quimbor {

QUIMBOR_COMPONENT(SpinnerIntroR);

namespace {

constexpr float kFactor = 5;
constexpr int kFrames = 3;

}  // namespace

void SpinnerIntroR::Declare(Schema& schema) {
    schema.Field("clips", _clips);
}

void SpinnerIntroR::OnEnable() {
    // SetUp can wait for several frames, so a second enabling in that time must not start it
    // again.
    if (!_ready && !_settingUp) StartRoutine(SetUp());
}

Routine<> SpinnerIntroR::SetUp() {
    _settingUp = true;
    _words = {"ruca", "risa", "ratón", "perro", "carro", "parra"};
    co_await Until([this] { return static_cast<bool>(node->TryGet<AudioSource>()); });
    _audSrc = node->Get<AudioSource>();
    _frames.clear();
    _objects.clear();
    _texts.clear();
    for (int frame = 0; frame < kFrames; ++frame) {
        _frames.push_back(node->Child(fmt::format("Frame0{}", frame)));
        _objects.push_back(_frames.back()->Child("Object")->Get<Sprite>());
        _texts.push_back(_frames.back()->Child("Text")->Get<RichText>());
    }
    _settingUp = false;
    _ready = true;
}

Routine<> SpinnerIntroR::StartSequence() {
    VisibleFrames(false);
    // The alpha goes to zero while the frames are hidden; otherwise they would show at full
    // strength before the first fade.
    for (int frame = 0; frame < kFrames; ++frame) FramesAlpha(frame, 0);
    VisibleFrames(true);
    co_await ShowWords(0);
    co_await FadeFramesOut();
    co_await ShowWords(3);
    co_await FadeFramesOut();
    VisibleIntro(false);
}

// Three words come in together, a clip introduces them, and each picture pulses while its word is said; the last
// stays three seconds more.
Routine<> SpinnerIntroR::ShowWords(int first) {
    for (int frame = 0; frame < kFrames; ++frame) {
        const std::string& word = _words.at(first + frame);
        _texts.at(frame)->text = word;
        _objects.at(frame)->SetSprite(Utils::NormalizeString(word));
    }
    co_await FadeFramesIn();
    // Clips come in blocks of four, an introduction and then three words: the first round uses 0
    // to 3 and the second 4 to 7, so "perro" is clip 5.
    const int clip = first == 0 ? 0 : 4;
    co_await Seconds(PlayCurrentAudioClip(clip));
    for (int frame = 0; frame < kFrames; ++frame) {
        // The pulse is not awaited, so it runs beside the word; the clip's returned length alone
        // sets the pace.
        StartRoutine(ScaleSpriteObject(_objects.at(frame)->node));
        const bool last = first != 0 && frame == kFrames - 1;
        co_await Seconds(PlayCurrentAudioClip(clip + 1 + frame) + (last ? 3 : 0));
    }
}

void SpinnerIntroR::VisibleIntro(bool visible) {
    Utils::RenderGameObjectAndChilds(node, visible);
}

void SpinnerIntroR::VisibleFrames(bool visible) {
    for (const Ref<Node>& frame : _frames) Utils::RenderGameObjectAndChilds(frame, visible);
}

std::vector<Ref<Sprite>> SpinnerIntroR::FadingSprites(int frame) {
    std::vector<Ref<Sprite>> sprites = _frames.at(frame)->GetAllInTree<Sprite>();
    // Only the first two sprites in tree order fade, so one added ahead of them in the template
    // would take the place of one of these.
    if (sprites.size() > 2) sprites.resize(2);
    return sprites;
}

void SpinnerIntroR::FramesAlpha(int frame, float alpha) {
    for (const Ref<Sprite>& sprite : FadingSprites(frame)) sprite->color = colors::kWhite.WithAlpha(alpha);
    _texts.at(frame)->color = colors::kWhite.WithAlpha(alpha);
}

Routine<> SpinnerIntroR::FadeFramesIn() {
    co_await FadeFrames(0, 1);
}

Routine<> SpinnerIntroR::FadeFramesOut() {
    co_await FadeFrames(1, 0);
}

// The three fades go on by themselves; a second is enough to see them.
Routine<> SpinnerIntroR::FadeFrames(float from, float to) {
    for (int frame = 0; frame < kFrames; ++frame) StartRoutine(FadeFrame(frame, from, to));
    co_await Seconds(1);
}

Routine<> SpinnerIntroR::FadeFrame(int frame, float from, float to) {
    const std::vector<Ref<Sprite>> sprites = FadingSprites(frame);
    const Ref<RichText> text = _texts.at(frame);
    float alpha = from;
    for (bool first = true;; first = false) {
        if (!first) co_await NextFrame();
        // The test follows the wait, so the last eased value is drawn before the exact one is set.
        // At 60 frames a second each step closes a twelfth of the gap, and a fade from 0 to 1
        // comes within 0.1 after 27 steps, about 0.45 seconds.
        if (!first && std::abs(alpha - to) <= 0.1f) break;
        alpha += (to - alpha) * std::clamp(Time::Delta() * kFactor, 0.0f, 1.0f);
        for (const Ref<Sprite>& sprite : sprites) sprite->color = colors::kWhite.WithAlpha(alpha);
        text->color = colors::kBlack.WithAlpha(alpha);
    }
    for (const Ref<Sprite>& sprite : sprites) sprite->color = colors::kWhite.WithAlpha(to);
    text->color = colors::kBlack.WithAlpha(to);
}

Routine<> SpinnerIntroR::ScaleSpriteObject(Ref<Node> object) {
    const Vec3 rest{1, 1, 1};
    object->localScale = {1.5f, 1.5f, 1};
    for (bool first = true;; first = false) {
        if (!first) co_await NextFrame();
        if (!first && glm::distance(object->localScale, rest) <= 0.1f) break;
        // The clamp matters on a frame longer than 0.2 seconds, where the step would pass the
        // resting size; it lands on it instead.
        object->localScale += (rest - object->localScale) * std::clamp(Time::Delta() * kFactor, 0.0f, 1.0f);
    }
    object->localScale = rest;
}

float SpinnerIntroR::PlayCurrentAudioClip(int index) {
    _audSrc->clip = _clips.at(index);
    return _audSrc->Play();
}

}  // namespace quimbor
