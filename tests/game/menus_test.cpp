/*
 * Plays the menus as a child would, by text commands such as "open", "tap" and "drag" and by the
 * MenuNavigation helper, which works on the same driver. What happened is read back from the
 * positions, sprites and texts of scene nodes, the current Slot and the clips heard. Progress
 * written to Globals::save before a screen opens decides what that screen shows, so tests save
 * stars and keys first and open afterwards. Screens move and settle over time, so a position is
 * compared after a wait or an Await call.
 */
#include <nlohmann/json.hpp>

#include "content/prefab/prefab.h"
#include "core/utils/pointer.h"
#include "engine/platform/preferences.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/mask.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/prefab.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "game/menu_navigation.h"
#include "login/test_pupil.h"
#include "shell/dragable_world.h"
#include "shell/hidden_menu.h"
#include "shell/roads.h"
#include "support/worlds.h"

namespace quimbor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// GoogleTest builds a new fixture for each test, so the login in the constructor has happened
// before any test body runs.
class MenusTest : public GameTest {
protected:
    MenusTest() { LogInTestPupil(); }

    // Takes the two-digit id, so "05" sends "open W05". Positions may be read as soon as it
    // returns, because it waits for the roads first.
    void OpenRoads(const std::string& world) {
        Do("open W" + world);
        menus.AwaitRoads();
    }

    // The world is set before the command because the map opens centred on Globals::currentWorld.
    // The last wait gives the map three more seconds before a caller acts on it.
    void OpenMapAt(const std::string& world) {
        Globals::currentWorld = world;
        Do("open map");
        menus.AwaitMap();
        driver->Wait(3);
    }

    // The finger goes down on the node and does not move, so the length of the press is what tells
    // this from a drag or a short tap. The step after the release lets the game act on it before
    // the caller looks.
    void Hold(const std::string& path, double seconds) {
        driver->Press(MenuNavigation::OnScreen(Scene::Get(path)));
        driver->Wait(seconds);
        driver->Release();
        driver->Step();
    }

    // Searches the spoken words, not the clip's key, and minds upper and lower case. The count
    // runs on across screens: a phrase said on two visits gives 2.
    int TimesHeard(const std::string& words) {
        return std::ranges::count_if(
            driver->Heard(), [&](const HeardClip& clip) { return clip.words.find(words) != std::string::npos; });
    }

    // Adds a node, written as in a scene file, to a scene that has a camera.
    void Build(const std::string& yaml) {
        // The text passed in starts with a line break and is indented by four spaces, so that it
        // nests under Root, which is indented by two. The first expanded prefab comes back as JSON
        // text, and ordered_json keeps its keys in the order written.
        Do("scene _Scenes/MainScene");
        Prefab(nlohmann::ordered_json::parse(content::ExpandPrefabs("prefabs:\n  Root: " + yaml).at(0).second))
            .Instantiate();
    }

    // What a finger can reach that is not whole, on screen, 80 across both ways and below the strip along the top,
    // where only a screen's own corner buttons sit. What lies wholly out of sight cannot be reached at all.
    std::vector<std::string> HardToTouch() {
        // Each entry gives the path and the rectangle, so a failing test names the node and shows
        // which limit it broke.
        std::vector<std::string> faults;
        const Reply tree = Do("tree");
        for (const auto& part : tree["nodes"]) {
            // All three flags must hold: a node that is hidden, inactive or deaf to touch may have
            // any size and place.
            if (!part["active"].get<bool>() || !part["visible"].get<bool>() || !part["touchable"].get<bool>()) continue;
            const float x = part["rect"][0], y = part["rect"][1], w = part["rect"][2], h = part["rect"][3];
            const Vec2 screen = Screen::Size();
            // A rectangle that merely meets the edge of the screen counts as out of sight, so x =
            // screen.x is skipped.
            if (x + w <= 0 || y + h <= 0 || x >= screen.x || y >= screen.y) continue;
            const std::string path = part["path"];
            // These two are excused from the top strip but not from the other limits: they too
            // must be whole and 80 across.
            const bool corner = path.ends_with("Canvas/Back") || path.ends_with("MenuBar/MapButton");
            // The slack applies to the screen's edges alone. A node at x = -0.4 passes and one at
            // -0.6 is a fault, while a width of 79.9 is a fault however little it lacks. A node
            // that is not a corner button and starts at y = 100 is a fault, since 100 is less than
            // 110.
            constexpr float kSlack = 0.5f, kLeast = 80, kTopStrip = 110;
            if (x < -kSlack || y < -kSlack || x + w > screen.x + kSlack || y + h > screen.y + kSlack || w < kLeast ||
                h < kLeast || (y < kTopStrip && !corner))
                faults.push_back(fmt::format("{} [{}, {}, {}, {}]", path, x, y, w, h));
        }
        return faults;
    }

