/*
 * Turns the times at which words are spoken into a time for each character of a text, and colours
 * the characters as the audio source's position passes those times. A station's times come from a
 * subtitle, which has to be loaded before a run, while the mini one works them out from the clip's
 * length. Both build a list of word timings and give it to PaintAlong, which plays the clip and
 * paints frame by frame. A shared run number, raised as a run begins, tells an older run that it
 * has been replaced.
 */
#include "karaoke/karaoke_station.h"

#include "activity_frame/spoken_texts.h"
#include "core/utils/text.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

constexpr float kUsualSpeed = 0.8f;
// No play position reaches it, so a character with this time is never painted.
constexpr float kNever = std::numeric_limits<float>::infinity();

Routine<> Frames(int count) {
    for (int frame = 0; frame < count; ++frame) co_await NextFrame();
}

}  // namespace

QUIMBOR_COMPONENT(KaraokeStation);
QUIMBOR_COMPONENT(KaraokeStationMini);

void NarratedText::OnCreate() {
    Text()->wrap = true;
    // Replaces the field's initial colour with the one the text has on creation, which is what
    // UndoColoring goes back to.
    normalColor = Text()->color;
}

void NarratedText::Paint(int index, Color color) const {
    if (!Text()->Character(index).isSprite) Text()->Paint(index, color);
}

void NarratedText::UndoColoring() {
    for (int index = 0; index < Text()->CharacterCount(); ++index) Paint(index, normalColor);
}

void NarratedText::TransparentarCaracterEn(int indiceCaracter) {
    if (indiceCaracter < 0 || indiceCaracter >= Text()->CharacterCount()) return;
    if (!Text()->Character(indiceCaracter).isSprite) Text()->SetCharacterAlpha(indiceCaracter, 0);
}

void NarratedText::TransparentarPalabraEn(int indicePalabra) {
    if (indicePalabra < 0 || indicePalabra >= Text()->WordCount()) return;
    const TextWord word = Text()->Word(indicePalabra);
    for (int index = word.first; index <= word.last; ++index) TransparentarCaracterEn(index);
}

void NarratedText::TransparentarPalabras(const std::vector<int>& idxPalabras) {
    for (const int index : idxPalabras) TransparentarPalabraEn(index);
}

// An opening mark comes with the word after it, and a closing one with the word before.
std::vector<float> NarratedText::PaintingTimes(const std::vector<WordTiming>& timings) const {
    const int count = Text()->CharacterCount();
    std::vector<float> times;
    for (int w = 0; w < std::min<int>(Text()->WordCount(), std::ssize(timings)); ++w) {
        const TextWord& word = Text()->Word(w);
        const WordTiming& timing = timings.at(w);
        // Fills the gap since the previous word, such as a blank and an opening mark, with this
        // word's start. If this word begins right where the last one put its closing mark, the
        // resize takes that slot back.
        times.resize(word.first, timing.start);
        for (int letter = 0, index = word.first; index <= word.last; ++index) {
            // The time is stored before the letter is counted, so a character that is not visible
            // shares the time of the next one that is. With a start of 2 and a step of 0.1, three
            // letters get 2.0, 2.1 and 2.2.
            times.push_back(timing.start + timing.step * static_cast<float>(letter));
            letter += Text()->Character(index).visible;
        }
        const bool isLast = w + 1 == Text()->WordCount();
        const bool markFollows = word.last + 1 < count && Text()->Character(word.last + 1).visible;
        // The last word takes along everything left in the text, while another takes one mark at
        // most. The value is copied first, so that it does not refer into the vector being
        // resized.
        times.resize(isLast ? count : word.last + 1 + markFollows, float{times.back()});
    }
    times.resize(count, kNever);
    return times;
}

Routine<> NarratedText::PaintAlong(Ref<AudioSource> source, std::vector<WordTiming> timings) {
    // The caller raises _run beforehand. Once another run raises it again, the loop below ends at
    // its next check.
    const int run = _run;
    const std::vector<float> times = PaintingTimes(timings);
    SpokenTexts::Note(Text()->text, source->clip);
    source->Play();
    for (int next = 0; run == _run && source->IsPlaying();) {
        const int count = std::min<int>(std::ssize(times), Text()->CharacterCount());
        // The index lives on from frame to frame, so a slow frame paints all the characters it
        // missed. The count is taken anew in case the text has become shorter since the times were
        // made.
        for (; next < count && times.at(next) <= source->Position(); ++next) Paint(next, karaokeColor);
        // Renewed each frame: set in frame 100, it keeps Painting() true through frame 101. If the
        // routine is stopped it simply lapses, with no clean-up needed.
        _paintingUntil = Time::Frame() + 1;
        co_await NextFrame();
    }
}

