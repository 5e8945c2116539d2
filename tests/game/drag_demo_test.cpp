/*
 * Checks the drag demo through what it logs and shows. The fixture adds an in-memory sink to the
 * game's logger, then opens the scene with console commands. The test drags pieces, reads the
 * drops back from the captured lines, and then follows the progress bar against the clip that
 * fills it.
 */
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "engine/render/camera.h"
#include "game/game_fixture.h"
#include "widgets/clipping_text.h"

namespace quimbor {
namespace {

using testing::ElementsAre;

// The demo scene, with the console's lines at hand.
class DragDemoTest : public GameTest {
protected:
    DragDemoTest() {
        // spdlog::get returns null for a name that is not registered, so a line is logged before
        // the lookup.
        Log::Info("Listening to the console");
        console = spdlog::get("quimbor");
        console->sinks().push_back(lines);
        console->set_level(spdlog::level::info);
        Do("open map");
        Do("scene _Scenes/DragDemo");
    }
    ~DragDemoTest() override {
        // The logger outlives the test, and pop_back takes off whichever sink is last, so this one
        // must still be at the end.
        console->sinks().pop_back();
        console->set_level(spdlog::level::warn);
    }

    Vec2 ScreenOf(std::string_view node) const { return Camera::Main()->WorldToScreen(Scene::Get(node)->Position()); }
    void DragOnto(std::string_view piece, std::string_view place) {
        driver->Drag(ScreenOf(piece), ScreenOf(place), 0.5);
        driver->Wait(0.2);
    }

    std::vector<std::string> Drops() const {
        std::vector<std::string> drops;
        for (const auto& line : lines->last_raw()) {
            // The payload is a view that need not end in a null, so its length goes with it.
            const std::string text(line.payload.data(), line.payload.size());
            if (text.starts_with("Drop Collision: ")) drops.push_back(text);
        }
        return drops;
    }

    std::shared_ptr<spdlog::logger> console;
    // Built before the constructor's body runs, which hands it to the logger; past 4000 lines the
    // oldest are lost to Drops().
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> lines =
        std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4000);
};

TEST_F(DragDemoTest, EveryDropIsLoggedTheBarFillsWithTheLoopingClipAndTheBackButtonLeaves) {
    const Ref<ClippingText> bar = Scene::Get("ClippingText")->Get<ClippingText>();
    DragOnto("Demo/Apple", "Demo/Basket");
    const Vec2 pear = ScreenOf("Demo/Pear");
    driver->Drag(pear, pear + Vec2(0, -360), 0.5);
    driver->Wait(0.2);
    // The ball lands on the basket and on the apple in it.
    DragOnto("Draggable", "Demo/Basket");
    EXPECT_THAT(Drops(), ElementsAre("Drop Collision: Apple, with: 1", "Drop Collision: Pear, with 0",
                                     "Drop Collision: Draggable, with: 2"));
    EXPECT_EQ(bar->progress(), 0);
    EXPECT_EQ(bar->text(), "");

    // Five seconds after the scene began, the clip starts and fills the bar with its play.
    driver->Wait(4);
    EXPECT_EQ(bar->text(), "MMMMMMMMMMMMMMMMMMMM");
    const Ref<AudioSource> sound = Scene::Get("AudioGO")->Get<AudioSource>();
    ASSERT_TRUE(sound->IsPlaying());
    const float length = sound->clip->Length();
    driver->Wait(length / 2);
    EXPECT_NEAR(bar->progress(), sound->Position() / length, 0.02);
    // Without this, a bar and a clip both stuck at zero would agree.
    EXPECT_GT(bar->progress(), 0.3);
    // It goes round for ever.
    driver->Wait(length);
    // One and a half lengths have passed since the clip was first seen playing, so a clip played
    // once would have stopped.
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_NEAR(bar->progress(), sound->Position() / length, 0.02);

    driver->Tap(ScreenOf("Back"));
    driver->Wait(2);
    EXPECT_EQ(Do("state")["scene"], "_Scenes/MenuScene");
}

}  // namespace
}  // namespace quimbor
