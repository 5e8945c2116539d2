#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "engine/video/video_player.h"
#include "game/game_fixture.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {
namespace {

std::string SpriteOf(Ref<Node> node) {
    return node->Get<Sprite>()->Name();
}
bool Shown(Ref<Node> node) {
    return node->Get<Renderer>()->visible;
}

// The child completes the landscapes of the four seasons, one after the other.
class SeasonsLandscapes : public GameTest {
protected:
    static constexpr auto kSlot = "W07R02A01";
    static constexpr Vec2 kBesideTheLandscape{-250, -170};

    static bool Right(Ref<Node> element) {
        static const std::set<std::string> kRight{"summerDrag_1", "summerDrag_3", "summerDrag_4", "summerDrag_7",
                                                  "autumnDrag_2", "autumnDrag_4", "autumnDrag_6", "autumnDrag_7",
                                                  "winterDrag_2", "winterDrag_5", "winterDrag_6", "winterDrag_7",
                                                  "springDrag_2", "springDrag_3", "springDrag_4", "springDrag_6"};
        return kRight.contains(SpriteOf(element));
    }

    static bool DraggingOn(Pupil& pupil) {
        return pupil.State() == IBaseGameLogic::GAME && pupil.Activity<IDragDrop2dTK>()->enable;
    }
    static void AwaitDragging(Pupil& pupil) {
        ASSERT_TRUE(pupil.WaitUntil([&] { return DraggingOn(pupil); }, 60));
    }
    static void AwaitMenu(Pupil& pupil) {
        ASSERT_TRUE(
            pupil.WaitUntil([&] { return pupil.Done() || pupil.State() == IBaseGameLogic::WAIT_FOR_USER; }, 90));
    }

    // From the menu to the landscape of that season, as it is named on its option.
    static void Choose(Pupil& pupil, const std::string& name) {
        AwaitMenu(pupil);
        pupil.Tap(pupil.At("MenuObject/" + name + "Option"));
        AwaitDragging(pupil);
    }

    static Ref<Node> Element(Pupil& pupil, bool right) {
        for (const Ref<Node>& element : pupil.Touchable("ActivityObject/DragContainer")) {
            if (element->tag == kDraggableTag && Right(element) == right) return element;
        }
        return nullptr;
    }
    static Ref<Node> Landscape(Pupil& pupil) { return pupil.At("ActivityObject/DropZone"); }
    static void Drop(Pupil& pupil, bool right) { pupil.Drag(Element(pupil, right), Landscape(pupil)); }

    // A season with that many misses, and then its right pictures; a fourth miss loses it.
    static void PlaySeason(Pupil& pupil, const std::string& name, int misses) {
        Choose(pupil, name);
        for (int miss = 0; miss < misses; ++miss) {
            Drop(pupil, false);
            if (miss < 3) AwaitDragging(pupil);
        }
        if (misses >= 4) return AwaitMenu(pupil);
        for (int right = 0; right < 4; ++right) {
            Drop(pupil, true);
            if (right < 3) AwaitDragging(pupil);
        }
        AwaitMenu(pupil);
    }

    static Ref<Node> Option(Pupil& pupil, int index) { return pupil.At("MenuObject")->Child(index); }
    static Ref<Node> MenuBackground(Pupil& pupil, int index) {
        return pupil.At("MenuObject/MenuBackground")->Child(index);
    }
};

TEST_F(SeasonsLandscapes, EachSeasonGivesFourLessItsMissesAndAFourthMissLosesIt) {
    Pupil pupil = Open(kSlot);
    PlaySeason(pupil, "Verano", 3);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 1);
    PlaySeason(pupil, "Otoño", 4);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 1);
    PlaySeason(pupil, "Invierno", 1);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 4);
    EXPECT_FALSE(pupil.Done());
    PlaySeason(pupil, "Primavera", 0);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 8);
    EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 5));

    // The lost season is marked once and fades; the others show that they are done.
    EXPECT_EQ(Option(pupil, 1)->name, "F_COMPLETED");
    EXPECT_EQ(Option(pupil, 1)->Get<Sprite>()->color.a, 0);
    EXPECT_EQ(Option(pupil, 1)->Child(0)->Get<RichText>()->color.a, 0);
    EXPECT_EQ(SpriteOf(MenuBackground(pupil, 1)), "autumnBG_1");
    for (const int done : {0, 2, 3}) {
        EXPECT_EQ(Option(pupil, done)->name, "COMPLETED");
        EXPECT_THAT(SpriteOf(MenuBackground(pupil, done)), testing::EndsWith("BG_2"));
    }
    EXPECT_EQ(CountHeard(pupil.Heard(), "errornextseason"), 1);
    EXPECT_EQ(CountHeard(pupil.Heard(), "summerhintstart"), 1);
    EXPECT_EQ(CountHeard(pupil.Heard(), "summerfull"), 1);
    EXPECT_EQ(CountHeard(pupil.Heard(), "winterhintstart"), 0);
}

TEST_F(SeasonsLandscapes, ASeasonLostLastEndsWithoutSendingTheChildToAnother) {
    Pupil pupil = Open(kSlot);
    for (const char* season : {"Verano", "Otoño", "Invierno"}) PlaySeason(pupil, season, 0);
    PlaySeason(pupil, "Primavera", 4);
    EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 5));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 12);
    EXPECT_EQ(CountHeard(pupil.Heard(), "errornextseason"), 0);
}

