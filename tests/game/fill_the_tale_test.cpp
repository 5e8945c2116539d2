/*
 * Plays the gap-filling tale through a simulated pupil and checks its layout, scoring and timing.
 * The helpers ask the running activity for its current sentence and from it find the right or a
 * wrong card, the drop zone and the line on the page, so the tests need no fixed answers. What
 * they return holds only for the sentence open at the call, which is why a test waits for an open
 * turn before it uses them.
 */
#include "core/components/game_object_table.h"
#include "engine/collision/collider.h"
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "game/game_fixture.h"
#include "karaoke/subtitle_reader.h"
#include "templates/stories/tale_gaps.h"
#include "worlds/world03/road01/a02_fill_the_tale.h"

namespace quimbor {
namespace {

using Sentence = ResourcePathsW03R01A02::Sentence;

class FillTheTale : public GameTest {
protected:
    // The first seed on which the activity draws that telling.
    Pupil OpenTelling(int variant) {
        // The variant must be one that the activity can draw, since only a match ends the loop.
        // Each try restarts the game with the next seed, and the pupil of the matching run is
        // returned.
        for (unsigned seed = 1;; ++seed) {
            Restart(seed);
            Pupil pupil = Open("W03R01A02");
            AwaitOpenTurn(pupil);
            if (Activity(pupil)->Variant() == variant) return pupil;
        }
    }

    static Ref<W03R01A02> Activity(const Pupil& pupil) { return pupil.Activity<W03R01A02>(); }

    // The card that holds the word, or else one that does not.
    static Ref<Node> Card(const Pupil& pupil, bool right) {
        // Right and wrong are judged against the sentence open now, so a card kept over a change
        // of turn may have changed sides. Hidden cards are passed over, and null comes back when
        // no visible card fits.
        for (const Ref<Node>& card : Cards(pupil)) {
            const bool holds = card->Child(0)->Get<ISimpleKaraokeTMP>()->Text() == Activity(pupil)->Current().word;
            if (holds == right && card->Get<Sprite>()->visible) return card;
        }
        return nullptr;
    }

    static std::vector<Ref<Node>> Cards(const Pupil& pupil) {
        std::vector<Ref<Node>> cards;
        for (int card = 0; card < 5; ++card) cards.push_back(pupil.At("Palabra" + std::to_string(card)));
        return cards;
    }

    static void DropOnGap(Pupil& pupil, bool right) {
        // The card and the zone are both looked up at the moment of the drop. The 0.2 s that
        // follow count toward any delay a test measures.
        pupil.Drag(Card(pupil, right), Activity(pupil)->Current().Zone());
        pupil.Wait(0.2);
    }

    static Ref<Node> SentenceText(const Pupil& pupil) {
        // The page has four lines, used again for later sentences: sentence 5, counted from 0, is
        // shown in txtActividad1.
        return pupil.At(fmt::format("txtActividad{}", Progress(pupil) % 4));
    }

