/*
 * Reads the tales of world 9 by tapping words and turning pages, and checks what is said and shown
 * in answer. Most tests open a tale at its first page of text, act, let the page fall silent and
 * then count the clips heard by their keys. Those counts grow for as long as the tale is open, so
 * each expected number includes the first reading. Whether the marks are shown is read from the
 * colour codes in the page's own text.
 */
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "support/unicode.h"
#include "templates/stories/interactive_text_tale.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;

// The same colour twice; the last two hex digits are the alpha, A0 when the marks show and 00 when
// they are hidden.
constexpr std::string_view kShown = "FFC83DA0", kHidden = "FFC83D00";

// How many of the clips heard have `part` in their key, whatever its case.
long Count(const Pupil& pupil, std::string_view part) {
    // The key is put in lower case but `part` is not, so `part` must be written in lower case to
    // be found.
    return std::ranges::count_if(
        pupil.Heard(), [&](const HeardClip& clip) { return ToLower(clip.key).find(part) != std::string::npos; });
}

// The three narratives of world 9: marks that hide under the finger, words that speak or show their picture, and an
// ending picture that tells the ending again.
class NarrativeTest : public GameTest {
protected:
    // At the first page of text, its reading heard and its marks shown.
    Pupil OpenAtFirstText(const std::string& slot) {
        Pupil pupil = Open(slot);
        // The opening can be long, hence the limit of 90 seconds. The page must be at rest as
        // well, since the next thing done is a swipe from this page to the first one with text.
        EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME && AtRest(pupil); }, 90));
        TurnAndListen(pupil);
        return pupil;
    }

    static bool AtRest(Pupil& pupil) { return pupil.Activity<TaleSwipe>()->PageAtRest(); }

    static void TurnAndListen(Pupil& pupil) {
        // A swipe from right to left turns one page forward.
        pupil.Swipe({200, -50}, {-200, -50});
        Listen(pupil);
    }

    // Until the page has been read, and a little more.
    static void Listen(Pupil& pupil) {
        // The order matters: the page comes to rest, then 0.3 seconds pass so that the reading can
        // begin. Without that pause, the silence before the reading would be taken for its end.
        // The last wait leaves time for what follows a reading, such as the marks coming back.
        EXPECT_TRUE(pupil.WaitUntil([&] { return AtRest(pupil); }, 5));
        pupil.Wait(0.3);
        EXPECT_TRUE(pupil.WaitUntil([] { return !Utils::LiveAudios(); }, 40));
        pupil.Wait(1.2);
    }

    static Ref<RichText> Text(Pupil& pupil) {
        // Pages are children of TaleGameObject in order, so the page index picks the child. The
        // text must be fetched again after a turn.
        const int page = pupil.Activity<TaleSwipe>()->CurrentPageIndex();
        return pupil.At("TaleGameObject")->Child(page)->Child("Texto")->Get<RichText>();
    }

    // The first word written so on the current page.
    static int WordIndex(Pupil& pupil, std::string_view written) {
        const Ref<RichText> text = Text(pupil);
        // The spelling must match exactly, capitals and accents included.
        for (int i = 0; i < text->WordCount(); ++i) {
            if (text->Word(i).text == written) return i;
        }
        // Marks the test as failed but lets it run on with the first word, because a function that
        // returns a value cannot use a fatal assertion.
        ADD_FAILURE() << written << " is not on the page";
        return 0;
    }

    static void TapWord(Pupil& pupil, std::string_view written) {
        pupil.TapAt(Text(pupil)->WordRect(WordIndex(pupil, written)).Center());
    }

    static bool MarksShown(Pupil& pupil) {
        // Needs at least one shown mark and no hidden one, so a page without marks, or with some
        // of them still hidden, gives false.
        const std::string& text = Text(pupil)->text;
        return text.find(kShown) != std::string::npos && text.find(kHidden) == std::string::npos;
    }
};

