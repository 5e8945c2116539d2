#include "engine/input/button.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "karaoke/subtitle_reader.h"
#include "worlds/world04/road01/a03_proverbs.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;

// The words of a text, one blank between each two: a line break is laid out, not read.
std::string Words(const std::string& text) {
    std::istringstream in(text);
    std::string joined, word;
    while (in >> word) joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

class ProverbsTest : public GameTest {
protected:
    Pupil pupil = Open("W04R01A03");
    const RPW04R01A03 table;

    // A node of the proverb panel.
    Ref<Node> Part(const std::string& path) const { return pupil.At("ActivityBody/" + path); }
    std::string Shown(const std::string& path) const { return Part(path)->Get<RichText>()->PlainText(); }
    int Score() const { return pupil.Activity()->ScoreEncapsulation(); }
    bool QuibButtonOn() const { return pupil.Activity()->MenuBarGetter()->QuibButtonState(); }
    Vec2 Where(const std::string& path) const { return Part(path)->Position(); }

    // The proverb on show, by its id.
    int Proverb() const {
        const std::string shown = Shown("TopText");
        for (const auto& [id, proverb] : table.refranes) {
            if (proverb == shown) return id;
        }
        ADD_FAILURE() << "no proverb reads " << shown;
        return -1;
    }
    bool RightUnderA() const { return table.corrects.at(Proverb()) == Shown("BottomTextA"); }
    std::string RightPaw() const { return RightUnderA() ? "PawButtonA" : "PawButtonB"; }
    std::string WrongPaw() const { return RightUnderA() ? "PawButtonB" : "PawButtonA"; }

    void SkipTheComic() {
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.At("NextButton")->Active(); }, 90));
        pupil.Tap(pupil.At("NextButton"));
    }
    void AwaitAnswer(double most = 40) {
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME; }, most));
    }
    // The clips heard from now on, whose keys hold any of those parts.
    std::vector<std::string> HeardFrom(size_t first, const Strings& parts) const {
        std::vector<std::string> keys;
        const std::vector<HeardClip>& heard = pupil.Heard();
        for (size_t i = first; i < heard.size(); ++i) {
            for (const std::string& part : parts) {
                if (heard[i].key.find(part) != std::string::npos) keys.push_back(heard[i].key);
            }
        }
        return keys;
    }
};

// The child hears every bubble and sees it written: each is read as it stands in the table.
TEST_F(ProverbsTest, TheBubblesSayWhatTheTableWrites) {
    const std::array<std::string, 4> files = {"CorbataBoton", "Kid_SeraAsi", "AnibalHuevoC1", "AnibalHuevoC2"};
    EXPECT_EQ(table._comicDialogue.at(2), "¿Será así?, ¿será \n que el botón está para \n poder usar la corbata?");
    EXPECT_THAT(table._comicDialogue.at(1), testing::HasSubstr("para usar el botón"));
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(files.at(n - 1));
        const std::string written = table._comicDialogue.at(n);
        EXPECT_TRUE(written.ends_with('.') || written.ends_with('?'));
        const std::string read =
            JoinSegments(Subtitle2TextMeshContainer::LoadSubtitle(table.audiosPath + files.at(n - 1)));
        EXPECT_EQ(Words(read), Words(written));
    }
    SkipTheComic();
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(Words(pupil.At(fmt::format("ComicBody/ComicBubble{}/Text", n))->Get<RichText>()->PlainText()),
                  Words(table._comicDialogue.at(n)));
    }
}

// A reads the meaning shown under A and B the one under B; the right one stands under B only for two proverbs.
TEST_F(ProverbsTest, EachSideReadsItsOwnMeaning) {
    SkipTheComic();
    std::set<int> asked;
    for (int turn = 0; turn < 8; ++turn) {
        const size_t before = pupil.Heard().size();
        AwaitAnswer();
        if (turn == 0) {
            // A tap on the proverb reads it again.
            pupil.TapAt(Where("TopText"));
            pupil.Wait(0.5);
            EXPECT_EQ(HeardFrom(before, {"short"}).size(), 2);
            AwaitAnswer();
        }
        const int id = Proverb();
        SCOPED_TRACE(table.refranes.at(id));
        EXPECT_TRUE(asked.insert(id).second);
        EXPECT_EQ(RightUnderA(), id != 0 && id != 4);
        const auto said = [&](const std::string& ending) {
            std::string words;
            for (size_t i = before; i < pupil.Heard().size(); ++i) {
                if (pupil.Heard()[i].key.ends_with(ending)) words = pupil.Heard()[i].words;
            }
            return words;
        };
        EXPECT_EQ(said("start"), Shown("BottomTextA"));
        EXPECT_EQ(said("out"), Shown("BottomTextB"));
        EXPECT_EQ(Shown(RightUnderA() ? "BottomTextB" : "BottomTextA"), table.incorrects.at(id));
        const std::string mark = RightUnderA() ? "BottomTextA/TickUpRight" : "BottomTextB/TickDownRight";
        pupil.Tap(Part(RightPaw()));
        pupil.Wait(0.1);
        EXPECT_TRUE(Part(mark)->Get<Renderer>()->visible);
    }
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 30));
    EXPECT_EQ(Score(), 16);
}

