#pragma once

#include <source_location>

#include "activity_frame/base_game_logic.h"
#include "engine/collision/collider.h"
#include "engine/text/rich_text.h"
#include "engine/tween/tween.h"
#include "karaoke/karaoke_station.h"
#include "widgets/on_screen_keyboard.h"

// The typed answers: the child hears a text read aloud, then types its missing words one answer box after another,
// with the word said on demand and three clues after misses. An activity calls, in this order:
//     ShowSkippableInstructions (listen), HandlePoemSingle, ShowSkippableInstructions (type), CheckBox for each box.
namespace quimbor::W07Aids {

// One answer box. Its node is shown while the child answers it.
class InputTypingBoxWithSound : public Component {
public:
    // A tap says the word.
    Ref<Collider> _SoundButton;
    // What the box shows: the typed text, in lower case.
    Ref<RichText> _Text;
    // As written, accents included.
    std::string _DesiredString;
    // The word said.
    AudioClipRef _AidAudio;
    // The face of the box: a tap says the word and opens the keyboard.
    Ref<Collider> _FocusBox;
    // The box's own answer button, for activities that check in their own way.
    Ref<Collider> _CheckButton;
    // Behind the face, hidden: it shows her where to tap for the keyboard.
    Ref<Sprite> _Glow;

    void Declare(Schema& schema) override;
};

// A circle of letter slots that shows the expected word's letters as a clue, scattered or in order. It needs as many
// slots as the longest word has letters.
class TypeYourAnswerCircleAid : public Component {
public:
    std::vector<Ref<RichText>> _PossibleCharactersScattered;
    // The free slots, and those that hold a letter, in the order they were filled.
    std::vector<Ref<RichText>> _Candidates, _InUse;
    // The whole word in order, in the middle.
    Ref<RichText> _OrderlyHint;
    // Open at scale 1, closed at 0.
    Ref<Node> _Circle;

    // Closes and empties the circle.
    void ClearAll();
    // Opens the circle and shows the word's letters one by one on slots drawn by chance.
    Routine<> DisplayScattered(std::string ToDisplay);
    // Spells the word in order for a moment, then shows the scattered letters again.
    Routine<> DisplayOrderly(std::string ToDisplay);
    // Puts one letter on a free slot, growing in; `Completed` runs when it has grown. With no free slot it puts none,
    // and gives no tween.
    Tween AddLetterWithAnimation(std::string ToAdd, std::function<void()> Completed = {});

    void Declare(Schema& schema) override;

private:
    void OnEnable() override { ClearAll(); }
    void OnDisable() override { ClearAll(); }
};

class WCH;

// The base of a typed activity, whose score and turn the kit keeps: `class W07R03A11 : public GameLogic<RPW07R03A11,
// TypedAnswerActivity>`.
class TypedAnswerActivity : public IBaseGameLogic {
    friend class WCH;
};

// A box's special case: the text that the box should show for what was typed.
using SpecialCase = std::function<std::string(InputTypingBoxWithSound&)>;

// The kit's routines, each run inside the calling activity's routine, and the rules that they follow. It loads
// nothing: the caller hands it every clip, collider and text.
class WCH {
public:
    // Shows the instruction in the mascot's bubble, and ends when it has been heard or the bubble was closed.
    static Routine<> ShowSkippableInstructions(Ref<IMenuBar> MenuBar, AudioClipRef ClipToPlay, std::string Text,
                                               std::source_location where = std::source_location::current());
    // Reads the text aloud, its letters lighting up as they are said, until the skip button is tapped. Replay/pause
    // stops the reading, and starts it again from the beginning.
    static Routine<> HandlePoemSingle(Component& Caller, Ref<KaraokeStation> Karaoke, Ref<Collider> SkipButton,
                                      Ref<AudioSource> Source, AudioClipRef Clip, Ref<Collider> ReplayOrPause,
                                      Ref<IMenuBar> Menu);
    // Runs one answer box from its opening to its closing, and adds its points to the caller's score: 4 less one a
    // miss, and nothing once the third miss has closed it. The keyboard is opened on a tap on the box's face.
    static Routine<> CheckBox(TypedAnswerActivity& Caller, Ref<InputTypingBoxWithSound> CurrentBox,
                              Ref<Collider> _QuimborsButton, Ref<TypeYourAnswerCircleAid> _AidCircleDisplay,
                              Ref<OnScreenKeyboard> _SoleInput, AudioClipRef _EsasNoSonLasLetrasPista,
                              AudioClipRef _TeDoyOtraPista, AudioClipRef _EstasSonLasLetras, AudioClipRef Clip,
                              Ref<Collider> ReplayOrPause, Ref<IMenuBar> Menu, SpecialCase specialCase = {});
    // The clue of that many misses: the scattered letters, the word in order, or the word written into the box.
    static Routine<> DisplayClue(Component& Caller, Ref<TypeYourAnswerCircleAid> _AidCircleDisplay,
                                 Ref<InputTypingBoxWithSound> CurrentBox, int MistakeCount,
                                 AudioClipRef _EsasNoSonLasLetrasPista, AudioClipRef _TeDoyOtraPista,
                                 AudioClipRef _EstasSonLasLetras);

    // The rules, for activities that check in a way of their own.

    // Whether the control was tapped in this frame. Nothing is, while the exit dialog or a pause holds the game.
    static bool Tapped(Ref<Collider> control);
    // Opens the keyboard for the box: its text to start with, as many characters as the word has, clear of the box
    // and of `keepClear`.
    static void OpenKeyboard(Ref<OnScreenKeyboard> keyboard, InputTypingBoxWithSound& box,
                             std::vector<Ref<Node>> keepClear = {});
    // The box follows the keyboard while it is open: it takes the keyboard's text in lower case, then the special
    // case's. Gives false once the keyboard has closed.
    static bool FollowKeyboard(InputTypingBoxWithSound& box, Ref<OnScreenKeyboard> keyboard,
                               const SpecialCase& specialCase = {});
    // An accent that the child need not type: once the box holds exactly `beginning`, its letter at `position` (a
    // small vowel) becomes `accented`, and the child types on from there. Any other text is left as it is.
    static SpecialCase AccentWhenTyped(std::string beginning, int position, std::string accented);
    // Whether what was typed is the word: letter case does not count; accents, spaces and length do.
    static bool Matches(std::string_view typed, std::string_view desired);
    // Lower case for every letter, accented ones included, with accents typed apart put together.
    static std::string Lower(std::string_view text);
    // Opens the caller's turn for one box: 4 less one a miss. The box closes for nothing at the third miss.
    static void BeginBox(TypedAnswerActivity& Caller) { Caller.BeginTurn(kBoxPoints, 1); }
    // A gap of a text: one "_" for each letter while open, the word once filled; red either way.
    static std::string Gap(std::string_view word, bool filled = false);
    // A text with its gaps: each gap is written in it as "[word]", and the first `filled` of them show their words. An
    // open gap keeps a space before the punctuation mark that follows it. The first open gap, which the box being
    // answered fills, is marked.
    static std::string Gapped(std::string_view text, int filled);
    // The words of a text's gaps, in order.
    static std::vector<std::string> GapWords(std::string_view text);
    // Characters, not bytes.
    static int Length(std::string_view text);

    static constexpr int kBoxPoints = 4;
    static constexpr int kMostMisses = 3;
};

}  // namespace quimbor::W07Aids