    static bool InMenu() { return Scene::Key() == Scenes::MenuScene; }
    static float XOf(const std::string& path) { return Scene::Get(path)->Position().x; }
    static Ref<Sprite> SpriteOf(const std::string& path) { return Scene::Get(path)->Get<Sprite>(); }
    static std::string TextOf(const std::string& path) { return Scene::Get(path)->Get<RichText>()->text; }

    MenuNavigation menus{*driver};
};

// Each world is tried twice: opening the map on it must put its island at x = 0, and a tap on it
// must lead to its slot 00, 00.
TEST_F(MenusTest, TheMapOpensOnTheCurrentWorldAndEveryWorldCanBeReached) {
    for (const WorldDescription& described : kWorldDescriptions) {
        const std::string world(described.id);
        OpenMapAt(world);
        EXPECT_EQ(XOf("World" + world), 0) << world;
        // Starting from island 05 means that, for the other worlds, the tapped island is not the
        // one the map opened on, so the row has to be travelled.
        OpenMapAt("05");
        menus.TapWorld(world);
        EXPECT_EQ(Slot::Current(), (Slot{world, "00", "00"}));
    }

    // A route leads from each island to the next, and the cloud waits beyond the last.
    OpenMapAt("01");
    const std::vector<Ref<Node>> row = Scene::Get("Worlds")->Children();
    const auto routes = std::ranges::count_if(row, [](Ref<Node> node) { return node->name.starts_with("Route"); });
    // Routes join neighbours, so there is one fewer than there are islands: four islands would
    // need three.
    EXPECT_EQ(routes, std::ssize(kWorldDescriptions) - 1);
    const std::string last = "World" + std::string(kWorldDescriptions.back().id);
    // The two travellers mark the ends of the row, the cloud more than 200 past the last island
    // and the balloon more than 200 before the first.
    EXPECT_GT(XOf("Travellers/Cloud"), XOf(last) + 200);
    EXPECT_LT(XOf("Travellers/Balloon"), XOf("World01") - 200);
}

TEST_F(MenusTest, OnlyAShortStillPressOpensAWorldAndTheRowSettlesOnTheNearest) {
    OpenMapAt("01");
    // None of these three gestures may open a world: a press of 0.9 seconds, a tap left of the
    // middle, and a drag of 250 to the left, which has to bring World02 to rest at exactly 0.
    Hold("World01", 0.9);
    Do("tap 220 360");
    Do("drag 640 360 390 360 0.3");
    driver->Wait(4);
    ASSERT_TRUE(InMenu());
    EXPECT_EQ(XOf("World02"), 0);

    // A drag of 1100 to the right asks for far more than one island, but nothing stands before
    // World01, so the row comes to rest there.
    Do("drag 100 360 1200 360");
    driver->Wait(4);
    EXPECT_EQ(XOf("World01"), 0);
}

