#include "engine/collision/collider.h"
#include "engine/render/sprite.h"
#include "game/game_fixture.h"
#include "login/admin_sesion_kvt.h"
#include "widgets/drag_piece.h"
#include "worlds/world05/road01/a03_missing_phrase.h"

namespace quimbor {
namespace {

class MissingPhrase : public GameTest {
protected:
    static Ref<W05R01A03> Activity(const Pupil& pupil) { return pupil.Activity<W05R01A03>(); }

    // After the sentence and its three phrases have been read.
    static void AwaitReading(Pupil& pupil) {
        ASSERT_TRUE(pupil.WaitUntil([&] { return PlayerOf("W05R01A03").isTurn(pupil) || pupil.Done(); }, 60));
    }

    static Ref<Node> Gap(const Pupil& pupil) {
        return pupil.At("TextRectangle/Text")->Get<ISimpleKaraokeTMPSpriteDropZone>()->GetDropZone(0);
    }

    static Ref<Node> Card(const Pupil& pupil, int place) { return pupil.At("Drags/Card" + std::to_string(place + 1)); }

    // The card that holds the answer, or else one that does not.
    static Ref<Node> ACard(const Pupil& pupil, bool right) {
        const RPW05R01A03 table;
        const int answer = table.correctIndexes.at(Activity(pupil)->CurrentSentence());
        for (int place = 0; place < 3; ++place) {
            if ((Activity(pupil)->CurrentOptions().at(place) == answer) == right) return Card(pupil, place);
        }
        return nullptr;
    }

    static void DropOnTheGap(Pupil& pupil, bool right) {
        pupil.Drag(ACard(pupil, right), Gap(pupil));
        pupil.Wait(0.1);
    }
};

// Each sentence sets its cards by its gap, and stands its picture and column where it should. Its options never come
// in their stored order, except those of sentence 8, which always come in that order.
TEST_F(MissingPhrase, EachSentenceLaysOutItsGapCardsAndPicture) {
    struct Layout {
        float text, collider;
    };
    const std::map<std::string, Layout> byType{{"Type1", {220, 235}}, {"Type2", {450, 425}}, {"Type3", {550, 550}}};
    const RPW05R01A03 table;
    std::set<int> asked;
    for (unsigned seed = 1; asked.size() < 11 && seed < 12; ++seed) {
        Restart(seed);
        Pupil pupil = Open("W05R01A03");
        const std::vector<int> order = Activity(pupil)->SentenceOrder();
        EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 11);
        for (int turn = 0; turn < 8; ++turn) {
            AwaitReading(pupil);
            const int s = Activity(pupil)->CurrentSentence();
            EXPECT_EQ(s, order.at(turn));
            asked.insert(s);
            const std::string type = RPW05R01A03::GapTypeOf(table.sentenceTextsDropZone.at(s)).name;
            const Layout layout = byType.at(type);
            for (int place = 0; place < 3; ++place) {
                const Ref<Node> card = Card(pupil, place);
                EXPECT_EQ(card->Child("Text")->Get<RichText>()->box, Vec2(layout.text, 60)) << s;
                EXPECT_EQ(card->Get<BoxCollider>()->size, Vec3(layout.collider, 68, 0)) << s;
                EXPECT_EQ(card->Get<Sprite>()->Name(), "drag" + type) << s;
                EXPECT_FLOAT_EQ(card->Position().x, table.dragOffsetX.at(s)) << s;
            }
            EXPECT_EQ(Vec2(pupil.At("Characters/Character0")->Position()), table.spritePositions.at(s)) << s;
            EXPECT_EQ(pupil.At("Characters/Character0")->Get<Sprite>()->Name(), "sentence" + std::to_string(s + 1));
            const std::array<int, 3> shown = Activity(pupil)->CurrentOptions();
            if (s == 8)
                EXPECT_EQ(shown, (std::array<int, 3>{26, 0, 11}));
            else
                EXPECT_NE(shown, table.optionIndexes.at(s)) << s;
            EXPECT_TRUE(std::ranges::is_permutation(shown, table.optionIndexes.at(s))) << s;
            DropOnTheGap(pupil, true);
            pupil.WaitUntil([&] { return pupil.State() != IBaseGameLogic::GAME || pupil.Done(); }, 5);
        }
        pupil.WaitUntil([&] { return pupil.Done(); }, 30);
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
    }
    EXPECT_EQ(asked.size(), 11);
}

// A first wrong card brings the sentence's hint and leaves one point; a second ends it with none while the right
// card blinks, and its answer is not read.
TEST_F(MissingPhrase, AHintAfterOneMissAndTheAnswerAfterTwo) {
    Pupil pupil = Open("W05R01A03");
    const RPW05R01A03 table;
    AwaitReading(pupil);
    int s = Activity(pupil)->CurrentSentence();
    DropOnTheGap(pupil, false);
    AwaitReading(pupil);
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity03/quibhint"), 1);
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity03/hint" + std::to_string(table.hintProxies.at(s) + 1)), 1);
    DropOnTheGap(pupil, true);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 1);
    AwaitReading(pupil);

