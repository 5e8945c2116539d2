#pragma once

#include "engine/audio/audio_source.h"
#include "engine/text/rich_text.h"
#include "karaoke/subtitle_reader.h"

namespace quimbor {

// Paints its node's text as a narration is played. Only colours change, so the layout stays still, and they follow
// the play position, so a pause cannot put them out of step.
class NarratedText : public Component {
public:
    Color karaokeColor = colors::kRed;
    // At first the text's own.
    Color normalColor = colors::kInk;

    Ref<RichText> Text() const { return node->Get<RichText>(); }
    void UndoColoring();
    // Make a character or words invisible until they are painted. An index that names nothing is skipped.
    void TransparentarCaracterEn(int indiceCaracter);
    void TransparentarPalabraEn(int indicePalabra);
    void TransparentarPalabras(const std::vector<int>& idxPalabras);

    void Declare(Schema& schema) override { schema.Field("karaokeColor", karaokeColor); }

protected:
    // When a word's first letter is painted, and the seconds from each letter to the next.
    struct WordTiming {
        float start = 0;
        float step = 0;
    };

    void OnCreate() override;
    // Plays the source's clip and paints until it stops or a later run takes over. Words without a timing stay as they
    // are.
    Routine<> PaintAlong(Ref<AudioSource> source, std::vector<WordTiming> timings);

    // False as soon as a run's routine is stopped, though its clip may play on.
    bool Painting() const { return Time::Frame() <= _paintingUntil; }

    int _run = 0;

private:
    std::vector<float> PaintingTimes(const std::vector<WordTiming>& timings) const;
    void Paint(int index, Color color) const;

    int64_t _paintingUntil = -1;
};

// A narrated text that takes its words, and when each is said, from a subtitle.
class KaraokeStation : public NarratedText {
public:
    // Read when LoadSubtitle is given no path.
    std::shared_ptr<const TextAsset> archivoSubtitulo;

    // Shows the subtitle's words in place of the text. A malformed one throws, and leaves the text as it was.
    Routine<> LoadSubtitle(std::string subtitlePath = "");
    bool IsSubtitleLoaded() const { return _isSubtitleLoaded; }

    // Each plays the source's clip, ends six frames after it, and restores the colour some seconds later. This first
    // run lives on the station, so stopping whoever awaits it leaves it running; the others stop with their handles.
    Routine<> StartSubtitlingPerCharacter(Ref<AudioSource> audioSource);
    // A word's letters take `speed` of the time in which it is said.
    Routine<> StartSubtitlingPerCharacter(Ref<AudioSource> audioSource, float backToNormalColorAfterSeconds,
                                          float speed = 0.8f, std::function<void()> OnFinish = {});
    Routine<> StartSubtitlingPerWord(Ref<AudioSource> audioSource, float backToNormalColorAfterSeconds = 3);
    Routine<> TextBackToNormal(float delay);

    void Declare(Schema& schema) override;

private:
    std::vector<WordTiming> Timings(float speed) const;

    Segments _segmentos;
    bool _isSubtitleLoaded = false;
    RoutineHandle _restore;
};

// A narrated text with no subtitle: its letters are spread evenly over the clip. It stays painted until it is undone.
class KaraokeStationMini : public NarratedText {
public:
    Routine<> StartSubtitlingPerCharacter(Ref<AudioSource> audioSource);
};

}  // namespace quimbor
