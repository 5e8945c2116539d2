#include "drive/scene_report.h"
#include "engine/collision/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/game_fixture.h"
#include "players/world04/road02_a03_rain_story.h"
#include "worlds/world04/road02/a03_rain_story.h"

namespace quimbor {
namespace {

constexpr std::string_view kFolder = "sounds/world04/road02/activity03/";

int SceneOf(Ref<Node> node) {
    return node->Get<W04R02A03Object>()->objectID;
}

class RainStory : public GameTest {
protected:
    static Ref<W04R02A03Main> Rain(const Pupil& pupil) { return pupil.Activity<W04R02A03Main>(); }
    static Ref<IDragDrop2dTK> DragWidget(const Pupil& pupil) { return Rain(pupil)->node->Get<IDragDrop2dTK>(); }
    static Ref<Node> Zone(const Pupil& pupil, int scene) { return pupil.At(fmt::format("WorkFrame/Escena{}", scene)); }

    // Once the wheel has rolled in, when she may drag.
    Pupil OpenAtPlay(Pupil::Skill skill = Pupil::Skill::Good) {
        Pupil pupil = Open("W04R02A03", skill);
        AwaitDragging(pupil);
        pupil.Wait(2.1);
        EXPECT_FALSE(CluesInView(pupil).empty());
        return pupil;
    }

    static void AwaitDragging(Pupil& pupil) {
        ASSERT_TRUE(pupil.WaitUntil(
            [&] {
                return pupil.State() == IBaseGameLogic::GAME && DragWidget(pupil)->enable &&
                       !Rain(pupil)->GivingSolution() && !Utils::LiveAudios();
            },
            120));
    }

    static Ref<Node> ClueInView(const Pupil& pupil, int scene) {
        for (const Ref<Node>& clue : CluesInView(pupil)) {
            if (SceneOf(clue) == scene) return clue;
        }
        return nullptr;
    }

    // A scene still waiting for its sound, other than that one.
    static Ref<Node> OtherZone(const Pupil& pupil, int scene) {
        for (int other = 0; other < W04R02A03Main::kScenes; ++other) {
            const Ref<Node> zone = Zone(pupil, other);
            if (other != scene && zone->tag == kDropZoneTag) return zone;
        }
        return nullptr;
    }