// Its words unroll with the white bar and roll up with it: whatever of the bar shows, words show over it.
TEST_F(MenusTest, TheWelcomeBarIsNeverSeenEmpty) {
    OpenRoads("01");
    const Ref<Node> bar = Scene::Get("WelcomeBar/WhiteBar");
    const Ref<Mask> window = Scene::Get("WelcomeBar")->Get<Mask>();
    ASSERT_TRUE(window);
    const Ref<RichText> text = Scene::Get("WelcomeBar/Text")->Get<RichText>();
    int unrolling = 0;
    // 300 samples, 0.05 seconds apart, cover 15 seconds, enough to see the bar both open and
    // close.
    for (int step = 0; step < 300; ++step) {
        driver->Wait(0.05);
        // The bar unrolls by its horizontal scale: a sprite 800 wide at scale 0.25 shows 200, and
        // the mask over the words must then be within 0.5 of 200.
        const float shown = bar->Get<Sprite>()->Size().x * bar->localScale.x;
        // While no part of the bar shows, neither the words nor the mask are held to anything.
        if (shown <= 0) continue;
        EXPECT_FALSE(text->text.empty()) << step;
        EXPECT_NEAR(window->size->x, shown, 0.5f) << step;
        // Counts the samples in which the bar is partly open. Without the check on this count, the
        // test would also pass if the bar never moved or never appeared.
        if (bar->localScale.x < 1) ++unrolling;
    }
    EXPECT_GT(unrolling, 10) << "it was not seen unrolling and rolling up";
}

TEST_F(MenusTest, TheMapWelcomesOnceAndAWorldUntilItHasAStar) {
    // Two rounds of map and road screen: the map's two phrases must be heard in the first round
    // alone, while the world, still without a star, greets both times.
    for (int visit = 0; visit < 2; ++visit) {
        OpenMapAt("01");
        driver->Wait(15);
        OpenRoads("01");
        driver->Wait(4);
    }
    EXPECT_EQ(TimesHeard("Cada isla"), 1);
    EXPECT_EQ(TimesHeard("Desliza"), 1);
    EXPECT_EQ(TimesHeard("mundo de las emociones"), 2);
    EXPECT_THAT(TextOf("WelcomeBar/Text"), HasSubstr("emociones"));
    driver->Wait(15);
    // After its time is up, the bar rests above the top edge of the view; its node is still in the
    // scene.
    EXPECT_GT(Scene::Get("WelcomeBar")->Position().y, Camera::Main()->View().max.y);

    // One star on one road is enough to end the greeting. Find is used here because the bar is
    // expected to be missing altogether.
    Globals::save->SaveStars("01", "01", "00", 1);
    OpenRoads("01");
    EXPECT_FALSE(Scene::Find("WelcomeBar"));
}

TEST_F(MenusTest, EverySlotHasAButtonThatOpensIt) {
    for (const WorldDescription& described : kWorldDescriptions) {
        const std::string world(described.id);
        for (const std::string& road : kRoads) {
            for (int activity = 0; activity < ActivityCount(world, road); ++activity) {
                // The activity number is padded to two digits, so 3 becomes "03" as in the slot
                // names.
                const Slot slot{world, road, fmt::format("{:02}", activity)};
                // A tap that works leaves the road screen, so the screen is opened again for each
                // activity.
                Do("open W" + world);
                menus.TapSlot(slot.Name());
                ASSERT_EQ(Slot::Current().Name(), slot.Name());
            }
        }
    }
}

// The catalogue, linked file by file, without world 9's opening scene.
class UnloadableWorldTest : public MenusTest {
protected:
    // Builds the catalogue in a temporary folder, with real directories and links in place of
    // files. Removing a file from it therefore removes a link and leaves the real catalogue as it
    // was.
    UnloadableWorldTest() {
        namespace fs = std::filesystem;
        const fs::path whole = QUIMBOR_CATALOGUE;
        // The iterator gives a directory before what it holds, so the folder for each link already
        // exists when the link is made.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(whole)) {
            const fs::path copy = catalogue.Path() / entry.path().lexically_relative(whole);
            // create_directory returns a bool and create_symlink returns nothing; the cast gives
            // both branches the same type, as the conditional operator needs.
            entry.is_directory() ? void(fs::create_directory(copy)) : fs::create_symlink(entry.path(), copy);
        }
        // remove returns false when there is nothing to remove, so a scene file that has moved
        // shows up here instead of leaving the catalogue complete.
        EXPECT_TRUE(fs::remove(catalogue.Path() / "prefabs/world09/road00/activity00/w09r00a00.prefab"));
        // The restart must follow the removal, so that the game starts on the reduced catalogue.
        // The base constructor logged in before this restart, hence the second login.
        Restart(1, catalogue.Path());
        LogInTestPupil();
    }
    // A derived class's members are destroyed before those of its base. Without this reset the
    // driver would outlive the folder that its game was started on.
    ~UnloadableWorldTest() override { driver.reset(); }

    TemporaryFolder catalogue;
};