TEST_F(NarrativeTest, EveryMarkTakesTheColourAndATextWithoutMarksIsLeftAlone) {
    struct Case {
        const char* text;
        const char* recoloured;
    };
    // The first row keeps its backslash and n as two characters because it has no marks. In the
    // last row, which has one, the same pair becomes a real line break along with the change of
    // colour.
    const Case cases[] = {
        {"Sin marcas.\\nNada cambia.", "Sin marcas.\\nNada cambia."},
        {"<mark=#FFC83D00>Una</mark> y <mark=#11223344>otra</mark>.",
         "<mark=#AABBCCDD>Una</mark> y <mark=#AABBCCDD>otra</mark>."},
        {"<mark=#FFC83D00>Una</mark>\\nlínea", "<mark=#AABBCCDD>Una</mark>\nlínea"},
    };
    Pupil pupil = Open("W09R03A00");
    const Ref<RichText> text = pupil.At("TaleGameObject")->Child(1)->Child("Texto")->Get<RichText>();
    for (const Case& row : cases) {
        text->text = row.text;
        InteractiveTextTaleSwipe::SwitchMarkColor(text, "AABBCCDD");
        EXPECT_EQ(text->text, row.recoloured);
    }
    // Channels are rounded and not cut off: 0.5 gives 127.5 and so 80, and 0.25 gives 63.75 and so
    // 40.
    EXPECT_EQ(InteractiveTextTaleSwipe::HexOf(Color{1, 0.5f, 0, 0.25f}), "FF800040");
}

TEST_F(NarrativeTest, OnTheAymaraRoadAListedWordSaysOnlyItselfAndAnyOtherTapReadsThePageAgain) {
    Pupil pupil = OpenAtFirstText("W09R01A00");
    EXPECT_TRUE(MarksShown(pupil));
    EXPECT_EQ(Count(pupil, "activity00/tale00"), 1);

    // Written with a capital, listed in lower case.
    pupil.Press(Text(pupil)->WordRect(WordIndex(pupil, "Illapata")).Center());
    // The finger is still down here: marks hide during the press and must be back after the
    // release and the reading.
    EXPECT_FALSE(MarksShown(pupil));
    pupil.Release();
    Listen(pupil);
    // The word's own clip is heard, and the count for the page stays at its first reading.
    EXPECT_EQ(Count(pupil, "activity00/illapata"), 1);
    EXPECT_EQ(Count(pupil, "activity00/tale00"), 1);
    EXPECT_TRUE(MarksShown(pupil));

    for (const char* other : {"pueblo", "Mi"}) {
        SCOPED_TRACE(other);
        // Both words are tried on the same page, so each is measured against the count just before
        // its tap.
        const long before = Count(pupil, "activity00/tale00");
        TapWord(pupil, other);
        Listen(pupil);
        EXPECT_EQ(Count(pupil, "activity00/tale00"), before + 1);
        EXPECT_TRUE(MarksShown(pupil));
    }
    EXPECT_EQ(Count(pupil, "activity00/illapata"), 1);
}

TEST_F(NarrativeTest, TheLastPageEndsWithQuimborsExtraWordsAfterEachReading) {
    Pupil pupil = OpenAtFirstText("W09R01A00");
    // This turn leads to the second page of text, which has no extra words; the next leads to the
    // last page, where they follow the reading.
    TurnAndListen(pupil);
    EXPECT_EQ(Count(pupil, "activity00/quibextra"), 0);
    TurnAndListen(pupil);
    EXPECT_EQ(Count(pupil, "activity00/quibextra"), 1);
    TapWord(pupil, "fiesta");
    Listen(pupil);
    // The tap makes the page read a second time, and the extra words must follow that reading as
    // well.
    EXPECT_EQ(Count(pupil, "activity00/tale02"), 2);
    EXPECT_EQ(Count(pupil, "activity00/quibextra"), 2);
}

