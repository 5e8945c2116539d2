#include "engine/audio/audio_source.h"
#include "engine/collision/collider.h"
#include "engine/render/renderer.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "karaoke/karaoke_station.h"
#include "support/unicode.h"
#include "templates/typed/typed_answer_kit.h"
#include "widgets/on_screen_keyboard.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;
using W07Aids::InputTypingBoxWithSound;

constexpr auto kSongA = "activity07/cancion_a";
constexpr auto kSongB = "activity07/cancion_b";

// The doll song: sung in two halves, then four words typed on the keyboard, one box at a time.
class TypedSongTest : public GameTest {
protected:
    Pupil Begin() {
        Pupil pupil = Open("W07R03A07");
        EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.At("Controls/Next")->Active(); }, 30));
        return pupil;
    }

    // Past the song, until the first box waits for its word.
    Pupil BeginTyping() {
        Pupil pupil = Begin();
        pupil.Wait(1);
        pupil.Tap(pupil.At("Controls/Next"));
        AwaitOpenTurn(pupil, 0, 30);
        return pupil;
    }

    static Ref<InputTypingBoxWithSound> Box(Pupil& pupil) {
        for (const Ref<Node>& box : pupil.At("Boxes")->Children()) {
            if (box->Active()) return box->Get<InputTypingBoxWithSound>();
        }
        return nullptr;
    }
    static Ref<OnScreenKeyboard> Keyboard(Pupil& pupil) { return pupil.At("Keyboard")->Get<OnScreenKeyboard>(); }

    // Opens the keyboard on the box, and types the word key by key.
    static void Type(Pupil& pupil, const std::string& word) {
        const Ref<InputTypingBoxWithSound> box = Box(pupil);
        pupil.Tap(box->_FocusBox->node);
        ASSERT_TRUE(pupil.WaitUntil([&] { return Keyboard(pupil)->IsOpen(); }, 5));
        for (const char32_t letter : ToUtf32(word)) {
            if ((ToUpper(letter) == letter) != Keyboard(pupil)->Capital()) pupil.Tap(Keyboard(pupil)->Key("Capital"));
            pupil.Tap(Keyboard(pupil)->Key(ToUtf8(ToLower(letter))));
        }
        pupil.Wait(0.1);
    }

    // Types the word, checks it, and waits until the next box waits or the song has ended.
    static void Answer(Pupil& pupil, const std::string& word) {
        Type(pupil, word);
        pupil.Tap(Box(pupil)->_CheckButton->node);
        pupil.Wait(0.5);
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME || pupil.Done(); }, 40));
    }

    static bool Coloured(Ref<Node> text) {
        const Ref<RichText> rich = text->Get<RichText>();
        for (int i = 0; i < rich->CharacterCount(); ++i) {
            if (rich->Character(i).visible && rich->Character(i).colors.front() != rich->color) return true;
        }
        return false;
    }
};

// Each box gives 4 less one for each miss, and nothing after three. The keyboard types ñ, and the case of what is typed
// does not count.
TEST_F(TypedSongTest, EachBoxGivesFourLessItsMisses) {
    struct Case {
        std::array<int, 4> misses;
        int score;
    };
    const std::array<std::string, 4> words{"Muñeca", "CAMA", "receta", "tenedor"};
    for (const Case& row : {Case{{0, 0, 0, 0}, 16}, Case{{1, 2, 3, 0}, 9}, Case{{3, 3, 3, 3}, 0}}) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(row.misses, " ")));
        Restart();
        Pupil pupil = BeginTyping();
        for (size_t box = 0; box < words.size(); ++box) {
            for (int miss = 0; miss < row.misses.at(box); ++miss) Answer(pupil, "mesa");
            if (row.misses.at(box) < 3) Answer(pupil, words.at(box));
        }
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 30));
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), row.score);
    }
}

// The speaker sings the two lines around the gap; the paw, pressed while they are sung, stops them and checks at once.
TEST_F(TypedSongTest, TheSpeakerSingsTheGapsLinesAndThePawChecksAtOnce) {
    Pupil pupil = BeginTyping();
    Type(pupil, "muñeca");
    pupil.Tap(Box(pupil)->_SoundButton->node);
    pupil.Wait(0.8);
    ASSERT_EQ(CountHeard(pupil.Heard(), "activity07/trozo1"), 1);
    const double sung = pupil.Heard().back().time;
    pupil.Tap(Box(pupil)->_CheckButton->node);
    pupil.Wait(0.3);
    EXPECT_FALSE(Utils::LiveAudios() && pupil.Heard().back().key.ends_with("trozo1"));
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_good"), 1);
    EXPECT_LT(pupil.Heard().back().time - sung, 2);
    AwaitOpenTurn(pupil, 1, 30);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 4);
}