TEST_F(UnloadableWorldTest, AWorldThatCannotBeLoadedLeadsToItsRoads) {
    OpenMapAt("09");
    menus.TapWorld("09");
    menus.AwaitRoads();
    // Exactly one error must have been logged, and it must name the scene that could not be
    // loaded.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("W09R00A00")));
    EXPECT_EQ(Slot::Current().world, "09");
    EXPECT_EQ(TextOf("TotalScore"), "0");
    // Going back to the map shows that the road screen still works after the failed load.
    menus.BackToMap();
}

TEST_F(MenusTest, StarsKeysAndFreedFriendsShowOnTheRoadAndTheMap) {
    // Gives activity 09 one star, 10 two and 11 three, and leaves 08 without any, which is where
    // the expected 0, 1, 2, 3 comes from.
    for (int stars = 1; stars <= 3; ++stars)
        Globals::save->SaveStars("05", "03", fmt::format("{:02}", 8 + stars), stars);
    Globals::save->AddRoadKey("05", "03");
    OpenRoads("05");
    // The key is on show when the screen opens and gone once road 03 is chosen, because that
    // road's key has been won.
    EXPECT_TRUE(SpriteOf("KeyWorld")->visible);
    menus.ChooseRoad("03");

    std::vector<int> shown;
    for (const char* activity : {"08", "09", "10", "11"}) {
        const auto sprites = Scene::Get(std::string("BttnR03A") + activity)->GetAllInTree<Sprite>();
        // Filled and empty stars are sprites with different names, so counting "estrella_si" in
        // the button's whole tree gives the stars shown.
        shown.push_back(std::ranges::count(sprites, "estrella_si", [](Ref<Sprite> star) { return star->Name(); }));
    }
    EXPECT_THAT(shown, ElementsAre(0, 1, 2, 3));
    EXPECT_FALSE(SpriteOf("KeyWorld")->visible);
    EXPECT_EQ(SpriteOf("FinalPrice")->Name(), "EndWorld05_2");
    // The key of road 03 frees one friend and leaves the other locked. The map below must tell the
    // same story, with Nino3 changed and Nino1 not.
    EXPECT_EQ(SpriteOf("EndWorld/Nico")->Name(), "Nico_free");
    EXPECT_EQ(SpriteOf("EndWorld/Anita")->Name(), "Anita_locked");
    EXPECT_EQ(SpriteOf("Road03KeyButton")->Name(), "n3a");

    menus.BackToMap();
    EXPECT_EQ(SpriteOf("World05/Nino3")->Name(), "nino3_2");
    EXPECT_EQ(SpriteOf("World05/Nino1")->Name(), "nino1_1");
    EXPECT_EQ(TextOf("World04/StarCounterText"), "0/60");
}

TEST_F(MenusTest, APupilWithNoStarsSeesNoGoldStarOnTheKeyScreen) {
    Do("open W01R01AKey");
    driver->Wait(7);
    const Bitmap screen = Screen::Capture();
    // Gold is bright red with nearly as much green and little blue. (200, 160, 60) passes, as 160
    // > 140 and 60 < 100; a grey of (150, 150, 150) fails, as its blue is not below 75.
    const auto isGold = [](Pixel pixel) {
        return pixel.r > 120 && pixel.g > 0.7f * pixel.r && pixel.b < 0.5f * pixel.r;
    };
    int gold = 0;
    // The disc of stars round the grey key.
    for (int y = 150; y < 440; ++y) {
        for (int x = 445; x < 735; ++x) gold += isGold(screen.At(x, y));
    }
    EXPECT_EQ(gold, 0);
}