    s = Activity(pupil)->CurrentSentence();
    const Ref<Node> right = ACard(pupil, true);
    const Ref<Renderer> highlight = pupil.At("DragHighlight")->Get<Renderer>();
    DropOnTheGap(pupil, false);
    AwaitReading(pupil);
    DropOnTheGap(pupil, false);
    int shown = 0;
    bool wasShown = false;
    for (int step = 0; step < 100; ++step) {
        pupil.Wait(0.05);
        if (highlight->visible && !wasShown) ++shown;
        wasShown = highlight->visible;
    }
    EXPECT_EQ(shown, 7);
    EXPECT_EQ(Vec2(pupil.At("DragHighlight")->Position()), Vec2(DragPiece::Of(right)->home));
    AwaitReading(pupil);
    EXPECT_NE(Activity(pupil)->CurrentSentence(), s);
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity03/answer" + std::to_string(s + 1)), 0);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 1);
}

// A card let go near its place is read again and not judged; one let go over nothing flies back for free.
TEST_F(MissingPhrase, ATapReadsACardAndADropOverNothingCostsNothing) {
    Pupil pupil = Open("W05R01A03");
    const RPW05R01A03 table;
    AwaitReading(pupil);
    const Ref<Node> card = ACard(pupil, false);
    const Vec3 home = card->Position();
    pupil.Tap(card);
    pupil.Wait(0.1);
    const int option = Activity(pupil)->CurrentOptions().at(card->name.back() - '1');
    std::string keyword = table.optionKeywords.at(option);
    std::ranges::transform(keyword, keyword.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(pupil.Heard().back().key, "sounds/world05/road01/activity03/" + keyword);
    AwaitReading(pupil);
    pupil.Drag(card, Vec2(-420, 120));
    pupil.Wait(1);
    EXPECT_EQ(card->Position(), home);
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_bad"), 0);
    DropOnTheGap(pupil, true);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2);
}

// The sentence is read again when tapped, but not while it is being read.
TEST_F(MissingPhrase, ATapOnTheSentenceReadsItOnceReadingHasEnded) {
    Pupil pupil = Open("W05R01A03");
    AwaitOpenTurn(pupil);
    const std::string sentence =
        "sounds/world05/road01/activity03/sentence" + std::to_string(Activity(pupil)->CurrentSentence() + 1);
    pupil.TapAt(Vec2(pupil.At("TextRectangle")->Position()) + Vec2(-500, 40));
    pupil.Wait(0.1);
    EXPECT_EQ(CountHeard(pupil.Heard(), sentence), 1);
    AwaitReading(pupil);
    pupil.TapAt(Vec2(pupil.At("TextRectangle")->Position()) + Vec2(-500, 40));
    pupil.Wait(0.1);
    EXPECT_EQ(pupil.Heard().back().key, sentence);
    EXPECT_EQ(CountHeard(pupil.Heard(), sentence), 2);
}

// A finished game keeps its stars and queues its result under its slot's name.
TEST_F(MissingPhrase, ItsResultIsQueuedAndTheStarsAreKept) {
    for (const std::string slot : {"W05R01A02", "W05R01A03"}) {
        Pupil pupil = Open(slot);
        pupil.PlayToTheEnd();
        pupil.Wait(2);
        EXPECT_EQ(Globals::save->GetStars("05", "01", slot.substr(7)), 3) << slot;
        const auto& results = AdminSesionKVT::Instance()->WaitingResults();
        ASSERT_FALSE(results.empty()) << slot;
        EXPECT_EQ(results.back().directorio, slot);
    }
}

}  // namespace
}  // namespace quimbor