TEST_F(NarrativeTest, OnTheRapaNuiRoadAWordShowsItsPictureBesideItUntilAPressOrFiveSeconds) {
    Pupil pupil = OpenAtFirstText("W09R02A00");
    const Ref<Node> tip = pupil.At("WordTip");
    const auto shown = [&] { return tip->Get<Sprite>()->visible; };
    EXPECT_FALSE(shown());

    // Taken before the tap, to show afterwards that the tap did not start the page's reading
    // again.
    const long readings = Count(pupil, "activity00/tale00");
    TapWord(pupil, "ananás");
    ASSERT_TRUE(pupil.WaitUntil(shown, 1));
    EXPECT_EQ(tip->Child(0)->Get<Sprite>()->Name(), "ananas");
    const Ref<RichText> text = Text(pupil);
    const TextWord& word = text->Word(WordIndex(pupil, "ananás"));
    // The picture is placed by the word's middle character: for characters 10 to 15 that is 10 + 5
    // / 2 = 12. The corners are relative to the text, so its node's position is added.
    const Vec3 corner = text->node->Position() + text->Character(word.first + (word.last - word.first) / 2).corners[2];
    EXPECT_NEAR(tip->Position().x, corner.x, 0.01);
    EXPECT_NEAR(tip->Position().y, corner.y, 0.01);
    // The tap says nothing and reads nothing.
    pupil.Wait(1);
    EXPECT_FALSE(Utils::LiveAudios());
    EXPECT_EQ(Count(pupil, "activity00/ananas"), 0);
    EXPECT_EQ(Count(pupil, "activity00/tale00"), readings);

    // One second has already gone by, so 4.5 more allows for the five seconds and a little over.
    EXPECT_TRUE(pupil.WaitUntil([&] { return !shown(); }, 4.5));

    TapWord(pupil, "maika");
    ASSERT_TRUE(pupil.WaitUntil(shown, 1));
    EXPECT_EQ(tip->Child(0)->Get<Sprite>()->Name(), "maika");
    // The swipe begins with a press, which must take the picture away at once, long before its
    // time is up.
    pupil.Swipe({200, -50}, {-200, -50});
    EXPECT_FALSE(shown());
}

TEST_F(NarrativeTest, OnTheMapucheRoadEveryTapReadsThePageEvenOnAMarkedWord) {
    Pupil pupil = OpenAtFirstText("W09R03A00");
    EXPECT_TRUE(MarksShown(pupil));
    TapWord(pupil, "ruca");
    Listen(pupil);
    // One reading on arrival and one for the tap, though the word carries a mark.
    EXPECT_EQ(Count(pupil, "activity00/tale00"), 2);
    EXPECT_TRUE(MarksShown(pupil));
}

TEST_F(NarrativeTest, TheEndingPictureTellsTheEndingAgainOnlyWhenPressedAfterIt) {
    Pupil pupil = OpenAtFirstText("W09R03A00");
    TurnAndListen(pupil);
    TurnAndListen(pupil);
    // From the last page the button leads to the ending. The activity already counts as done while
    // the ending is being told.
    pupil.Tap(pupil.At("NextButton"));
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == OUTRO; }, 2));
    EXPECT_TRUE(pupil.Done());
    EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.At("OutroImage")->Get<Sprite>()->visible; }, 1));
    // While the ending is told, a press on the picture changes nothing.
    pupil.TapAt({0, 0});
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == END; }, 30));
    // Still one telling, although the picture was tapped during it.
    EXPECT_EQ(Count(pupil, "activity00/outro"), 1);
    EXPECT_EQ(Count(pupil, "quib_press_flashing_arrow"), 1);

    const Bounds picture = pupil.At("OutroImage")->Get<Sprite>()->WorldBounds();
    // 20 beyond the picture's right edge: the press must land on the picture to count.
    pupil.TapAt({picture.max.x + 20, 0});
    pupil.Wait(0.5);
    EXPECT_EQ(Count(pupil, "activity00/outro"), 1);
    // Starts at 2 because the ending has been heard once, so `press` is also the number of
    // tellings expected.
    for (int press = 2; press <= 3; ++press) {
        pupil.TapAt({-300, 150});
        pupil.Wait(0.5);
        EXPECT_EQ(Count(pupil, "activity00/outro"), press);
    }
    EXPECT_EQ(Globals::save->GetStars("09", "03", "00"), 3);
}

}  // namespace
}  // namespace quimbor
