/*
 * Taps single characters of a rich text and checks what the selector widgets report, then checks
 * the effect that makes a word fly off. On() builds the text, the widget under test and a TapLog
 * on one node, so that the target "." is that node. TapAll() taps characters by index and hands
 * back what the log gathered. The routines are started by hand, and time is passed until they end.
 */
#include "widgets/character_selectors.h"
#include "widgets/flying_text.h"
#include "widgets/widget_fixture.h"

namespace quimbor {
namespace {

class TapLog : public Component {
public:
    std::string told;

    void Declare(Schema& schema) override {
        schema.Message("Right", &TapLog::Right);
        schema.Message("Wrong", &TapLog::Wrong);
    }
    // A blank follows each entry, so that groups such as "ch" stay apart from single letters.
    void Right(std::string letters) { told += letters + " "; }
    void Wrong() { told += "x "; }
};

class TextWidgetTest : public WidgetTest {
protected:
    template <class Widget>
    Ref<Widget> On(const std::string& words, const std::string& fields) {
        // The words stand in single quotes in the YAML, so they must not contain one themselves.
        const Ref<Node> node = Build(
            fmt::format("{{RichText: {{text: '{}', size: 80}}, {}: {{{}}}}}", words, TypeName(typeid(Widget)), fields));
        text = node->Get<RichText>();
        log = node->Add<TapLog>();
        Step();
        return node->Get<Widget>();
    }

    std::string TapAll(std::initializer_list<int> indices) {
        for (const int index : indices) Tap(text->CharacterRect(index).Center());
        // The log is emptied as it is read, so each call sees its own taps and no earlier ones.
        return std::exchange(log->told, "");
    }

    Ref<RichText> text;
    Ref<TapLog> log;
};

// A tap on the blank is for the letter nearest it.
TEST_F(TextWidgetTest, ASelectorReportsAnyVisibleCharacterFromTheFirstOn) {
    On<ITMPCharacterSelector>("Ñu é", "targetGameObject: ., callback: Right");
    // Indices count characters, not bytes: "Ñ" takes two bytes in UTF-8, and "u" is still 1.
    EXPECT_EQ(TapAll({0, 1, 3}), "Ñ u é ");
    EXPECT_THAT(TapAll({2}), testing::AnyOf("u ", "é "));
}

TEST_F(TextWidgetTest, TheVowelBannerAnswersFromItsParallelTextAndNotInItsGaps) {
    On<ITMPVowelSelector>("Aa-Ee-Ii", "targetGameObject: ., callback: Right, selectFromString: aa ee i");
    // Index 2 meets a blank in "aa ee i" and index 7 lies past its end, so five taps give three
    // answers.
    EXPECT_EQ(TapAll({0, 1, 2, 3, 7}), "a a e ");
}

TEST_F(TextWidgetTest, ADoubledLetterOrAGroupIsOneFindAndIsFoundOnce) {
    const auto finder = On<ITMPMarkCharacterSelector>(
        "Río perro techo c", "targetGameObject: ., callback: Right, wrongCharCallback: Wrong, markColor: leaf");
    // Until there is something to find, a tap is neither right nor wrong.
    EXPECT_EQ(TapAll({0}), "");
    // The three finds are the R of "Río", the "rr" of "perro" and the "ch" of "techo". Case does
    // not matter, and the lone "c" at the end is no find.
    EXPECT_EQ(finder->SetCharactersToMark({"r", "ch"}), 3);
    // Index 7 finds the "rr", so 6, its other half, is wrong afterwards. The same goes for 13 and
    // then 12 in "ch".
    EXPECT_EQ(TapAll({0, 7, 6, 13, 12, 16, 1}), "r r x ch x x x ");
    EXPECT_EQ(text->Character(6).colors[0], colors::kLeaf);

    finder->CleanCharacters();
    // The finds are forgotten but the list of letters is kept, so the R counts again.
    EXPECT_EQ(TapAll({0}), "r ");
    finder->StartRoutine(finder->ShowUnmarkedCharacters());
    EXPECT_EQ(text->Character(0).colors[0], colors::kLeaf);
    // The unfound "rr" turns red as soon as the routine starts, with no step between, and gets the
    // text's own colour back later.
    EXPECT_EQ(text->Character(6).colors[0], colors::kRed);
    Pass(6);
    EXPECT_EQ(text->Character(6).colors[0], text->color);
}

// In a verse under a clock, a finger that lands just above, below or beside a letter means it, where no other letter
// lies nearer; a tap on its neighbour is for the neighbour.
TEST_F(TextWidgetTest, ATapNearALetterOfTheVerseCountsForIt) {
    const auto finder =
        On<ITMPMarkCharacterSelector>("asa    m", "targetGameObject: ., callback: Right, wrongCharCallback: Wrong");
    finder->SetCharactersToMark({"s", "m"});
    const Rect s = text->CharacterRect(1);
    const Rect m = text->CharacterRect(7);
    const auto tapped = [&](Vec2 place) {
        Tap(place);
        return std::exchange(log->told, "");
    };
    EXPECT_EQ(tapped(s.Center() + Vec2(0, s.Size().y / 2 + 15)), "s ");
    finder->CleanCharacters();
    EXPECT_EQ(tapped(s.Center() - Vec2(0, s.Size().y / 2 + 15)), "s ");
    EXPECT_EQ(tapped(text->CharacterRect(0).Center()), "x ");
    // At 60 units off, the tap belongs to no letter, so it is not reported as wrong either.
    EXPECT_EQ(tapped(s.Center() + Vec2(0, s.Size().y / 2 + 60)), "");
    // Alone at the end, the m answers as far as halfway to the a.
    const float halfway = (m.min.x - text->CharacterRect(2).max.x) / 2;
    // The tap lands 2 units on the m's side of the middle of the gap.
    EXPECT_EQ(tapped(m.Center() - Vec2(m.Size().x / 2 + halfway - 2, 0)), "m ");
}

TEST_F(TextWidgetTest, OnlyTheFirstOfANamedWordFliesAwayAndTheRestCanThenFade) {
    // "sal" is not in the text and must not hold up the rest. The first "pan" starts at character
    // 3, the second at 7.
    const auto effect = On<TMPVertexPositionRotationFade>("el pan pan", "wordsToAnimate: [pan, sal]");
    const Vec3 home = text->Character(3).Center();
    effect->StartRoutine(effect->AnimateText());
    ASSERT_TRUE(PassUntil([&] { return !effect->Animating(); }));
    EXPECT_NE(text->Character(3).Center(), home);
    EXPECT_EQ(text->Character(3).colors[0].a, 0);
    // The second "pan" is untouched until FadeOutText() takes it too.
    EXPECT_EQ(text->Character(7).colors[0].a, 1);

    effect->StartRoutine(effect->FadeOutText());
    Pass(1.35);
    EXPECT_FALSE(effect->Animating());
    EXPECT_EQ(text->Character(7).colors[0].a, 0);
}

}  // namespace
}  // namespace quimbor
