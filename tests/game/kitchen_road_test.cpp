/*
 * Tests the kitchen road: how stored results turn into stars, and how its shops and sliding stalls
 * behave. The stall tests find the fruit asked for, slide its crate into view and only then drag
 * it, because a crate may start off screen. Two tests make a gesture behind the exit dialog,
 * expect nothing to happen, then cancel and expect the same gesture to work.
 */
#include <tuple>

#include "core/components/game_object_table.h"
#include "engine/render/sprite.h"
#include "game/game_fixture.h"
#include "login/save_data_converter.h"
#include "login/test_pupil.h"

namespace quimbor {
namespace {

class KitchenRoadTest : public GameTest {
protected:
    // Waits out the introduction, up to 120 seconds. The EXPECT does not stop the test, so the
    // pupil is returned even if play never began.
    Pupil OpenAtPlay(const std::string& slot) {
        Pupil pupil = Open(slot);
        EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME; }, 120));
        return pupil;
    }

    // Looks through the four buttons by sprite name, so the test does not depend on which of them
    // holds the fruit shop. Returns null if none does.
    static Ref<Node> FruitShop(Pupil& pupil) {
        for (int i = 1; i <= 4; ++i) {
            const Ref<Node> shop = pupil.At("sceneJuego/button" + std::to_string(i));
            if (shop->Get<Sprite>()->Name() == "fruteria") return shop;
        }
        return nullptr;
    }

    // The fruit now asked for, and its crate brought to the middle of the stall.
    static std::string AskedFruit(Pupil& pupil) {
        std::string fruit;
        for (const Ref<Node>& entry : pupil.At("scenegroupAct/listado")->Children()) {
            // If several entries are visible, the last one wins; if none is, the result is empty.
            if (entry->Get<RichText>()->visible) fruit = entry->Get<GameObjectTable>()->tipoFruta;
        }
        return fruit;
    }
    static Ref<Node> CrateInView(Pupil& pupil, const std::string& fruit) {
        const Ref<Node> crate = pupil.At("scenegroupAct/cestas/cesta_" + fruit);
        // Swipes until the crate is within 300 of the middle, but at most 15 times, so a crate
        // that cannot be reached does not hang the test. A crate at x = 500 gives way = -350: the
        // finger goes from 175 to -175 and pulls the strip to the left.
        for (int slide = 0; slide < 15 && std::abs(crate->Position().x) > 300; ++slide) {
            const float way = crate->Position().x > 0 ? -350 : 350;
            pupil.Swipe({-way / 2, -330}, {way / 2, -330}, 0.4);
            // The strip may still glide after the finger lifts, so the position is read again only
            // after a pause.
            pupil.Wait(1.5);
        }
        return crate;
    }
};

// The kitchen road is road 02 of the game and road "R03" of the result codes.
TEST_F(KitchenRoadTest, AKitchenResultComesBackAsAKitchenStar) {
    LogInTestPupil();
    // Roads 02 and 03 change places between code and game: "MW03R03A01" lands on road 02, activity
    // 01, and "MW03R02A02" on road 03, activity 02. A score of 16 gives three stars and 12 gives
    // two. The two zeros below show that neither row is also counted under the road number in its
    // code.
    const std::vector<ResultadoEjercicioActividadGameSave> rows{{"MW03R03A01", 16}, {"MW03R02A02", 12}};
    SaveDataConverterKVT::GenerateUserActivityHistory(rows);
    EXPECT_EQ(Globals::save->GetStars("03", "02", "01"), 3);
    EXPECT_EQ(Globals::save->GetStars("03", "03", "01"), 0);
    EXPECT_EQ(Globals::save->GetStars("03", "03", "02"), 2);
    EXPECT_EQ(Globals::save->GetStars("03", "02", "02"), 0);
}

TEST_F(KitchenRoadTest, TheShopsWaitBehindTheExitDialog) {
    Pupil pupil = OpenAtPlay("W03R02A00");
    const Ref<Node> fruitShop = FruitShop(pupil);
    // The place is noted before the dialog opens, so that the tap goes to the very point where the
    // shop stands.
    const Vec2 shop = fruitShop->Position();
    pupil.Tap(pupil.At("MapButton"));
    pupil.TapAt(shop);
    pupil.Wait(3);
    EXPECT_EQ(pupil.State(), IBaseGameLogic::PAUSE);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);

    pupil.Tap(pupil.At("CancelBttn"));
    pupil.Wait(1);
    EXPECT_EQ(pupil.State(), IBaseGameLogic::GAME);
    pupil.Tap(fruitShop);
    pupil.Wait(8);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), Globals::maxScore);
    // The chosen shop has moved to the centre of the screen.
    EXPECT_EQ(fruitShop->Position(), Vec3(0, 0, 0));
}