void KaraokeStation::Declare(Schema& schema) {
    NarratedText::Declare(schema);
    schema.Field("archivoSubtitulo", archivoSubtitulo);
}

Routine<> KaraokeStation::LoadSubtitle(std::string subtitlePath) {
    // Forgotten before anything can throw, so that a failed load does not leave an earlier
    // subtitle's segments behind.
    _isSubtitleLoaded = false;
    _segmentos.clear();
    const bool attached = Utils::Trim(subtitlePath).empty();
    if (attached && !archivoSubtitulo) throw std::invalid_argument("no subtitle is named or attached");
    _segmentos = Subtitle2TextMeshContainer::LoadSubtitle(
        subtitlePath, attached ? std::optional(archivoSubtitulo->text) : std::nullopt);
    // Joined while the pictures' segments are still in the list; dropped first, they would be
    // missing from the text.
    Text()->text = JoinSegments(_segmentos);
    // A picture is shown, but is no word.
    DropSegmentsBeginningWith(_segmentos, "<sprite");
    _isSubtitleLoaded = true;
    co_return;
}

// A word of digits has no entry of its own: it is painted as the next word begins.
std::vector<NarratedText::WordTiming> KaraokeStation::Timings(float speed) const {
    std::vector<WordTiming> timings;
    auto entry = _segmentos.begin();
    for (const TextWord& word : Text()->Words()) {
        if (entry == _segmentos.end()) break;
        const auto start = static_cast<float>(entry->StartTime / 1000);
        const auto length = static_cast<float>(entry->EndTime / 1000) - start;
        const bool hasLetters = std::ranges::any_of(ToUtf32(word.text), IsLetter);
        // A word of 4 characters said from 2000 to 2500 ms at speed 0.8 gets a step of 0.5 * 0.8 /
        // 4 = 0.1 seconds. Speed 0 gives a step of 0, so the whole word is painted at its start.
        timings.push_back({start, hasLetters ? length * speed / static_cast<float>(word.Count()) : 0});
        if (hasLetters) ++entry;
    }
    return timings;
}

Routine<> KaraokeStation::StartSubtitlingPerCharacter(Ref<AudioSource> audioSource) {
    co_await StartRoutine(StartSubtitlingPerCharacter(audioSource, 3));
}

Routine<> KaraokeStation::StartSubtitlingPerCharacter(Ref<AudioSource> audioSource, float backToNormalColorAfterSeconds,
                                                      float speed, std::function<void()> OnFinish) {
    // An earlier narration is cut short on this source, and heard out on another.
    if (Painting()) audioSource->Stop();
    co_await While([this] { return Painting(); });

    // Raised only after the wait: any earlier, it would end the painting that is to be heard out.
    // When several calls have waited, the last to get here wins, and the checks below make the
    // others skip their painting.
    const int run = ++_run;
    // A restore still pending from the run before would wipe the new paint halfway.
    _restore.Stop();
    UndoColoring();
    co_await Frames(3);
    if (run == _run) co_await PaintAlong(audioSource, Timings(speed));

    co_await Frames(6);
    // Runs as a routine of its own, so that this one ends without waiting out the delay, and its
    // handle lets the next run cancel it.
    if (run == _run) _restore = StartRoutine(TextBackToNormal(backToNormalColorAfterSeconds));
    // Called even when a later run has taken over.
    if (OnFinish) OnFinish();
}

Routine<> KaraokeStation::StartSubtitlingPerWord(Ref<AudioSource> audioSource, float backToNormalColorAfterSeconds) {
    return StartSubtitlingPerCharacter(audioSource, backToNormalColorAfterSeconds, 0);
}

Routine<> KaraokeStation::TextBackToNormal(float delay) {
    co_await Seconds(delay);
    UndoColoring();
}

Routine<> KaraokeStationMini::StartSubtitlingPerCharacter(Ref<AudioSource> audioSource) {
    ++_run;
    co_await Frames(3);
    int letters = 0;
    for (const TextWord& word : Text()->Words()) letters += word.Count();
    const float length = audioSource->clip ? audioSource->clip->Length() : 0;
    // A clip of 10 seconds with 40 letters gives a step of 0.2, so the last letter is painted at
    // 7.8. The lower bound of 1 keeps a text without words from dividing by zero.
    const float step = length * kUsualSpeed / static_cast<float>(std::max(letters, 1));

    std::vector<WordTiming> timings;
    for (float start = 0; const TextWord& word : Text()->Words()) {
        timings.push_back({start, step});
        start += step * static_cast<float>(word.Count());
    }
    co_await PaintAlong(audioSource, timings);
}

}  // namespace quimbor
