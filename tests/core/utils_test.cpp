/*
 * Tries the general helpers for text, collections, curves, random numbers and scene objects
 * against results worked out beforehand. The first tests call plain functions and need no engine.
 * Those on Objects run in a fresh engine with a camera tagged MainCamera, and Step lets components
 * act or presses arrive before the result is read. With the default screen the middle is at (640,
 * 360).
 */
#include "core/utils.h"

#include "core/addressable_extensions.h"
#include "core/alphanumeric_comparer.h"
#include "core/components/game_store.h"
#include "core/components/scene_helpers.h"
#include "core/serializable_dictionary.h"
#include "core/utils/curves.h"
#include "engine/engine_fixture.h"
#include "engine/input/button.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"

namespace quimbor {
namespace {

using testing::ElementsAre;

TEST(Text, IsReshapedByCharacterNotByByte) {
    constexpr Color kRed{1, 0, 0, 1};
    // The helpers differ in what they keep. NormalizeString makes ñ an n, Convert2Ascii leaves it,
    // and RemoveAccent leaves Á and ó as they are here. The two underscore helpers mark a letter
    // of one case each and pass the other through. AddSerialSuffix pads to a width but does not
    // cut 123 down to 2 digits. FilenameToLower changes the part after the last separator, of
    // either kind, and drops the spaces around the text.
    const std::pair<std::string, const char*> cases[] = {
        {Utils::NormalizeString("Ñandú ÁRBOL"), "nandu arbol"},
        {Utils::RemoveAccent("Ángel comió maní"), "Ángel comió mani"},
        {Utils::Convert2Ascii("Pingüino | Íñigo"), "Pinguino | Iñigo"},
        {Utils::SetCharacterUndercore("a") + Utils::SetCharacterUndercore("Ñ"), "_aÑ"},
        {Utils::SetCapitalizedCharacterUnderScore("B") + Utils::SetCapitalizedCharacterUnderScore("b"), "B_b"},
        {Utils::colorLetters("ñuñ", "ñ", kRed), "<#FF0000>ñ</color>u<#FF0000>ñ</color>"},
        {Utils::colorLetterAt("año", 2, kRed), "añ<#FF0000>o</color>"},
        {Utils::AddSerialSuffix(7, 2) + Utils::AddSerialSuffix(123, 2), "07123"},
        {AddressableExtensions::FilenameToLower(" Dir\\Sub/AÑO.TXT "), "Dir\\Sub/año.txt"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_THAT(AddressableExtensions::PosibleCombinacionDeNombreDeArchivo("D/casa.png", false),
                ElementsAre("D/Casa.png", "D/CasA.png", "D/casA.png"));
}

TEST(Text, NumbersInItAreOrderedByValue) {
    // The long number is past the range of 32 bits, yet must sort after 10.
    std::vector<std::string> texts{"a1b", "2.0.10", "a10", "2.0.99999999999", "a1", "2.0.9", "a2"};
    std::ranges::sort(texts, AlphanumericComparer());
    EXPECT_THAT(texts, ElementsAre("2.0.9", "2.0.10", "2.0.99999999999", "a1", "a1b", "a2", "a10"));
}

TEST(Collections, AShuffledArrayMovesEveryItemAndKeepsPairs) {
    for (int round = 0; round < 50; ++round) {
        std::vector items{0, 1, 2, 3}, paired = items;
        Utils::ShuffleArray(items, paired);
        EXPECT_EQ(items, paired);
        for (int i = 0; i < 4; ++i) EXPECT_NE(items[i], i);
        EXPECT_THAT(Utils::ShuffleList(items), testing::UnorderedElementsAre(0, 1, 2, 3));
        EXPECT_TRUE(items.empty());
    }
}

TEST(Collections, ADictionaryIsRebuiltFromItsListsUnlessTheyDiffer) {
    SerializableDictionary<std::string, int> stored, restored;
    stored["y"] = 2;
    stored["x"] = 1;
    stored.OnBeforeSerialize();
    restored = stored;
    restored.OnAfterDeserialize();
    EXPECT_THAT(restored, ElementsAre(testing::Pair("y", 2), testing::Pair("x", 1)));
    restored.values.push_back(3);
    EXPECT_THROW(restored.OnAfterDeserialize(), std::runtime_error);
}

TEST(Curves, BezierCutsTheCornerThatThePolylineTouches) {
    // The Bezier weights at 0.5 are 1/4, 1/2 and 1/4, so 0, 1, 0 gives 0.5, while the polyline is
    // just at its middle point, 1.
    EXPECT_FLOAT_EQ(Utils::MultiFloat(0.5f, {0, 1, 0}), 0.5f);
    EXPECT_FLOAT_EQ(Utils::MultiFloatHard(0.5f, {0, 1, 0}), 1);
    EXPECT_FLOAT_EQ(Utils::MultiFloatHard(1.2f, {0, 10, 40}), 40);
    // Neither the 2 nor the result is clamped: 10 + 2 * 240 = 490, which wraps to 490 - 256 = 234
    // in a byte.
    EXPECT_EQ(Utils::Lerp(Utils::Color32(10), Utils::Color32(250), 2).r, 234);
    // A curve whose points are themselves taken from curves.
    const auto inner = [](float tick) { return Utils::MultiFloat(tick, {0, 2}); };
    EXPECT_FLOAT_EQ(Utils::MultiFloat(0.5f, {inner(0), inner(0.5f), inner(1)}), 1);
    EXPECT_EQ(Utils::MultiPointInterpolation(0.5f, {colors::kBlack, colors::kWhite}).g, 0.5f);
    EXPECT_EQ(Utils::SetY(Utils::SetX({1, 2, 3}, 5), 6), Vec3(5, 6, 3));
}

TEST(Numbers, RandomValuesRepeatWithTheEnginesSeed) {
    Random::Seed(7);
    const float first = Utils::RandomRange(2.0f, 4.0f);
    const Vec3 point = Utils::RandomRange(Vec3(0), Vec3(1));
    Random::Seed(7);
    EXPECT_EQ(Utils::RandomRange(2.0f, 4.0f), first);
    EXPECT_EQ(Utils::RandomRange(Vec3(0), Vec3(1)), point);
    EXPECT_GE(first, 2);
    EXPECT_LT(first, 4);
}

class Objects : public EngineTest {
protected:
    Objects() { camera->node->tag = "MainCamera"; }

    Ref<Camera> camera = Scene::Create("Camera")->Add<Camera>();
};

TEST_F(Objects, TurnTheShortWayAndStopOnTheirTarget) {
    const Ref<Node> eye = Scene::Create("Eye");
    Utils::RotateTorwards2D(eye, Vec2(0, -5), 60);
    // The target lies at 270 degrees. From 0 the short way is downwards, so 60 degrees lead to
    // 300; the next call has 30 left and stops there instead of passing on to 240.
    EXPECT_NEAR(ToEuler(eye->Rotation()).z, 300, 0.01);
    Utils::RotateTorwards2D(eye, Vec2(0, -5), 60);
    EXPECT_NEAR(ToEuler(eye->Rotation()).z, 270, 0.01);
}

TEST_F(Objects, LocalHelpersMoveInTheParentsSpaceAndWorldOnesOnScreen) {
    const Ref<Node> parent = Scene::Create("Parent");
    parent->SetPosition({100, 50, 0});
    parent->localScale = Vec3(2);
    const Ref<Node> child = Scene::Create("Child", parent);
    Utils::LocalX(child, 10);
    Utils::SetLocalY(child, 5);
    Utils::AddLocalZ(child, 1);
    EXPECT_EQ(child->localPosition, Vec3(10, 5, 1));
    // The parent scales by 2: 100 + 2 * 10 = 120, 50 + 2 * 5 = 60 and 2 * 1 = 2. For the same
    // reason AddX with 4 adds 2 to the local x below.
    EXPECT_EQ(child->Position(), Vec3(120, 60, 2));
    Utils::AddLocalVec3(child, {1, 1, 0});
    Utils::AddLocalX(child, 1);
    Utils::AddLocalY(child, -6);
    EXPECT_EQ(child->localPosition, Vec3(12, 0, 1));
    Utils::AddX(child, 4);
    EXPECT_EQ(child->localPosition, Vec3(14, 0, 1));
}

TEST_F(Objects, ATouchMustBeginAndEndOnTheCollider) {
    const auto box = Scene::Create("Box")->Add<BoxCollider2D>();
    box->size = Vec2(100);
    const Vec2 inside(640, 360), outside(100, 100);
    const auto touches = [&](Vec2 from, bool watchRelease = true) {
        InputQueue::Press(from);
        Step();
        EXPECT_FALSE(Utils::InputTouched(box));
        InputQueue::Move(inside);
        InputQueue::Release();
        int count = 0;
        for (int i = 0; i < 4; ++i) {
            Step();
            count += watchRelease && Utils::InputTouched(box);
        }
        return count;
    };
    EXPECT_EQ(touches(inside), 1);
    EXPECT_EQ(touches(outside), 0);
    // A release that nobody watched must not leave its press behind.
    touches(outside, false);
    EXPECT_EQ(touches(inside), 1);
}

TEST_F(Objects, ACircleMissesTheCornerOfABoxThatItsBoundsReach) {
    const auto box = Scene::Create("Box")->Add<BoxCollider2D>();
    const auto circle = Scene::Create("Circle")->Add<CircleCollider2D>();
    box->size = Vec2(100);
    circle->node->SetXY({90, 90});
    // The box's corner is at (50, 50), 40 away on each axis but about 56.6 in a straight line,
    // which is more than the radius. At (90, 0) the side is 40 away and touched.
    EXPECT_FALSE(Utils::Overlaps(box, circle));
    circle->node->SetXY({90, 0});
    EXPECT_TRUE(Utils::Overlaps(circle, box));
}

TEST_F(Objects, TheClearCornersOfAPictureCanIgnorePresses) {
    const Ref<Node> disc = Scene::Create("Disc");
    disc->Add<Sprite>()->SetImage("Kit/circle");
    disc->Add<Button>();
    // The corner is 45 off the middle on both axes: inside the picture's square but outside the
    // disc, where it is clear.
    const Vec2 centre(640, 360), corner(685, 405);
    EXPECT_TRUE(Button::At(corner));
    disc->Add<AlphaThresholdSwitcher>();
    Step();
    EXPECT_FALSE(Button::At(corner));
    EXPECT_TRUE(Button::At(centre));
}

TEST_F(Objects, AnAdjustedCameraKeepsItsWidthAndItsTopEdge) {
    camera->node->Add<AdjustResolution>()->posAdjust = 1;
    Screen::Resize(800, 600);
    Step();
    EXPECT_NEAR(camera->View().max.x, 640, 0.01);
    // A width of 1280 at 4:3 gives a height of 960, half of it 480. For the top to stay at 360 the
    // camera's centre has to sink to -120.
    EXPECT_NEAR(camera->View().max.y, 360, 0.01);
}

TEST_F(Objects, OnlyTheFirstGameStoreIsKeptFromRunToRun) {
    Scene::Create("Ana")->Add<GameStore>()->totalPoints = 12;
    Scene::Create("Second")->Add<GameStore>();
    Step();
    Restart();
    const auto store = Scene::Create("Nobody")->Add<GameStore>();
    EXPECT_EQ(store->node->name, "Ana");
    EXPECT_EQ(store->totalPoints, 12);
}

}  // namespace
}  // namespace quimbor