TEST_F(MenusTest, AnEmptyStarStandsOutFromTheMeadow) {
    const Bitmap star =
        Bitmap::ReadPng(std::filesystem::path(QUIMBOR_CATALOGUE) / "sprites/menus/activityselection/estrella_no.png");
    const Color middle = star.At(star.Width() / 2, star.Height() / 2).ToColor();
    // The star's middle must be opaque, or the meadow would show through and the distance between
    // the two plain colours would say nothing.
    EXPECT_EQ(middle.a, 1);
    for (const Color meadow : {Color::Hex(0xA5D98A), Color::Hex(0xC2E5A2)}) {
        // Channels run from 0 to 1, so 0.2 is a fifth of one channel's full range, or less in each
        // when several differ.
        EXPECT_GT(glm::distance(Vec3(middle.r, middle.g, middle.b), Vec3(meadow.r, meadow.g, meadow.b)), 0.2f)
            << meadow.ToHex();
    }
}

// Every stop at rest is wholly in view or wholly out of it, and an arrow shows that the road goes on.
TEST_F(MenusTest, TheRoadShowsWhereItGoesOn) {
    OpenRoads("01");
    const Rect view = Camera::Main()->View();
    const auto inView = [&](const Rect& area) {
        return area.min.x >= view.min.x && area.max.x <= view.max.x && area.min.y >= view.min.y &&
               area.max.y <= view.max.y;
    };
    const Ref<Node> arrow = Scene::Get("Onward");
    // The arrow is switched off at the road's end, which ends the loop. The limit of five taps
    // keeps a stuck arrow from looping for ever.
    for (int tap = 0; arrow->Active(); ++tap) {
        ASSERT_LT(tap, 5) << "the arrow stays";
        EXPECT_TRUE(inView(arrow->Get<Sprite>()->WorldBounds().Flat()));
        for (const Ref<Node>& stop : Scene::Get("Road01")->Children()) {
            // Children without a collider cannot be pressed and are passed over.
            const Ref<BoxCollider> button = stop->TryGet<BoxCollider>();
            if (!button) continue;
            const Rect area = Utils::Bounds2D(button);
            // Stops that end within 500 of the left edge are exempt. With a view from -640 to 640,
            // a stop from 600 to 700 fails because the edge cuts it, while one from 640 to 740
            // passes as wholly out of sight.
            if (area.max.x > view.min.x + 500) EXPECT_TRUE(inView(area) || area.min.x >= view.max.x) << stop->name;
        }
        const float before = XOf("Roads");
        menus.Tap("Onward");
        menus.AwaitRoads();
        EXPECT_LT(XOf("Roads"), before) << "a tap on the arrow brings more of the road in";
    }
    // With the arrow gone, the end of the road must have come in from the right.
    EXPECT_LT(XOf("EndWorld"), view.max.x);
}

TEST_F(MenusTest, WhatAFingerCanReachOnARoadScreenIsWholeAndLargeWhereverTheWheelStands) {
    for (const char* world : {"01", "02"}) {
        OpenRoads(world);
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_THAT(HardToTouch(), testing::IsEmpty()) << world << " seat " << seat;
            menus.TurnWheel(1);
        }
        // Halfway between two seats.
        const Vec2 grip = MenuNavigation::OnScreen(Scene::Get("DropCanvas"));
        driver->Press(grip);
        // The finger moves down 40 in two steps and stays down, so the wheel is examined while
        // held between seats; the release comes after the check.
        for (const float down : {20, 40}) {
            driver->Move(grip + Vec2(0, down));
            driver->Step();
        }
        EXPECT_THAT(HardToTouch(), testing::IsEmpty()) << world << " mid-turn";
        driver->Release();
    }
}