// Taps while an answer is judged start nothing: not after a second miss, and not after the last proverb.
TEST_F(ProverbsTest, AJudgementHoldsAllInputUntilTheNextProverbIsRead) {
    SkipTheComic();
    std::vector<Vec2> places;
    for (const char* where : {"TopText", "BottomTextA", "BottomTextB", "PawButtonA"}) {
        places.push_back(Where(where));
    }
    for (int turn = 0; turn < 8; ++turn) {
        AwaitAnswer();
        pupil.Tap(Part(WrongPaw()));
        AwaitAnswer(20);
        const std::string proverb = Shown("TopText");
        std::string stem = RPW04R01A03::kStems.at(Proverb());
        std::ranges::transform(stem, stem.begin(), [](unsigned char c) { return std::tolower(c); });
        pupil.Tap(Part(WrongPaw()));
        const size_t judged = pupil.Heard().size();
        while (pupil.State() != END && Shown("TopText") == proverb) {
            for (const Vec2& place : places) {
                // The score screen takes the camera away.
                if (pupil.State() == END) break;
                pupil.TapAt(place);
                EXPECT_FALSE(QuibButtonOn());
                EXPECT_NE(pupil.State(), GAME);
            }
            pupil.Wait(0.2);
        }
        EXPECT_THAT(HeardFrom(judged, {stem}), testing::IsEmpty()) << proverb;
    }
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 30));
    EXPECT_EQ(Score(), 0);
}

// A right answer at the second try earns one point.
TEST_F(ProverbsTest, EachProverbRightAtTheSecondTryEarnsOne) {
    SkipTheComic();
    for (int turn = 0; turn < 8; ++turn) {
        AwaitAnswer();
        pupil.Tap(Part(WrongPaw()));
        AwaitAnswer(20);
        EXPECT_EQ(Score(), turn);
        pupil.Tap(Part(RightPaw()));
    }
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 30));
    EXPECT_EQ(Score(), 8);
}

// She may answer while a meaning is read again: the reading stops, and does not give her the turn back.
TEST_F(ProverbsTest, APawPressCutsAReadingShort) {
    SkipTheComic();
    AwaitAnswer();
    pupil.Tap(Part("BottomTextB"));
    pupil.Wait(0.5);
    const size_t pressed = pupil.Heard().size();
    pupil.Tap(Part(RightPaw()));
    EXPECT_EQ(Score(), 2);
    // Long enough for the reading to have ended, had it gone on.
    for (int moment = 0; moment < 25; ++moment) {
        if (!HeardFrom(pressed, {"short"}).empty()) break;
        EXPECT_NE(pupil.State(), GAME);
        pupil.Wait(0.2);
    }
    AwaitAnswer();
    EXPECT_EQ(Score(), 2);
}

// The exit dialog holds the proverb still: no paw and no text behind it answers, and on cancel she answers as before.
TEST_F(ProverbsTest, TheExitDialogHoldsTheAnswers) {
    SkipTheComic();
    AwaitAnswer();
    const std::string right = RightPaw();
    pupil.Tap(pupil.At("MapButton"));
    ASSERT_EQ(pupil.State(), PAUSE);
    const size_t opened = pupil.Heard().size();
    for (const std::string& where : {right, std::string("TopText"), std::string("BottomTextA")}) {
        pupil.TapAt(Where(where));
        pupil.Wait(0.5);
    }
    pupil.Wait(2);
    EXPECT_EQ(Score(), 0);
    EXPECT_THAT(HeardFrom(opened, {"activity03", "sfx_"}), testing::IsEmpty());
    pupil.Tap(pupil.At("CancelBttn"));
    pupil.Wait(0.5);
    EXPECT_EQ(pupil.State(), GAME);
    pupil.Tap(Part(right));
    pupil.Wait(0.5);
    EXPECT_EQ(Score(), 2);
}

// The bulb explains what a proverb is as often as she likes, but never over itself.
TEST_F(ProverbsTest, TheBulbExplainsOnceAtATime) {
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.At("LightBulb")->Active(); }, 90));
    // The proverb's place takes no tap before there is a proverb.
    pupil.TapAt(Where("TopText"));
    const size_t shown = pupil.Heard().size();
    pupil.Tap(pupil.At("LightBulb"));
    pupil.Wait(0.5);
    pupil.Tap(pupil.At("LightBulb"));
    EXPECT_EQ(HeardFrom(shown, {"explanationrefran"}).size(), 1);
    pupil.Wait(10);
    pupil.Tap(pupil.At("LightBulb"));
    EXPECT_EQ(HeardFrom(shown, {"explanationrefran"}).size(), 2);
    pupil.Tap(pupil.At("NextButton"));
    pupil.Tap(pupil.At("NextButton"));
    EXPECT_THAT(HeardFrom(0, {"short"}), testing::IsEmpty());
    AwaitAnswer();
    EXPECT_FALSE(pupil.At("LightBulb")->Active());
    EXPECT_FALSE(pupil.At("NextButton")->Active());
}

}  // namespace
}  // namespace quimbor