    static float WheelDegrees(const Pupil& pupil) { return ToEuler(pupil.At("ScrollObject/Wheel")->Rotation()).z; }
};

// The story tells its parts in order, each scene's sound after its part, the first three times, all over the rain;
// then the instruction is heard, the rain has stopped and the frame stands where play wants it.
TEST_F(RainStory, TheStoryRevealsEachSceneAfterItsPartAndThenTheFrameZooms) {
    Pupil pupil = OpenAtPlay();
    const Strings told = {
        "historia01", "_rain",      "historia02",   "sonido01",      "sonido01",     "sonido01",
        "historia03", "sonido02",   "historia04_1", "sonido03",      "historia04_2", "sonido04",
        "historia05", "sonido05",   "historia06",   "sonido06",      "historia07",   "sonido07",
        "historia08", "historia09", "sonido08",     "_instruction1",
    };
    Strings heard;
    for (const HeardClip& clip : pupil.Heard()) {
        if (clip.key.starts_with(kFolder)) heard.push_back(clip.key.substr(kFolder.size()));
    }
    EXPECT_EQ(heard, told);
    const RPW04R02A03 table;
    EXPECT_EQ(table.clips.size(), 32u);
    EXPECT_EQ(table.clips.at("historia04_1"), "Sounds/World04/Road02/Activity03/historia04_1");
    EXPECT_EQ(table.clips.at("FondoLluvia"), "Sounds/World04/Road02/Activity03/_Rain");
    EXPECT_EQ(table.audioQuibGameObjective, "Sounds/World04/Road02/Activity03/_Instruction1");
    EXPECT_THAT(SpokenOver(pupil.Heard()), testing::IsEmpty());

    const Ref<W04R02A03Main> rain = Rain(pupil);
    EXPECT_FALSE(rain->node->Get<AudioSource>()->IsPlaying()) << "the rain goes on into play";
    const Ref<Node> frame = pupil.At("WorkFrame");
    EXPECT_NEAR(frame->Position().x, -50, 0.5);
    EXPECT_NEAR(frame->Position().y, 0, 0.5);
    EXPECT_NEAR(frame->localScale.x, 1.2, 0.01);
    EXPECT_TRUE(pupil.At("SafeZone")->Active());
    for (int scene = 0; scene < W04R02A03Main::kScenes; ++scene) {
        EXPECT_TRUE(Zone(pupil, scene)->Active());
        EXPECT_TRUE(Zone(pupil, scene)->Get<W04R02A03Object>()->isRevealed);
        EXPECT_EQ(Zone(pupil, scene)->localScale, Vec3(1));
        EXPECT_EQ(pupil.At(fmt::format("WorkFrame/Compania{}", scene))->localScale, Vec3(0));
    }
    EXPECT_NEAR(pupil.At("ScrollObject/Wheel")->Position().x, W04R02A03Rotate::kCentreX, 0.01);
    // Every scene is clear of the pieces on the wheel, and of the menu bar.
    const Rect view = Camera::Main()->View();
    for (int scene = 0; scene < W04R02A03Main::kScenes; ++scene) {
        const Rect zone = Zone(pupil, scene)->Get<BoxCollider>()->WorldBounds().Flat();
        EXPECT_TRUE(view.Contains(zone.min) && zone.max.y < view.max.y - 110) << scene;
        for (const Ref<Node>& clue : CluesInView(pupil)) {
            EXPECT_FALSE(zone.Overlaps(clue->Get<BoxCollider>()->WorldBounds().Flat())) << scene << " " << clue->name;
        }
    }
}

// The wheel holds the templates in turn; placing a piece takes its scene out of every slot, and the copies are named
// afresh.
TEST_F(RainStory, EachSlotHoldsTheTemplatesInTurnAndAPlacedSceneLeavesTheWheel) {
    Pupil pupil = OpenAtPlay();
    const auto slotsHold = [&] {
        std::vector<int> held;
        Strings names;
        for (const Ref<Node>& slot : pupil.At("ScrollObject/Wheel")->Children()) {
            EXPECT_EQ(slot->ChildCount(), 1) << slot->name;
            held.push_back(SceneOf(slot->Child(0)));
            names.push_back(slot->Child(0)->name);
        }
        return std::pair(held, names);
    };
    const auto [before, names] = slotsHold();
    ASSERT_EQ(before.size(), 36u);
    for (size_t slot = 0; slot < before.size(); ++slot) {
        EXPECT_EQ(before.at(slot), static_cast<int>(slot % 8));
        EXPECT_EQ(names.at(slot), "Drag_0" + std::to_string(slot));
    }

    const Ref<Node> clue = CluesInView(pupil).front();
    const int scene = SceneOf(clue);
    pupil.Drag(clue, Zone(pupil, scene));
    pupil.Wait(0.2);
    EXPECT_EQ(clue->Parent(), Zone(pupil, scene));
    std::vector<int> left;
    for (int other = 0; other < 8; ++other) {
        if (other != scene) left.push_back(other);
    }
    const auto [after, renamed] = slotsHold();
    for (size_t slot = 0; slot < after.size(); ++slot) {
        EXPECT_EQ(after.at(slot), left.at(slot % left.size()));
        EXPECT_EQ(renamed.at(slot), "Drag_0" + std::to_string(slot));
    }
    for (const Ref<Node>& pooled : pupil.At("ScrollObject/PooledDrags")->Children()) {
        EXPECT_EQ(pooled->ChildCount(), 0);
        EXPECT_FALSE(Camera::Main()->View().Overlaps(pooled->Get<BoxCollider>()->WorldBounds().Flat()));
    }
}

// A right piece keeps its two points after a wrong try; a piece placed wrongly twice goes to its scene by itself,
// plays its sound and earns nothing.
TEST_F(RainStory, ARightPieceKeepsItsPointsAfterAMissAndTwoMissesPlaceItWithoutThem) {
    Pupil pupil = OpenAtPlay();
    const Ref<Node> first = CluesInView(pupil).front();
    const int once = SceneOf(first);
    pupil.Drag(first, OtherZone(pupil, once));
    AwaitDragging(pupil);
    EXPECT_EQ(Rain(pupil)->ErrorsOf(once), 1);
    EXPECT_EQ(CountHeard(pupil.Heard(), "quib_try_again"), 1);
    pupil.Drag(ClueInView(pupil, once), Zone(pupil, once));
    AwaitDragging(pupil);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2);