// The wheel's hub lies off screen; a seat that the edge cuts is not shown, and is shown again once it is whole.
TEST_F(MenusTest, NoSeatOfTheWheelIsShownCutByTheEdgeOfTheScreen) {
    // Lists the seats that are shown though not whole. Seats are hidden by an alpha of zero, so
    // the alpha is read and not the visible flag.
    const auto cutSeats = [] {
        std::vector<std::string> cut;
        int shown = 0;
        const Rect view = Camera::Main()->View();
        for (const Ref<Node>& seat : Scene::Get("Carousel")->Children()) {
            const Ref<Sprite> picture = seat->Get<Sprite>();
            const Rect area = picture->WorldBounds().Flat();
            const bool whole = view.Contains(area.min) && view.Contains(area.max);
            if (picture->color.a > 0) ++shown;
            if (!whole && picture->color.a > 0) cut.push_back(seat->name);
        }
        // Hiding all the seats would also leave none cut, so fewer than three on show is reported
        // as a fault too.
        if (shown < 3) cut.push_back(fmt::format("only {} seats shown", shown));
        return cut;
    };
    OpenRoads("07");
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_THAT(cutSeats(), testing::IsEmpty()) << "seat " << seat;
        menus.TurnWheel(1);
    }
    const Vec2 grip = MenuNavigation::OnScreen(Scene::Get("DropCanvas"));
    driver->Press(grip);
    for (const float down : {20, 40}) {
        driver->Move(grip + Vec2(0, down));
        driver->Wait(0.3);
    }
    EXPECT_THAT(cutSeats(), testing::IsEmpty()) << "mid-turn";
    driver->Release();
}

// Back from a key, the road stands at its end, with stops under the wheel and past the left edge.
TEST_F(MenusTest, AKeysVideoAndTheRoadItLeadsBackToAreEasyToTouch) {
    for (const char* key : {"W01R01AKey", "W02R03AKey"}) {
        Do(std::string("open ") + key);
        driver->Wait(4);
        EXPECT_THAT(HardToTouch(), testing::IsEmpty()) << key;
        // Nothing is pressed between the two checks: the key's screen leads back to the road by
        // itself.
        menus.AwaitRoads();
        EXPECT_THAT(HardToTouch(), testing::IsEmpty()) << key << " back on the road";
    }
}

TEST_F(MenusTest, ARoadScreenOpensWhereTheChildLeftIt) {
    // Both roads have progress, and the one saved last, 03, is the one the screen opens on. Its
    // furthest stop rests at x = 150 and carries the child's figure.
    Globals::save->SaveAdvance("05", "01", "Key");
    Globals::save->SaveAdvance("05", "03", "10");
    OpenRoads("05");
    EXPECT_EQ(XOf("BttnR03A10"), 150);
    EXPECT_TRUE(SpriteOf("BttnR03A10/BodyBoy/cuerpoNino")->visible);
    EXPECT_FALSE(SpriteOf("BttnR03A00/BodyBoy/cuerpoNino")->visible);

    menus.ChooseRoad("01");
    // Road 01 was left at its key, so here the key takes the place at 150. Choosing the road also
    // makes it the last road of the world.
    EXPECT_EQ(XOf("KeyWorld"), 150);
    EXPECT_EQ(Globals::save->GetLastRoad("05"), "01");
}

TEST_F(MenusTest, TheWheelMovesOneSeatADragAndAnEmptySeatHidesTheRoadsFromTaps) {
    OpenRoads("02");
    // A drag of 450, long as it is, moves the wheel by a single seat, from road 01 to 02.
    Do("drag 150 600 150 150 1");
    EXPECT_EQ(Globals::currentRoad, "02");
    menus.TurnWheel(1);
    // The first turn reaches road 03 and the second a seat without a road. currentRoad stays at
    // "03", yet a tap on that road's button must open nothing.
    menus.TurnWheel(1);
    EXPECT_EQ(Globals::currentRoad, "03");
    EXPECT_LT(Scene::Get("Road03")->Position().z, 0);
    menus.Tap("BttnR03A00");
    ASSERT_TRUE(InMenu());

    menus.TurnWheel(1);
    // The roads lie over one another, so a tap aimed at a button of road 02 lands on the road in
    // front, which is 01 after this turn.
    menus.Tap("BttnR02A00");
    EXPECT_EQ(Slot::Current().Name(), "W02R01A00");
}