    static int Progress(const Pupil& pupil) {
        const ResourcePathsW03R01A02 table;
        const auto& sentences = table.Sentences(Activity(pupil)->Variant());
        // The clip identifies the sentence within its telling. One that is not in the table would
        // give the number of sentences, not an error.
        const auto at = std::ranges::find(sentences, Activity(pupil)->Current().clip, &Sentence::clip);
        return static_cast<int>(at - sentences.begin());
    }
};

// Every sentence's blank is where its word will go, its line stays on the page, clear of the others, and its drop
// zone clear of every card.
TEST_F(FillTheTale, EachBlankLiesOnItsGapAndEachLineOnThePage) {
    Pupil pupil = Open("W03R01A02");
    const Rect page = pupil.At("Pagina")->Get<Sprite>()->WorldBounds().Flat();
    const Ref<Node> zone = pupil.At("DropZone0");
    const ResourcePathsW03R01A02 table;
    for (const int variant : {1, 2}) {
        for (size_t index = 0; index < table.Sentences(variant).size(); ++index) {
            const Sentence& sentence = table.Sentences(variant).at(index);
            const Ref<Node> line = pupil.At(fmt::format("Oracion{}", index % 4));
            // The same four lines serve every sentence, so the fourth needs its height set anew
            // each time: -145 for sentence 7 of the first telling, and -80 for its sentence 3 and
            // for the second telling.
            if (index % 4 == 3) Utils::Y(line, variant == 1 && index == 7 ? -145 : -80);
            const Ref<Node> text = line->Child(0);
            const Ref<RichText> rich = text->Get<RichText>();
            rich->text = JoinSegments(Subtitle2TextMeshContainer::LoadSubtitle(table.SubtitleOf(sentence)));
            // Back to the centre first, since the sentence before may have left this text shifted;
            // the bounds taken next are the base from which the shift is measured.
            text->localPosition = {0, 0, text->localPosition.z};
            const Rect centred = text->Get<RichText>()->WorldBounds().Flat();
            PutBlankOn(text, sentence.gap);
            const Rect shown = rich->WorldBounds().Flat();
            // Taking the shift off the gap tells where the blank falls in the unshifted line: with
            // a gap at x 100 and a line moved 40 to the right, the message says 60.
            const std::string where =
                fmt::format("{} at ({}, {}), which the centred line puts at x {}", sentence.clip, sentence.gap.x,
                            sentence.gap.y, sentence.gap.x - (shown.Center().x - centred.Center().x));
            EXPECT_GE(shown.min.x, page.min.x + 30) << where;
            EXPECT_LE(shown.max.x, page.max.x - 30) << where;
            EXPECT_NEAR(shown.Center().y, line->Position().y, 12) << where;
            EXPECT_FALSE(rich->Overflows()) << where;
            zone->SetXY(sentence.Zone());
            for (const Ref<Node>& card : Cards(pupil)) {
                EXPECT_FALSE(
                    zone->Get<BoxCollider>()->WorldBounds().Flat().Overlaps(card->Get<Sprite>()->WorldBounds().Flat()))
                    << where << " and " << card->name;
            }
        }
    }
}

TEST_F(FillTheTale, BothTellingsOpenWithTheHenAndEndWithTheirWholeTale) {
    for (const int variant : {1, 2}) {
        Pupil pupil = OpenTelling(variant);
        EXPECT_EQ(Activity(pupil)->Current().word, "gallinita roja");
        EXPECT_TRUE(pupil.At(fmt::format("Cuento_{}", variant)));
        pupil.PlayToTheEnd();
        // A sentence answered without a miss gives two points, so 16 means eight of them.
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
        EXPECT_EQ(CountHeard(pupil.Heard(), fmt::format("cuentocompleto_{}", variant)), 1);
        EXPECT_EQ(pupil.Heard().back().key, "sounds/world03/road01/activity02/gran_lector");
        EXPECT_EQ(pupil.At(fmt::format("Cuento_{}/Palabra4", variant))->Get<GameObjectTable>()->audioPieza, "establo");
        EXPECT_EQ(pupil.At(fmt::format("Cuento_{}/Oracion3", variant))->Position().y, variant == 1 ? -145 : -80);
        EXPECT_THAT(SpokenOver(pupil.Heard()), testing::IsEmpty());
    }
}

// After a wrong card the sentence cannot be read again, so its points stay lowered, whatever the exit dialog did.
TEST_F(FillTheTale, CancellingTheExitDialogAfterAWrongCardLeavesTheSentenceSilent) {
    Pupil pupil = Open("W03R01A02");
    AwaitOpenTurn(pupil);
    DropOnGap(pupil, false);
    AwaitOpenTurn(pupil);
    const Ref<Button> sentence = SentenceText(pupil)->Get<Button>();
    EXPECT_FALSE(sentence->Enabled());

    pupil.Tap(pupil.At("MapButton"));
    pupil.Tap(pupil.At("CancelBttn"));
    pupil.Wait(1);
    EXPECT_FALSE(sentence->Enabled());
    // Counted after the dialog has closed, so that any sound of its own is not taken for a
    // reading.
    const size_t heardBefore = pupil.Heard().size();
    pupil.TapAt(Vec2(SentenceText(pupil)->Position()));
    pupil.Wait(3);
    EXPECT_EQ(pupil.Heard().size(), heardBefore);

    DropOnGap(pupil, true);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 1);
}

// Before any wrong card she may hear the sentence again, and it is still worth its two points.
TEST_F(FillTheTale, ASentenceReadAgainKeepsItsTwoPoints) {
    Pupil pupil = Open("W03R01A02");
    AwaitOpenTurn(pupil);
    pupil.Tap(SentenceText(pupil));
    pupil.Wait(0.5);
    EXPECT_EQ(pupil.Heard().back().key, "sounds/world03/road01/activity02/oracion_1");
    AwaitOpenTurn(pupil);
    DropOnGap(pupil, true);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2);
}

