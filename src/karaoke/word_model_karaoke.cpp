#include "karaoke/word_model_karaoke.h"

#include <fmt/ranges.h>

#include "engine/text/markup.h"
#include "support/unicode.h"

namespace quimbor {

QUIMBOR_COMPONENT(Karaoke);

namespace {
// Scenes may carry it beside their read-along texts; it does nothing by itself.
class MultiKaraoke : public Component {};
}  // namespace
QUIMBOR_COMPONENT(MultiKaraoke);

void Karaoke::Declare(Schema& schema) {
    schema.Field("useAsAudioProgress", useAsAudioProgress);
    schema.Field("playOnWake", playOnWake);
    schema.Field("progressDelayStart", progressDelayStart);
    schema.Field("color", color);
    schema.Field("audioSource", audioSource);
}

void Karaoke::LoadData() {
    _index = 0;
    DigestText();
    if (playOnWake) RunKaraoke();
}

void Karaoke::DigestText() {
    words.clear();
    if (useAsAudioProgress) words.push_back({node->Get<RichText>()->text});
}

float Karaoke::RunKaraoke() {
    ChangeLyrics();
    _audioFinish = false;
    return audioSource->Play();
}

void Karaoke::SetText(std::string text) {
    if (!useAsAudioProgress) return Log::Info("===> Please dont change text when using json data");
    node->Get<RichText>()->text = std::move(text);
    LoadData();
}

void Karaoke::PaintWord(int index) {
    KaraokeWordModel& word = words.at(index);
    word.isPainted = true;
    word.lyric = fmt::format("<#{}>{}</color>", color.ToHex(), word.name);
    ChangeLyrics();
}

Routine<> Karaoke::WaitToOriginal(float seconds) {
    co_await Seconds(seconds);
    ResetLyrics();
}

void Karaoke::Update() {
    if (!audioSource || !audioSource->IsPlaying() || words.empty()) return;
    useAsAudioProgress ? FollowProgress(audioSource->Position()) : FollowWords(audioSource->Position());
}

void Karaoke::FollowProgress(float position) {
    if (position < progressDelayStart) return;
    const std::string& text = words.front().name;
    const auto length = std::ssize(ToUtf32(text));
    const float progress = (position - progressDelayStart) / (audioSource->clip->Length() - progressDelayStart);
    const auto count = static_cast<int>(std::lround(progress * static_cast<float>(length)));
    node->Get<RichText>()->text = ColorBeginning(text, count, color);
    if (count == length) Finish();
}

void Karaoke::FollowWords(float position) {
    const KaraokeWordModel& word = words.at(_index);
    if (_index == 0 && !word.isPainted && word.startTime < position) PaintWord(0);
    if (word.outTime >= position || _index + 1 == std::ssize(words)) return;
    PaintWord(++_index);
    if (_index + 1 == std::ssize(words)) Finish();
}

void Karaoke::Finish() {
    _audioFinish = true;
    StartRoutine(WaitToOriginal(1));
    if (audioSourceDidStop) audioSourceDidStop();
}

void Karaoke::Show(std::string KaraokeWordModel::* form) {
    std::vector<std::string> shown;
    for (const KaraokeWordModel& word : words) shown.push_back(word.*form);
    node->Get<RichText>()->text = fmt::to_string(fmt::join(shown, " "));
}

}  // namespace quimbor