TEST_F(MenusTest, OnlyAShortStillPressOnTheRoadOpensAnActivity) {
    OpenRoads("05");
    menus.ChooseRoad("03");
    // A press of 0.4 seconds is too long, and the one of 0.25 at the end opens its activity, so
    // the limit lies between them. The drag of 100 fails by its movement.
    Hold("BttnR03A00", 0.4);
    Do("drag 790 525 690 525 0.3");
    menus.AwaitRoads();

    // A button that has scrolled behind the wheel.
    Do("drag 1000 400 400 400 2");
    // Makes sure the button really is that far left; otherwise the tap after it would prove
    // nothing about the wheel.
    ASSERT_LT(XOf("BttnR03A00"), -480);
    menus.Tap("BttnR03A00");
    driver->Wait(0.3);
    ASSERT_TRUE(InMenu());

    Hold("BttnR03A03", 0.25);
    EXPECT_EQ(Slot::Current().Name(), "W05R03A03");
}

TEST_F(MenusTest, TheRoadGlidesOnAndSpringsBackFromBothEnds) {
    OpenRoads("02");
    // Pulls the road the wrong way from its start; it must spring back to exactly 0.
    Do("drag 400 400 1000 400 2");
    menus.AwaitRoads();
    EXPECT_EQ(XOf("Roads"), 0);

    // The finger travels 200 in 0.2 seconds, but the road must end more than 300 away, so it
    // glides on after the release.
    Do("drag 1000 400 800 400 0.2");
    menus.AwaitRoads();
    EXPECT_LT(XOf("Roads"), -300);

    Do("drag 1200 400 300 400 0.2");
    menus.AwaitRoads();
    // At the far end the road comes to rest with EndWorld at 200, however hard it was thrown.
    EXPECT_EQ(XOf("EndWorld"), 200);
}

TEST_F(MenusTest, AKeyOpensOnlyOnceItsRoadHasAStarAndUntilItIsWon) {
    // Sets up one road of each kind: 01 has a star and no key, 02 has nothing, and 03 has its key
    // already.
    Globals::save->SaveStars("02", "01", "00", 1);
    Globals::save->AddRoadKey("02", "03");
    OpenRoads("02");
    menus.TapKey("02");
    menus.TapKey("03");
    ASSERT_TRUE(InMenu());
    // Neither tap opens a key, and the explanation is heard once for the two together.
    EXPECT_EQ(TimesHeard("Para ganar la llave"), 1);

    menus.TapKey("01");
    EXPECT_EQ(Slot::Current().Name(), "W02R01AKey");
    menus.AwaitRoads();
    menus.Tap("KeyWorld");
    EXPECT_EQ(Scene::Key(), Scenes::Activity);
}

TEST_F(MenusTest, ButtonsOnAScreenWithoutAScrollerOpenTheirOwnSlots) {
    // This screen has buttons but no roads to scroll. The world of the slot comes from the screen,
    // and the road and activity from the button's name.
    Build(R"(
    IWorld01ActivitySelection: {}
    children:
      BttnR02A03: {Sprite: {size: 100}, Button: {}, IButton: {}})");
    menus.Tap("BttnR02A03");
    EXPECT_EQ(Slot::Current().Name(), "W01R02A03");
}