TEST_F(KitchenRoadTest, TheStallWaitsBehindTheExitDialog) {
    Pupil pupil = OpenAtPlay("W03R02A01");
    const std::string fruit = AskedFruit(pupil);
    const Ref<Node> crate = CrateInView(pupil, fruit);
    // The fruit's sprite in the basket is there from the start but hidden; its visibility tells
    // whether a drop counted.
    const Ref<Sprite> inBasket = pupil.At("scenegroupAct/Canasto/" + fruit)->Get<Sprite>();
    const Vec2 from = crate->Position();
    const Vec2 to = pupil.At("scenegroupAct/DropZone")->Position();
    pupil.Tap(pupil.At("MapButton"));
    pupil.Swipe(from, to, 0.6);
    pupil.Wait(1);
    EXPECT_FALSE(inBasket->visible);

    pupil.Tap(pupil.At("CancelBttn"));
    pupil.Wait(1);
    pupil.Drag(crate, pupil.At("scenegroupAct/DropZone"), 0.6);
    pupil.Wait(0.5);
    EXPECT_TRUE(inBasket->visible);
}

// Before the first fruit is asked for, the stall glides to its far end and back, while the voice tells her to slide it.
TEST_F(KitchenRoadTest, TheStallShowsItsFarEndBeforeTheFirstFruit) {
    Pupil pupil = Open("W03R02A01");
    bool farEndSeen = false;
    EXPECT_TRUE(pupil.WaitUntil(
        [&] {
            const Ref<Node> crates = pupil.Activity()->node->FindChild("scenegroupAct/cestas");
            // The far end is in view when the first crate has gone past the left edge, at -640,
            // and the last one is on screen. The flag is set on the side, since the wait itself
            // must go on until play begins.
            if (crates && crates->Children().front()->Position().x < -640 &&
                std::abs(crates->Children().back()->Position().x) < 640) {
                farEndSeen = true;
            }
            return pupil.State() == IBaseGameLogic::GAME;
        },
        120));
    EXPECT_TRUE(farEndSeen);
}

// The piece is given a collider fitted to it as it comes out, so it may be let go at once.
TEST_F(KitchenRoadTest, APieceLetGoAtOnceStillCounts) {
    Pupil pupil = OpenAtPlay("W03R02A01");
    const std::string fruit = AskedFruit(pupil);
    const Vec2 crate = CrateInView(pupil, fruit)->Position();
    const Vec2 basket = pupil.At("scenegroupAct/DropZone")->Position();
    // Nothing waits between these four calls, so the piece has no time to settle before it is
    // dropped.
    pupil.Press(crate);
    pupil.Move(crate + Vec2(0, 10));
    pupil.Move(basket);
    pupil.Release();
    pupil.Wait(0.5);
    EXPECT_TRUE(pupil.At("scenegroupAct/Canasto/" + fruit)->Get<Sprite>()->visible);
}

// At rest, each item of the market's and the kitchen's stalls stands wholly on screen or wholly past its edge, and the
// market's list stays clear of the crates.
TEST_F(KitchenRoadTest, TheStallsShowOnlyWholeItemsAtRest) {
    for (const auto& [slot, strip, y] : {std::tuple{"W03R02A01", "scenegroupAct/cestas", -330.0f},
                                         std::tuple{"W03R02A02", "sceneGroupjuego/frutas", -64.0f}}) {
        SCOPED_TRACE(slot);
        Pupil pupil = OpenAtPlay(slot);
        // The first pass swipes nothing and checks the stall as it opens. Then it is pulled left
        // twice and back right once, with 2.5 seconds to come to rest each time.
        for (const float way : {0.0f, -300.0f, -300.0f, 300.0f}) {
            if (way != 0) pupil.Swipe({-way / 2, y}, {way / 2, y}, 0.4);
            pupil.Wait(2.5);
            for (const Ref<Node>& item : pupil.At(strip)->Children()) {
                const Rect box = item->Get<Sprite>()->WorldBounds().Flat();
                // An item from 600 to 700 is neither: it starts before the edge at 640 and ends
                // past it, so it is cut and the check fails.
                const bool whole = box.min.x >= -640 && box.max.x <= 640, gone = box.max.x <= -640 || box.min.x >= 640;
                EXPECT_TRUE(whole || gone) << item->name << " from " << box.min.x << " to " << box.max.x;
                // The slot is a plain char pointer here; the string_view makes this a comparison
                // of text and not of addresses.
                if (std::string_view(slot) == "W03R02A01") {
                    EXPECT_FALSE(box.Overlaps(pupil.At("scenegroupAct/listado")->Get<Sprite>()->WorldBounds().Flat()));
                }
            }
        }
    }
}

}  // namespace
}  // namespace quimbor