    const int twice = SceneOf(CluesInView(pupil).front());
    for (int miss = 0; miss < 2; ++miss) {
        pupil.Drag(ClueInView(pupil, twice), OtherZone(pupil, twice));
        AwaitDragging(pupil);
    }
    EXPECT_EQ(CountHeard(pupil.Heard(), "quib_try_again"), 2);
    EXPECT_EQ(pupil.Heard().back().key, fmt::format("{}sonido0{}", kFolder, twice + 1));
    EXPECT_EQ(Zone(pupil, twice)->tag, "Untagged");
    EXPECT_EQ(Zone(pupil, twice)->Child(0)->Get<W04R02A03Object>()->objectID, twice);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2);

    pupil.PlayToTheEnd();
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 14);
    EXPECT_EQ(Globals::save->GetStars("04", "02", "03"), 2);
    EXPECT_EQ(pupil.Heard().back().key, fmt::format("{}outropostsong", kFolder));
}

// While a piece that missed twice is on its way to its scene nothing can be picked up, so a right drop cannot take it
// off the wheel, and the story can still be finished.
TEST_F(RainStory, DraggingStaysLockedUntilTheSolutionHasEnded) {
    Pupil pupil = OpenAtPlay();
    const int scene = SceneOf(CluesInView(pupil).front());
    pupil.Drag(ClueInView(pupil, scene), OtherZone(pupil, scene));
    AwaitDragging(pupil);
    const Ref<Node> solved = ClueInView(pupil, scene);
    pupil.Drag(solved, OtherZone(pupil, scene));
    ASSERT_TRUE(Rain(pupil)->GivingSolution());

    bool unlocked = false;
    bool triedOther = false;
    for (double waited = 0; Rain(pupil)->GivingSolution() && waited < 30; waited += 0.05) {
        unlocked = unlocked || DragWidget(pupil)->enable;
        // Past the moment when the missed piece is home again, she tries a right drop with another one.
        if (!triedOther && waited >= 1.5) {
            for (const Ref<Node>& other : CluesInView(pupil)) {
                if (SceneOf(other) == scene) continue;
                pupil.Swipe(Vec2(other->Position()), Vec2(Zone(pupil, SceneOf(other))->Position()));
                triedOther = true;
                break;
            }
        }
        pupil.Wait(0.05);
    }
    EXPECT_TRUE(triedOther);
    EXPECT_FALSE(unlocked);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
    ASSERT_TRUE(solved);
    EXPECT_EQ(solved->Parent(), Zone(pupil, scene));
    AwaitDragging(pupil);
    pupil.PlayToTheEnd();
    EXPECT_TRUE(pupil.Activity()->Finished());
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 14);
}

// Behind the exit dialog a drop does nothing; after it she plays on.
TEST_F(RainStory, TheExitDialogHoldsThePiecesStill) {
    Pupil pupil = OpenAtPlay();
    const Ref<Node> clue = CluesInView(pupil).front();
    const Vec3 home = clue->Position();
    const Ref<Node> zone = Zone(pupil, SceneOf(clue));
    pupil.Tap(pupil.At("MapButton"));
    pupil.Swipe(Vec2(home), Vec2(zone->Position()));
    pupil.Wait(2);
    EXPECT_EQ(clue->Position(), home);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
    EXPECT_EQ(zone->tag, kDropZoneTag);
    pupil.Tap(pupil.At("CancelBttn"));
    pupil.Wait(1);
    pupil.Drag(clue, zone);
    AwaitDragging(pupil);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2);
}