TEST_F(MenusTest, TheSlideGreetingEndsWithItsNarrationOrAtAPress) {
    const std::string slides = R"(
    AudioSource: {clip: Sounds/Menus/ActivitySelection/welcome1}
    QuimborVideoClipIntroUiVer: {audioSource: ., menuToLoad: WorldSelection, introImgs: [A, B], introTxt: [A/Words, B/Words]}
    children:
      ${slide}: {for: {slide: [A, B]}, Sprite: {size: 100, visible: false}, children: {Words: {RichText: {}}}})";
    // The template makes one node for A and one for B, each with its own Words. At 1.5 seconds A
    // is opaque and B hidden; at 3.5 A has faded out and B shows.
    Build(slides);
    driver->Wait(1.5);
    EXPECT_EQ(SpriteOf("Root/A")->color.a, 1);
    EXPECT_FALSE(SpriteOf("Root/B")->visible);
    driver->Wait(2);
    EXPECT_EQ(SpriteOf("Root/A")->color.a, 0);
    EXPECT_TRUE(SpriteOf("Root/B")->visible);
    // 3.5 seconds have already passed, so waiting for the clip's length less 2.9 allows about 0.6
    // seconds beyond the end of the narration.
    EXPECT_TRUE(driver->WaitUntil(InMenu, Scene::Get("Root")->Get<AudioSource>()->clip->Length() - 2.9));

    // The scene is built afresh, so the tap comes at the start of the greeting and has to end it
    // at once.
    Build(slides);
    Do("tap 10 10");
    EXPECT_TRUE(InMenu());
}

TEST_F(MenusTest, TheHiddenMenuOpensOnTheLastLettersOfTheDevicesWord) {
    // Each call makes its own menu, so letters from one case cannot complete the word in the next.
    // The title starts inactive and is switched on when the word is complete.
    const auto opens = [](std::initializer_list<const char*> letters) {
        const Ref<MenuOculto> menu = Scene::Create("Menu")->Add<MenuOculto>();
        menu->botonesPosOriginal = menu->botonesPosAlternativa = Scene::Create("Buttons");
        menu->tituloConBoton = Scene::Create("Title");
        menu->tituloConBoton->SetActive(false);
        for (const char* letter : letters) menu->AgregarLetra(letter);
        return menu->tituloConBoton->Active();
    };
    // Joined, these read "akWpx": the last four letters match whatever their case, and the "a"
    // before them does no harm. The doubled P in the next case spoils the ending.
    EXPECT_TRUE(opens({"a", "k", "Wp", "x"}));
    EXPECT_FALSE(opens({"K", "W", "P", "P", "X"}));
    // The setting replaces the word, so the former one stops working. "ñ" must match "Ñ", so case
    // is ignored beyond the plain Latin letters too.
    Preferences::SetString(MenuOculto::kWordSetting, "Ñu");
    EXPECT_FALSE(opens({"KWPX"}));
    EXPECT_TRUE(opens({"ñ", "U"}));
}

TEST_F(MenusTest, ALargeMapZoomsTheCameraOutAndKeepsTheViewCovered) {
    OpenMapAt("01");
    const Ref<Node> picture = Scene::Create("LargeMap");
    picture->Add<BoxCollider2D>()->size = Vec2(3000, 1440);
    const Ref<DragableWorld> map = picture->Add<DragableWorld>();
    driver->Wait(6);
    EXPECT_EQ(Globals::maxZoomFactor, 2);
    // The camera's size is half the height it shows, so 720 takes in the full 1440 of the picture.
    EXPECT_NEAR(Camera::Main()->size, 720, 0.1);

    map->CheckZoom();
    map->moveToWorldPoint({100, 0, 0});
    // The camera stays and the picture moves the other way: going to 100 puts it at -100.
    EXPECT_EQ(XOf("LargeMap"), -100);
    map->moveToWorldPoint({-900, 500, 0});
    // The picture reaches 1500 to each side and the view 1280, so it can move by 220 at most
    // before a bare edge would show. In height both are 1440, which leaves no room at all.
    EXPECT_NEAR(XOf("LargeMap"), 1500 - 1280, 0.1);
    EXPECT_NEAR(picture->Position().y, 0, 0.1);
}

}  // namespace
}  // namespace quimbor