TEST_F(FillTheTale, TwoWrongCardsLightTheRightOneAndPutItsWordInTheGap) {
    Pupil pupil = Open("W03R01A02");
    AwaitOpenTurn(pupil);
    // The sentence and its card are kept from before the misses: once the answer is shown the turn
    // may pass to another sentence, and Current and Card would then speak of that one.
    const Sentence sentence = Activity(pupil)->Current();
    const Ref<Node> right = Card(pupil, true);
    const Ref<Sprite> highlight = pupil.At("Destacado")->Get<Sprite>();
    DropOnGap(pupil, false);
    AwaitOpenTurn(pupil);
    DropOnGap(pupil, false);
    EXPECT_TRUE(pupil.WaitUntil([&] { return highlight->visible; }, 5));
    EXPECT_EQ(Vec2(highlight->node->Position()), Vec2(right->Position()));
    AwaitOpenTurn(pupil);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
    EXPECT_EQ(CountHeard(pupil.Heard(), "/correcta_1"), 1);
    EXPECT_EQ(Vec2(right->Child(0)->Position()), sentence.gap);
    EXPECT_EQ(right->Child(0)->Get<RichText>()->color, colors::kRed);
}

// The word of a card put in its gap is over the tale while it flies there, and lies down on it half a second after.
TEST_F(FillTheTale, AWordInItsGapLiesDownHalfASecondAfterTheDrop) {
    Pupil pupil = Open("W03R01A02");
    AwaitOpenTurn(pupil);
    const Ref<RichText> word = Card(pupil, true)->Child(0)->Get<RichText>();
    const int atRest = word->order;
    DropOnGap(pupil, true);
    EXPECT_GT(word->order, atRest);
    // With the 0.2 s inside DropOnGap this makes 0.6 s, just past the half second.
    pupil.Wait(0.4);
    EXPECT_EQ(word->order, atRest);
}

// A card let go near where it was picked up says its word; one let go off every zone only goes home.
TEST_F(FillTheTale, ATappedCardSaysItsWordAndAStrayOneGoesHome) {
    Pupil pupil = Open("W03R01A02");
    AwaitOpenTurn(pupil);
    const Ref<Node> hen = Card(pupil, true);
    const Vec3 home = hen->Position();
    pupil.Drag(hen, Vec2(home) + Vec2(20, 10));
    pupil.Wait(0.2);
    EXPECT_EQ(pupil.Heard().back().key, "sounds/world03/road01/activity02/gallinita");
    AwaitOpenTurn(pupil);
    pupil.Drag(hen, Vec2(0, -60));
    pupil.Wait(1);
    EXPECT_EQ(hen->Position(), home);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
    EXPECT_EQ(pupil.State(), IBaseGameLogic::GAME);
}

// No step starts these; a scene may send them.
TEST_F(FillTheTale, TheHighlightAndTheWholeTalesEffectsRunWhenAsked) {
    Pupil pupil = Open("W03R01A02");
    AwaitOpenTurn(pupil);
    const Ref<Sprite> highlight = pupil.At("Destacado")->Get<Sprite>();
    pupil.Activity()->node->Send("Destacado");
    pupil.Wait(0.5);
    EXPECT_TRUE(highlight->visible);
    pupil.Wait(0.7);
    EXPECT_FALSE(highlight->visible);
    // A hidden highlight could still have a tween running on it; the count by name shows that it
    // has ended.
    EXPECT_EQ(Tween::CountNamed("destacando"), 0);

    const Ref<Node> tale = pupil.At("CuentoCompleto");
    tale->SetActive(true);
    tale->Get<RichText>()->text = "Había una vez una gallinita roja.";
    const auto flying = tale->Get<TMPVertexPositionRotationFade>();
    pupil.Activity()->node->Send("AnimarCuento");
    // The start is awaited first: without it, the wait for the end could pass before the effect
    // had begun.
    EXPECT_TRUE(pupil.WaitUntil([&] { return flying->Animating(); }, 5));
    EXPECT_TRUE(pupil.WaitUntil([&] { return !flying->Animating(); }, 20));
    // Nothing is asserted after this message; the test fails through the fixture if the fade logs
    // an error.
    pupil.Activity()->node->Send("FadeCuento");
    pupil.Wait(5);
}

}  // namespace
}  // namespace quimbor