TEST_F(SeasonsLandscapes, ARightPictureShowsAtItsOwnPlaceAndOneDroppedBesideCostsNothing) {
    Pupil pupil = Open(kSlot);
    Choose(pupil, "Primavera");
    EXPECT_FALSE(Shown(pupil.At("ActivityObject/Overlay")));
    const Ref<Node> flowers = pupil.At("ActivityObject/DragContainer")->Child(1);
    ASSERT_EQ(SpriteOf(flowers), "springDrag_2");
    const Vec3 home = flowers->Position();

    pupil.Drag(flowers, kBesideTheLandscape);
    EXPECT_TRUE(DraggingOn(pupil));
    pupil.Wait(1.2);
    EXPECT_NEAR(flowers->Position().x, home.x, 0.5);
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_bad"), 0);

    // Dropped at the far right of the landscape, the flowers show at the first place, in the middle.
    pupil.Drag(flowers, Vec2(500, 100));
    const Ref<Node> place = pupil.At("ActivityObject/DropZone")->Child(0);
    EXPECT_TRUE(Shown(place));
    EXPECT_EQ(SpriteOf(place), "springDrop_1");
    EXPECT_NEAR(place->Position().y, -44, 0.5);
    EXPECT_FALSE(Shown(flowers));
    EXPECT_EQ(flowers->tag, "Untagged");
}

TEST_F(SeasonsLandscapes, TheFirstMissShowsTheSeasonsNameAndOnlyWinterHasItsSnow) {
    Pupil pupil = Open(kSlot);
    Choose(pupil, "Invierno");
    EXPECT_TRUE(Shown(pupil.At("ActivityObject/Overlay")));
    Drop(pupil, false);
    const Ref<Node> hint = pupil.At("ActivityObject/HintObject");
    ASSERT_TRUE(pupil.WaitUntil([&] { return Shown(hint); }, 10));
    EXPECT_EQ(SpriteOf(hint), "winterHint");
    EXPECT_EQ(hint->Child(0)->Get<RichText>()->text, "Invierno");
    EXPECT_FALSE(DraggingOn(pupil));
    AwaitDragging(pupil);
    EXPECT_FALSE(Shown(hint));
    EXPECT_EQ(pupil.Instruction(), "Arrastra los elementos que forman parte del entorno.");
}

// A miss made while the hint of the one before is being heard cuts that hint short: the child hears one at a time.
TEST_F(SeasonsLandscapes, AMissDuringTheLastHintTakesItsPlace) {
    Pupil pupil = Open(kSlot);
    Choose(pupil, "Verano");
    Drop(pupil, false);
    AwaitDragging(pupil);
    Drop(pupil, false);
    AwaitDragging(pupil);
    // The first of the second miss's two clues is being told when the third comes.
    ASSERT_TRUE(pupil.WaitUntil([&] { return CountHeard(pupil.Heard(), "summerhintstart") == 1; }, 5));
    Drop(pupil, false);
    AwaitDragging(pupil);
    pupil.Wait(12);
    EXPECT_EQ(CountHeard(pupil.Heard(), "summerhintsound"), 0);
    EXPECT_EQ(CountHeard(pupil.Heard(), "summerfull"), 1);

    // The season is lost once: it is marked, and the three others are still to play.
    Drop(pupil, false);
    AwaitMenu(pupil);
    EXPECT_EQ(Option(pupil, 0)->name, "F_COMPLETED");
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
    EXPECT_EQ(CountHeard(pupil.Heard(), "errornextseason"), 1);
    pupil.Wait(5);
    EXPECT_FALSE(pupil.Done());
    EXPECT_EQ(std::ssize(pupil.Touchable("MenuObject")), 3);
}

// A picture still flying back from beside the landscape does not give the child her turn back while the last right
// one is being rewarded: the season is counted and scored once.
TEST_F(SeasonsLandscapes, APictureFlyingBackDoesNotReopenTheSeasonThatIsDone) {
    Pupil pupil = Open(kSlot);
    Choose(pupil, "Otoño");
    for (int right = 0; right < 3; ++right) {
        Drop(pupil, true);
        AwaitDragging(pupil);
    }
    pupil.Drag(Element(pupil, false), kBesideTheLandscape, 0.2);
    Drop(pupil, true);
    bool reopened = false;
    pupil.WaitUntil(
        [&] {
            reopened = reopened || DraggingOn(pupil);
            return pupil.State() == IBaseGameLogic::WAIT_FOR_USER;
        },
        20);
    EXPECT_FALSE(reopened);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 4);
    EXPECT_EQ(Option(pupil, 1)->name, "COMPLETED");
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_good"), 4);
}

TEST_F(SeasonsLandscapes, TheFilmWaitsBehindTheExitDialog) {
    Pupil pupil = Open(kSlot);
    AwaitMenu(pupil);
    pupil.Tap(pupil.At("MenuObject/VeranoOption"));
    ASSERT_TRUE(pupil.WaitUntil([&] { return Scene::FindFirst<VideoPlayer>() != nullptr; }, 2));
    pupil.Wait(1.5);
    const Ref<VideoPlayer> film = Scene::FindFirst<VideoPlayer>();
    pupil.Tap(pupil.At("MapButton"));
    const double pausedAt = film->Position();
    pupil.Wait(20);
    EXPECT_NEAR(film->Position(), pausedAt, 0.05);
    pupil.Tap(pupil.At("CancelBttn"));
    pupil.Wait(1);
    EXPECT_NEAR(film->Position(), pausedAt + 1, 0.2);
    AwaitDragging(pupil);
    EXPECT_FALSE(Scene::FindFirst<VideoPlayer>());
}

}  // namespace
}  // namespace quimbor