// Replay/pause stops both halves and takes their colours off, in either half; the next press sings from the start.
// The next button skips the singing: the second half never starts after it.
TEST_F(TypedSongTest, ReplayPauseStopsTheSongAndNextSkipsIt) {
    Pupil pupil = Begin();
    const Ref<Node> replay = pupil.At("Controls/ReplayOrPause");
    ASSERT_TRUE(pupil.WaitUntil([&] { return CountHeard(pupil.Heard(), kSongB) == 1; }, 40));
    pupil.Wait(1);
    ASSERT_TRUE(Coloured(pupil.At("Song/KaraokeA")));
    pupil.Tap(replay);
    pupil.Wait(0.2);
    EXPECT_FALSE(Utils::LiveAudios());
    EXPECT_FALSE(Coloured(pupil.At("Song/KaraokeA")));
    EXPECT_FALSE(Coloured(pupil.At("Song/KaraokeB")));

    pupil.Tap(replay);
    ASSERT_TRUE(pupil.WaitUntil([&] { return CountHeard(pupil.Heard(), kSongA) == 2; }, 5));
    pupil.Wait(3);
    pupil.Tap(replay);
    pupil.Wait(0.2);
    EXPECT_FALSE(Utils::LiveAudios());
    EXPECT_FALSE(Coloured(pupil.At("Song/KaraokeA")));

    pupil.Tap(replay);
    pupil.Wait(3);
    pupil.Tap(pupil.At("Controls/Next"));
    pupil.Wait(20);
    EXPECT_EQ(CountHeard(pupil.Heard(), kSongA), 3);
    EXPECT_EQ(CountHeard(pupil.Heard(), kSongB), 1);
    EXPECT_EQ(pupil.State(), GAME);
}

// While the keyboard is open, the whole song with its gaps stands above it and under the menu bar, and the box, its
// speaker and its paw are clear of it and large enough to touch.
TEST_F(TypedSongTest, TheKeyboardLeavesTheSongAndTheBoxInView) {
    constexpr float kMenuBarBottom = 250;
    Pupil pupil = BeginTyping();
    const Ref<InputTypingBoxWithSound> box = Box(pupil);
    pupil.Tap(box->_FocusBox->node);
    ASSERT_TRUE(pupil.WaitUntil([&] { return Keyboard(pupil)->IsOpen(); }, 5));
    const float keyboardTop = Keyboard(pupil)->node->Child("Panel")->Get<Renderer>()->WorldBounds().Flat().max.y;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Rect stanza = pupil.At(fmt::format("Stanzas/Stanza{}/Text", i))->Get<RichText>()->WorldBounds().Flat();
        EXPECT_GT(stanza.min.y, keyboardTop);
        EXPECT_LT(stanza.max.y, kMenuBarBottom);
    }
    for (const Ref<Collider>& control : {box->_FocusBox, box->_SoundButton, box->_CheckButton}) {
        SCOPED_TRACE(control->node->name);
        const Rect area = control->WorldBounds().Flat();
        EXPECT_GT(area.min.y, keyboardTop);
        EXPECT_GE(area.max.y - area.min.y, 80);
    }
}

// While the exit dialog is open, a press on the box's speaker or paw does nothing.
TEST_F(TypedSongTest, TheExitDialogHoldsTheBoxStill) {
    Pupil pupil = BeginTyping();
    const Ref<InputTypingBoxWithSound> box = Box(pupil);
    const size_t heard = pupil.Heard().size();
    pupil.Tap(pupil.At("MapButton"));
    pupil.Wait(0.5);
    for (const Ref<Node>& control : {box->_SoundButton->node, box->_CheckButton->node, box->_FocusBox->node}) {
        pupil.TapAt(control->Position());
        pupil.Wait(0.3);
    }
    pupil.Tap(pupil.At("CancelBttn"));
    pupil.Wait(2);
    EXPECT_EQ(CountHeard(std::vector(pupil.Heard().begin() + heard, pupil.Heard().end()), "activity07/"), 0);
    EXPECT_FALSE(Keyboard(pupil)->IsOpen());
    EXPECT_TRUE(box->_CheckButton->node->Active());
}

}  // namespace
}  // namespace quimbor