// A tapped piece plays its sound; one let go over nothing goes home; one let go on a done scene goes home silently.
// None of them counts.
TEST_F(RainStory, TappedOrStrayPiecesOnlyGoHome) {
    Pupil pupil = OpenAtPlay();
    const Ref<Node> placed = CluesInView(pupil).front();
    pupil.Drag(placed, Zone(pupil, SceneOf(placed)));
    AwaitDragging(pupil);
    const int score = pupil.Activity()->ScoreEncapsulation();

    const Ref<Node> clue = CluesInView(pupil).front();
    const Vec3 home = clue->Position();
    pupil.Drag(clue, Vec2(home) + Vec2(4, 3));
    pupil.Wait(0.3);
    EXPECT_EQ(pupil.Heard().back().key, fmt::format("{}sonido0{}", kFolder, SceneOf(clue) + 1));
    AwaitDragging(pupil);
    struct Case {
        std::string name;
        Vec2 place;
    };
    for (const Case& stray :
         {Case{"over no scene", Vec2(home) + Vec2(15, -50)}, Case{"on a done scene", Vec2(placed->Position())}}) {
        const size_t heard = pupil.Heard().size();
        pupil.Drag(clue, stray.place);
        AwaitDragging(pupil);
        EXPECT_NEAR(glm::distance(clue->Position(), home), 0, 0.5) << stray.name;
        EXPECT_EQ(pupil.Heard().size(), heard) << stray.name;
    }
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), score);
    for (int scene = 0; scene < W04R02A03Main::kScenes; ++scene) EXPECT_EQ(Rain(pupil)->ErrorsOf(scene), 0);
}

// Dragging the pointer up turns the wheel back, down turns it on; holding still or holding a piece turns nothing.
TEST_F(RainStory, ThePointerTurnsTheWheelOneWayOrTheOther) {
    Pupil pupil = OpenAtPlay();
    struct Case {
        std::string name;
        Vec2 from, to;
        int sign;
    };
    for (const Case& turn : {Case{"up", {200, -300}, {200, -200}, -1}, Case{"down", {200, -200}, {200, -300}, 1},
                             Case{"still", {200, -250}, {200, -250}, 0}}) {
        const float before = WheelDegrees(pupil);
        pupil.Swipe(turn.from, turn.to);
        pupil.Wait(0.1);
        float turned = WheelDegrees(pupil) - before;
        turned -= 360 * std::round(turned / 360);
        if (turn.sign == 0) {
            EXPECT_NEAR(turned, 0, 0.01) << turn.name;
        } else {
            EXPECT_GT(turned * turn.sign, 1) << turn.name;
        }
    }
    const float before = WheelDegrees(pupil);
    const Ref<Node> clue = CluesInView(pupil).front();
    pupil.Drag(clue, Vec2(clue->Position()) + Vec2(-200, -150));
    EXPECT_NEAR(WheelDegrees(pupil), before, 0.01);
}

// However the wheel is turned, the clues that show lie wholly on the tray, and some always do.
TEST_F(RainStory, OnlyTheCluesOnTheTrayShow) {
    Pupil pupil = OpenAtPlay();
    const Rect tray = pupil.At("ScrollObject/Tray")->Get<Sprite>()->WorldBounds().Flat();
    for (int turn = 0; turn < 12; ++turn) {
        int shown = 0;
        for (const Ref<Node>& slot : pupil.At("ScrollObject/Wheel")->Children()) {
            for (const Ref<Node>& clue : slot->Children()) {
                if (!IsTouchable(*clue)) continue;
                const Rect area = clue->Get<Sprite>()->WorldBounds().Flat();
                EXPECT_TRUE(tray.Contains(area.min) && tray.Contains(area.max)) << clue->name << " at turn " << turn;
                ++shown;
            }
        }
        EXPECT_GE(shown, 3) << "at turn " << turn;
        pupil.Swipe({200, -200}, {200, -243});
        pupil.Wait(0.1);
    }
}

}  // namespace
}  // namespace quimbor
