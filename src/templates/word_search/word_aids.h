#pragma once

#include <functional>

#include "core/tween/easer.h"
#include "engine/audio/audio_clip.h"
#include "templates/word_search/word_puzzle.h"

namespace quimbor {

class ISimpleKaraokeTMP;
class IMenuBar;

namespace W07Aids {

// A word of the search, shown as text; a tap says it while its letters colour along.
class WordListenAndShow : public Component {
public:
    AudioClipRef _Clip;
    Ref<RichText> _Text;
    Ref<BoxCollider2D> _Box;
    Ref<ISimpleKaraokeTMP> _altKaraoke;

    // As the scene wrote it, whatever colour the read-along has painted into the text since.
    const std::string& Word() const {
        if (_word.empty()) _word = _Text->text;
        return _word;
    }
    // Ask every frame: a tap on the chip says its word.
    void CheckInput();
    // Each tap starts the clip again from its beginning.
    Routine<> KaraokeTrigger();

    void Declare(Schema& schema) override;

private:
    void OnEnable() override;

    mutable std::string _word;
};

// The twelve chips, and the eight places on the board where the grid puts the chosen ones.
class WordPuzzleSoundBoardAndTracker : public Component {
public:
    Ref<WordListenAndShow> _Hojas, _Castano, _Verano, _Otono, _Manzano, _Doradas, _Rojas, _Viento, _Mono, _Despeinada,
        _Anyo, _Plazoleta;
    std::vector<Ref<Node>> _Positions;

    // Lets each chip that is shown hear its tap; hidden ones, not chosen or already found, never answer.
    void CheckInput();
    std::vector<Ref<WordListenAndShow>> Chips() const;

    void Declare(Schema& schema) override;
};

// Before the game: slides a small grid in, blinks a red dot on the first and the last letter of "frio", colours the
// word in, and slides the grid away.
class ExampleWordPuzzle : public Component {
public:
    Ref<Node> _EntireTransform;
    Ref<RichText> _F, _R, _I, _O;
    Ref<Node> _TheRedDot;

    // `intro` and `instructions` each start their part and give its seconds.
    Routine<> ShowExample(Ref<WordPuzzle> wordPuzzle, std::function<float()> intro, std::function<float()> instructions,
                          Ref<IMenuBar> bar);
    Routine<> FadeToRed(Ref<RichText> letter);

    void Declare(Schema& schema) override;

private:
    // False when the grid has no f, r, i, o in four cells one after the other.
    bool FindTheWord(const WordPuzzle& wordPuzzle);
    Routine<> Blink(Ref<RichText> at, int times, float lastPause);
    Routine<> Slide(Vec3 from, Vec3 to, float seconds, EasingTypes ease);
};

}  // namespace W07Aids
}  // namespace quimbor
