#include "templates/words/free_drawing.h"

#include "engine/render/camera.h"
#include "game/game_fixture.h"

namespace quimbor {
namespace {

// The free drawing is no frame activity, so the child's finger is the driver's own.
class FreeDrawingTest : public GameTest {
protected:
    void SetUp() override {
        Do("open W01R02A00Drawing");
        ASSERT_TRUE(driver->WaitUntil(
            [] { return Scene::FindFirst<Activity00Drawing>() && !Scene::Find("LoadingScreen"); }, 20));
        drawing = Scene::FindFirst<Activity00Drawing>();
    }

    static Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreen({world, 0}); }
    void Tap(const std::string& path) { driver->Tap(OnScreen(Scene::Get(path)->Position())); }

    // A stroke of ten steps.
    void Stroke(Vec2 from, Vec2 to) {
        driver->Press(OnScreen(from));
        for (int step = 1; step <= 10; ++step) driver->Move(OnScreen(glm::mix(from, to, step / 10.0f)));
        driver->Release();
        driver->Wait(0.1);
    }

    // The colours of the stamps on the sheet, in the order they were laid.
    std::vector<Color> Stamps() const {
        std::vector<Color> colours;
        for (const Ref<Sprite>& stamp : drawing->node->Child("Render/Brushes")->GetAllInTree<Sprite>()) {
            if (stamp->visible) colours.push_back(stamp->color);
        }
        return colours;
    }

    Ref<Activity00Drawing> drawing;
};

TEST_F(FreeDrawingTest, OnlyAStrokeThatStartsOnTheSheetPaints) {
    EXPECT_EQ(drawing->node->name, "W01R02A00Drawing");
    Stroke({-600, -300}, {0, 0});
    EXPECT_THAT(Stamps(), testing::IsEmpty());
    // Once begun on the sheet, a stroke goes on wherever the sheet lies under the finger.
    Stroke({300, 0}, {500, 0});
    EXPECT_THAT(Stamps(), testing::Not(testing::IsEmpty()));
}

TEST_F(FreeDrawingTest, AColourPaintsTheStrokesThatFollowItAndLeavesTheOthers) {
    Stroke({-300, 100}, {300, 100});
    const size_t black = Stamps().size();
    ASSERT_GT(black, 0);
    EXPECT_EQ(Stamps().front(), colors::kBlack);

    for (const auto& [button, colour] : std::vector<std::pair<std::string, Color>>{
             {"RedBttn", {1, 0, 0, 1}},
             {"YellowBttn", {1, 0.92156863f, 0.015686275f, 1}},
             {"BrownBttn", Color::Hex(0xB49749)},
             {"DarkBrownBttn", Color::Hex(0x733000)},
             {"WhiteBttn", colors::kWhite},
             {"BlackBttn", colors::kBlack},
         }) {
        Tap("Scene/" + button);
        const size_t before = Stamps().size();
        Stroke({-300, -100}, {300, -100});
        const std::vector<Color> stamps = Stamps();
        ASSERT_GT(stamps.size(), before) << button;
        EXPECT_EQ(stamps.back(), colour) << button;
        EXPECT_EQ(stamps.front(), colors::kBlack) << button;
    }
}

// The dialog holds the sheet still: a press on its buttons paints nothing behind them.
TEST_F(FreeDrawingTest, TheHomeButtonAsksAndLeavesForTheSecondRoadOfWorldOne) {
    Tap("MenuBar/MapButton");
    EXPECT_EQ(drawing->State(), Globals::ACTIVITY_STATES::PAUSE);
    Tap("ExitMenu/CancelBttn");
    driver->Wait(0.5);
    EXPECT_THAT(Stamps(), testing::IsEmpty());
    EXPECT_EQ(drawing->State(), Globals::ACTIVITY_STATES::INITIATING);

    Tap("MenuBar/MapButton");
    Tap("ExitMenu/AcceptBttn");
    driver->Wait(2);
    EXPECT_EQ(Scene::Key(), Scenes::MenuScene);
    EXPECT_EQ(Globals::currentMenu, Globals::Menus::ActivitySelection);
    EXPECT_EQ(Globals::currentWorld + Globals::currentRoad, "0102");
}

// The loader's test mode and the driver reach both games by a key of their own, and no next button leads on from them.
TEST(OffRoadSlotTest, TheDrawingAndTheCardGamesHaveKeysOfTheirOwn) {
    for (const auto& [name, prefab] : StringMap{
             {"W01R02A00Drawing", "Prefabs/World01/Road02/Activity00Drawing/W01R02A00Drawing"},
             {"W01R01A04Cards", "Prefabs/World01/Road01/Activity04Cards/W01R01A04Cards"},
             {"W01R01A04Cards2", "Prefabs/World01/Road01/Activity04Cards2/W01R01A04Cards2"},
         }) {
        const std::optional<Slot> slot = Slot::Parse(name);
        ASSERT_TRUE(slot) << name;
        EXPECT_TRUE(slot->OffRoad()) << name;
        EXPECT_EQ(slot->PrefabKey(), prefab);
        EXPECT_EQ(slot->Next(), *slot) << name;
    }
    EXPECT_FALSE(Slot::Parse("W01R02A00drawing"));
    EXPECT_FALSE((Slot{"01", "02", "Key"}.OffRoad()));
}

}  // namespace
}  // namespace quimbor
